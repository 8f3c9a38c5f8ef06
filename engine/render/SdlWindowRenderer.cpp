/*
 * Clears the SDL target to the given colour when a frame begins and presents it when the frame
 * ends; the design-to-pixel scale is ignored.
 */
#include "engine/render/SdlWindowRenderer.h"

#include <SDL.h>

namespace engine {

SdlWindowRenderer::SdlWindowRenderer(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer) {}

void SdlWindowRenderer::beginFrame(const ColorRGBA& clearColor, float) {
  SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
  SDL_RenderClear(renderer_);
}

void SdlWindowRenderer::endFrame() {
  SDL_RenderPresent(renderer_);
}

}  // namespace engine
