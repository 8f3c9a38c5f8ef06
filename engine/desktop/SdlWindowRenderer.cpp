/*
 * Passes the SDL renderer to the base class and shows finished frames, but only when there is a
 * window.
 */
#include "engine/desktop/SdlWindowRenderer.h"

#include <SDL.h>

namespace engine {

SdlWindowRenderer::SdlWindowRenderer(SDL_Window* window, SDL_Renderer* renderer) : window_(window) {
  setSdlRenderer(renderer);
}

void SdlWindowRenderer::present() {
  if (window_ != nullptr) {
    SDL_RenderPresent(getSdlRenderer());
  }
}

}  // namespace engine
