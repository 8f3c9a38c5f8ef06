#pragma once

#include <functional>
#include <string>

#include "engine/assets/Image.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SoftwareRenderer.h"
#include "support/SceneTest.h"
#include "support/TempDir.h"

// A scene test that draws every frame through the software backend on a
// 1024 x 768 screen (one pixel per design unit), with a resource folder of
// its own that tests write pictures and sheets into.
class DrawTest : public SceneTest {
 protected:
  void SetUp() override;
  engine::SizeF screenSize() const override { return engine::SizeF(1024.0f, 768.0f); }

  // Runs one tick and draws its frame.
  void drawFrame() const { director()->mainLoop(kTick); }
  // The pixel of the last frame at a design point, y up.
  engine::ColorRGBA pixel(float x, float y) const;
  engine::SoftwareRenderer& renderer() const { return *renderer_; }

  // Writes a PVR version 3 file of `image` under the resource folder.
  void writePvr(const std::string& name, const engine::Image& image, bool rgbOnly = false) const;
  // Puts the shipped font at "fonts/comicbd.ttf" under the resource folder.
  void installFont() const;

  engine::SoftwareRenderer* renderer_ = nullptr;
  TempDir resources_;
};

using PixelFunction = std::function<engine::ColorRGBA(int x, int y)>;

// Pixels from a function of column and row (row 0 at the top).
engine::Image makeImage(int width, int height, const PixelFunction& pixel);
engine::Image solidImage(int width, int height, const engine::ColorRGBA& color);
// A sprite showing `image` whole, from a texture of its own.
engine::Sprite* spriteOf(const engine::Image& image);

// Colours within a small tolerance, for blended and filtered pixels.
bool nearColor(const engine::ColorRGBA& actual, const engine::ColorRGBA& expected, int tolerance);
