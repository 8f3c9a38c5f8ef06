#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {

SDL_BlendMode screenBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode toSdlBlend(BlendMode blend) {
  switch (blend) {
    case BlendMode::Additive:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
      return SDL_BLENDMODE_MUL;
    case BlendMode::Screen:
      return screenBlend();
    case BlendMode::Normal:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

// Not every SDL backend knows every mode (the software one has no custom
// modes): fall back to the nearest one it has.
SDL_BlendMode fallbackBlend(BlendMode blend) {
  return blend == BlendMode::Screen ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Texture* uploadTexture(SDL_Renderer* renderer, const Texture& texture) {
  const Image& image = texture.getImage();
  SDL_Texture* device = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (device == nullptr) {
    log("SdlRenderer: cannot make a texture for \"%s\": %s", texture.getName().c_str(),
        SDL_GetError());
    return nullptr;
  }
  // Stored once in the renderer's own layout, so drawing never converts.
  std::vector<uint8_t> pixels(image.pixels.size());
  SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                    image.width * 4, SDL_PIXELFORMAT_ARGB8888, pixels.data(), image.width * 4);
  SDL_UpdateTexture(device, nullptr, pixels.data(), image.width * 4);
  return device;
}

}  // namespace

SdlRenderer::SdlRenderer() {
  Texture::addReleaseListener(this);
}

SdlRenderer::~SdlRenderer() {
  Texture::removeReleaseListener(this);
  releaseDeviceTextures();
}

void SdlRenderer::setSdlRenderer(SDL_Renderer* renderer) {
  releaseDeviceTextures();
  renderer_ = renderer;
}

void SdlRenderer::releaseDeviceTextures() {
  for (auto& entry : deviceTextures_) {
    if (entry.second != nullptr) {
      SDL_DestroyTexture(entry.second);
    }
  }
  deviceTextures_.clear();
  batchTexture_ = nullptr;
  vertices_.clear();
  indices_.clear();
}

void SdlRenderer::textureReleased(uint64_t textureId) {
  auto found = deviceTextures_.find(textureId);
  if (found == deviceTextures_.end()) {
    return;
  }
  if (found->second == batchTexture_) {
    flush();
  }
  if (found->second != nullptr) {
    SDL_DestroyTexture(found->second);
  }
  deviceTextures_.erase(found);
}

void SdlRenderer::beginFrame(const ColorRGBA& clearColor, float designToPixels) {
  drawCalls_ = 0;
  if (renderer_ == nullptr) {
    return;
  }
  scale_ = designToPixels;
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  outputHeight_ = static_cast<float>(height);
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::endFrame() {
  if (renderer_ == nullptr) {
    return;
  }
  flush();
  present();
}

SDL_Texture* SdlRenderer::deviceTexture(const Texture* texture) {
  auto found = deviceTextures_.find(texture->getId());
  if (found != deviceTextures_.end()) {
    return found->second;
  }
  // A texture that could not be copied is remembered as null and skipped.
  SDL_Texture* device = uploadTexture(renderer_, *texture);
  deviceTextures_.emplace(texture->getId(), device);
  return device;
}

SDL_Vertex SdlRenderer::toSdl(const Vertex& vertex) const {
  SDL_Vertex out;
  out.position.x = vertex.position.x * scale_;
  out.position.y = outputHeight_ - vertex.position.y * scale_;
  out.color = SDL_Color{vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a};
  out.tex_coord.x = vertex.texCoord.x;
  out.tex_coord.y = vertex.texCoord.y;
  return out;
}

void SdlRenderer::useBatch(SDL_Texture* texture, BlendMode blend, int vertexCount) {
  if (texture != batchTexture_ || blend != batchBlend_) {
    flush();
    batchTexture_ = texture;
    batchBlend_ = blend;
  }
  vertices_.reserve(vertices_.size() + static_cast<size_t>(vertexCount));
}

void SdlRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount, BlendMode blend) {
  if (renderer_ == nullptr || vertexCount <= 0 || indexCount < 3) {
    return;
  }
  SDL_Texture* device = texture != nullptr ? deviceTexture(texture) : nullptr;
  if (texture != nullptr && device == nullptr) {
    return;
  }
  useBatch(device, blend, vertexCount);
  const int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < vertexCount; ++i) {
    vertices_.push_back(toSdl(vertices[i]));
  }
  for (int i = 0; i + 2 < indexCount; i += 3) {
    const int* corner = indices + i;
    if (std::any_of(corner, corner + 3,
                    [&](int index) { return index < 0 || index >= vertexCount; })) {
      continue;
    }
    indices_.insert(indices_.end(), {base + corner[0], base + corner[1], base + corner[2]});
  }
}

