#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws nothing: headless runs that need no picture. Counts what it was
// asked to draw, so tests can see which nodes reached the renderer.
class NullRenderer : public Renderer {
 public:
  void beginFrame(const ColorRGBA&, float) override {
    ++frames_;
    triangles_ = 0;
  }
  void endFrame() override {}
  void drawTriangles(const Texture*, const Vertex*, int, const int*, int indexCount,
                     BlendMode) override {
    triangles_ += indexCount / 3;
  }
  void drawQuad(const Texture*, const Vertex[4], BlendMode) override { triangles_ += 2; }
  void pushScissor(const RectF&) override {}
  void popScissor() override {}

  int getFrameCount() const { return frames_; }
  // Triangles asked for since the last beginFrame.
  int getTriangleCount() const { return triangles_; }

 private:
  int frames_ = 0;
  int triangles_ = 0;
};

}  // namespace engine
