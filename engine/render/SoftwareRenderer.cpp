/*
 * Gives the shared SDL drawing code a memory surface as its target and reads the result back from
 * that surface. Construction makes the surface, then a software renderer bound to it, and hands
 * the renderer to the base class. Frames reach the surface through the base class and present,
 * after which readPixel and savePng can look at them.
 */
#include "engine/render/SoftwareRenderer.h"

#include <SDL.h>

#include <png.h>

#include <cstring>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

SoftwareRenderer::SoftwareRenderer(int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_ == nullptr) {
    logError("SoftwareRenderer: no %dx%d target: %s", width, height, SDL_GetError());
    return;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface_);
  if (renderer == nullptr) {
    logError("SoftwareRenderer: SDL_CreateSoftwareRenderer failed: %s", SDL_GetError());
    return;
  }
  // Reached only when both steps worked; after a renderer failure the surface stays, so the size
  // is still reported while isReady is false.
  setSdlRenderer(renderer);
}

SoftwareRenderer::~SoftwareRenderer() {
  // Textures go first, while their renderer still exists, and the surface goes last because the
  // renderer draws into it.
  releaseDeviceTextures();
  if (SDL_Renderer* renderer = getSdlRenderer()) {
    setSdlRenderer(nullptr);
    SDL_DestroyRenderer(renderer);
  }
  if (surface_ != nullptr) {
    SDL_FreeSurface(surface_);
  }
}

int SoftwareRenderer::getWidth() const {
  return surface_ != nullptr ? surface_->w : 0;
}

int SoftwareRenderer::getHeight() const {
  return surface_ != nullptr ? surface_->h : 0;
}

void SoftwareRenderer::present() {
  // SDL may queue draw commands; flushing runs them so the surface holds the finished frame before
  // anyone reads its pixels.
  SDL_RenderFlush(getSdlRenderer());
  ++framesPresented_;
}

ColorRGBA SoftwareRenderer::readPixel(int x, int y) const {
  if (surface_ == nullptr || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
    return ColorRGBA(0, 0, 0, 0);
  }
  // Rows are stepped by pitch, which can be larger than width * 4.
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
  uint32_t pixel = 0;
  std::memcpy(&pixel, row + x * 4, 4);
  ColorRGBA color;
  SDL_GetRGBA(pixel, surface_->format, &color.r, &color.g, &color.b, &color.a);
  return color;
}

bool SoftwareRenderer::savePng(const std::string& path) const {
  if (surface_ == nullptr) {
    logError("SoftwareRenderer: nothing drawn to save as \"%s\"", path.c_str());
    return false;
  }
  const int width = surface_->w;
  const int height = surface_->h;
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  // RGBA32 means the bytes R, G, B, A in memory on either endianness, which is the layout
  // PNG_FORMAT_RGBA expects below.
  SDL_ConvertPixels(width, height, surface_->format->format, surface_->pixels, surface_->pitch,
                    SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4);
  // A screenshot shows what the player sees: the screen has no transparency.
  for (size_t i = 3; i < rgba.size(); i += 4) {
    rgba[i] = 255;
  }
  png_image png;
  std::memset(&png, 0, sizeof(png));
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(width);
  png.height = static_cast<png_uint_32>(height);
  png.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&png, path.c_str(), 0, rgba.data(), width * 4, nullptr)) {
    logError("SoftwareRenderer: cannot write \"%s\": %s", path.c_str(), png.message);
    return false;
  }
  return true;
}

}  // namespace engine
