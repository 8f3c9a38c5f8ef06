#pragma once

#include <string>

#include "engine/render/SdlRenderer.h"

struct SDL_Surface;

namespace engine {

// Draws the frame into pixels in memory with SDL's software renderer: for
// runs without a window, tests that read pixels back, and screenshots.
class SoftwareRenderer : public SdlRenderer {
 public:
  // An empty target (logged) when SDL cannot make one; it then draws nothing.
  SoftwareRenderer(int width, int height);
  ~SoftwareRenderer() override;

  bool isReady() const { return surface_ != nullptr && getSdlRenderer() != nullptr; }
  int getWidth() const;
  int getHeight() const;
  // The pixel at column x, row y counted from the top; transparent black
  // outside the target.
  ColorRGBA readPixel(int x, int y) const;
  // Writes the last frame drawn as a PNG file. False (logged) on failure.
  bool savePng(const std::string& path) const;
  uint64_t getFramesPresented() const { return framesPresented_; }

 protected:
  void present() override;

 private:
  SDL_Surface* surface_ = nullptr;
  uint64_t framesPresented_ = 0;
};

}  // namespace engine