void SdlRenderer::drawQuad(const Texture* texture, const Vertex corners[4], BlendMode blend) {
  if (renderer_ == nullptr) {
    return;
  }
  SDL_Texture* device = texture != nullptr ? deviceTexture(texture) : nullptr;
  if (texture != nullptr && device == nullptr) {
    return;
  }
  useBatch(device, blend, 4);
  const int base = static_cast<int>(vertices_.size());
  SDL_Vertex sdl[4];
  int topLeft = 0;
  for (int i = 0; i < 4; ++i) {
    sdl[i] = toSdl(corners[i]);
    vertices_.push_back(sdl[i]);
    if (sdl[i].position.x + sdl[i].position.y < sdl[topLeft].position.x + sdl[topLeft].position.y) {
      topLeft = i;
    }
  }
  // SDL's software renderer blits a pair of triangles as one rectangle (many
  // times faster) only when the pair is split along the diagonal from the
  // screen's top-left corner to its bottom-right one, the top-left first.
  // It then copies the texture upright, so a frame packed turned in its
  // sheet is split along the other diagonal and drawn as real triangles.
  // Corners 0/3 and 1/2 are the diagonals of the quad.
  const int opposite = 3 - topLeft;
  const int sideA = topLeft == 0 || topLeft == 3 ? 1 : 0;
  const int sideB = 3 - sideA;
  const bool upright = corners[0].texCoord.y == corners[1].texCoord.y &&
                       corners[0].texCoord.x == corners[2].texCoord.x;
  const int rectangle[6] = {topLeft, sideA, opposite, topLeft, opposite, sideB};
  const int triangles[6] = {sideA, topLeft, sideB, sideA, sideB, opposite};
  for (int index : upright ? rectangle : triangles) {
    indices_.push_back(base + index);
  }
}

void SdlRenderer::flush() {
  if (indices_.empty()) {
    vertices_.clear();
    return;
  }
  const SDL_BlendMode mode = toSdlBlend(batchBlend_);
  if (batchTexture_ != nullptr) {
    if (SDL_SetTextureBlendMode(batchTexture_, mode) != 0) {
      SDL_SetTextureBlendMode(batchTexture_, fallbackBlend(batchBlend_));
    }
  } else if (SDL_SetRenderDrawBlendMode(renderer_, mode) != 0) {
    SDL_SetRenderDrawBlendMode(renderer_, fallbackBlend(batchBlend_));
  }
  SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
  ++drawCalls_;
  vertices_.clear();
  indices_.clear();
}

void SdlRenderer::pushScissor(const RectF& designRect) {
  if (renderer_ == nullptr) {
    return;
  }
  flush();
  const int left = static_cast<int>(std::floor(designRect.getMinX() * scale_));
  const int right = static_cast<int>(std::ceil(designRect.getMaxX() * scale_));
  const int top = static_cast<int>(std::floor(outputHeight_ - designRect.getMaxY() * scale_));
  const int bottom = static_cast<int>(std::ceil(outputHeight_ - designRect.getMinY() * scale_));
  SDL_Rect clip{left, top, std::max(0, right - left), std::max(0, bottom - top)};
  if (!clips_.empty()) {
    SDL_Rect both{0, 0, 0, 0};
    if (!SDL_IntersectRect(&clips_.back(), &clip, &both)) {
      both = SDL_Rect{0, 0, 0, 0};
    }
    clip = both;
  }
  clips_.push_back(clip);
  applyClip();
}

void SdlRenderer::popScissor() {
  if (renderer_ == nullptr || clips_.empty()) {
    return;
  }
  flush();
  clips_.pop_back();
  applyClip();
}

void SdlRenderer::applyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect& clip = clips_.back();
  if (clip.w <= 0 || clip.h <= 0) {
    // SDL treats an empty clip as none at all; clip to a pixel off screen.
    const SDL_Rect nowhere{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &nowhere);
    return;
  }
  SDL_RenderSetClipRect(renderer_, &clip);
}

}  // namespace engine
