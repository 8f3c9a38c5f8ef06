/*
 * Draws each frame into a target texture of fixed size, then copies it scaled between black bars
 * into the window. beginFrame measures the window and picks the target, and present relies on that
 * choice and those sizes, so beginFrame has to run first in each frame. A null frame_ means that
 * every frame goes straight into the window.
 */
#include "engine/desktop/LetterboxRenderer.h"

#include <SDL.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Letterbox.h"

namespace engine {

LetterboxRenderer::LetterboxRenderer(SDL_Window* window, SDL_Renderer* renderer,
                                     const SizeF& frameSize)
    : SdlWindowRenderer(window, renderer), window_(window), frameSize_(frameSize) {
  // The picture is scaled to the window: filter it smoothly.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // SDL reads the scale quality hint when a texture is created, so the hint above has to come
  // first.
  frame_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET,
                             static_cast<int>(frameSize.width), static_cast<int>(frameSize.height));
  if (frame_ != nullptr) {
    // The copy then replaces the black behind it, whatever alpha the frame's pixels hold.
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
  }
  // Binding the texture once here shows whether the renderer can draw into it at all.
  if (frame_ == nullptr || SDL_SetRenderTarget(renderer, frame_) != 0) {
    logWarning("DesktopPlatform: drawing without letterboxing: %s", SDL_GetError());
    if (frame_ != nullptr) {
      SDL_DestroyTexture(frame_);
      frame_ = nullptr;
    }
  }
  direct_ = frame_ == nullptr;
}

LetterboxRenderer::~LetterboxRenderer() {
  // The SDL renderer is not owned here, so it must not keep a destroyed texture as its target.
  if (frame_ != nullptr) {
    SDL_SetRenderTarget(getSdlRenderer(), nullptr);
    SDL_DestroyTexture(frame_);
  }
}

void LetterboxRenderer::beginFrame(const ColorRGBA& clearColor, float designToPixels) {
  SDL_Renderer* renderer = getSdlRenderer();
  if (frame_ != nullptr && renderer != nullptr) {
    // With a texture bound, SDL would report that texture's size instead of the window's.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_GetRendererOutputSize(renderer, &windowWidth_, &windowHeight_);
    // A window of the frame's own size shows the frame as it is; drawing
    // into it straight away saves copying every pixel once more a frame,
    // which a software GL driver pays dearly for.
    direct_ = windowWidth_ == static_cast<int>(frameSize_.width) &&
              windowHeight_ == static_cast<int>(frameSize_.height);
    if (!direct_) {
      SDL_SetRenderTarget(renderer, frame_);
    }
  }
  SdlWindowRenderer::beginFrame(clearColor, designToPixels);
}

void LetterboxRenderer::present() {
  SDL_Renderer* renderer = getSdlRenderer();
  if (direct_ || window_ == nullptr) {
    SdlWindowRenderer::present();
    return;
  }
  SDL_SetRenderTarget(renderer, nullptr);
  const RectF rect = Letterbox(frameSize_, SizeF(static_cast<float>(windowWidth_),
                                                 static_cast<float>(windowHeight_)))
                         .getPictureRect();
  const SDL_Rect target{static_cast<int>(std::lround(rect.origin.x)),
                        static_cast<int>(std::lround(rect.origin.y)),
                        static_cast<int>(std::lround(rect.size.width)),
                        static_cast<int>(std::lround(rect.size.height))};
  // Clearing the whole window first paints the bars and leaves nothing of an earlier frame in
  // them.
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, frame_, nullptr, &target);
  SdlWindowRenderer::present();
}

}  // namespace engine
