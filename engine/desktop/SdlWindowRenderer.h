#pragma once

#include "engine/render/SdlRenderer.h"

struct SDL_Window;

namespace engine {

// Draws into a desktop window through SDL's renderer. Does not own the
// window or the SDL renderer.
class SdlWindowRenderer : public SdlRenderer {
 public:
  SdlWindowRenderer(SDL_Window* window, SDL_Renderer* renderer);

 protected:
  void present() override;

 private:
  SDL_Window* window_;
};

}  // namespace engine
