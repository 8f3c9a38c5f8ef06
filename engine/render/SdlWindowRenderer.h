#pragma once

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

// Draws into a desktop window through SDL's renderer. Does not own the
// window or the SDL renderer.
class SdlWindowRenderer : public Renderer {
 public:
  SdlWindowRenderer(SDL_Window* window, SDL_Renderer* renderer);

  void beginFrame(const ColorRGBA& clearColor, float designToPixels) override;
  void endFrame() override;

 private:
  SDL_Window* window_;
  SDL_Renderer* renderer_;
};

}  // namespace engine
