#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws nothing: headless runs that need no picture.
class NullRenderer : public Renderer {
 public:
  void beginFrame(const ColorRGBA&, float) override { ++frames_; }
  void endFrame() override {}
  int getFrameCount() const { return frames_; }

 private:
  int frames_ = 0;
};

}  // namespace engine
