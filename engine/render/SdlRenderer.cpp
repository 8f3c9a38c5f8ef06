/*
 * Records each frame as batches of triangles and draws them through SDL when the frame ends. Draw
 * calls upload textures on first use, convert corners to pixels and collect them in vertices_ and
 * indices_; flush moves these into frame_ as one batch whenever the texture, blend mode or clip
 * changes. endFrame then replays the batches and presents them, or skips both when the frame
 * equals the one last shown. Device textures are keyed by texture id, and those released in the
 * meantime stay alive until endFrame is done with them.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

namespace {

// The colour comes out as source + destination * (1 - source), which equals one minus the product
// of the inverses: 0.5 over 0.5 gives 0.75.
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
    // Listed without a default case, so that a compiler can warn when a new mode is not handled
    // here.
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

// The layout textures are stored in, so that drawing never converts: the
// pictures' own where the backend samples it as it is (the GL ones), else
// the one the software backend blits into its surface without a change.
Uint32 storedFormat(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // A failed query is treated like the software backend, so info is not read unless it was filled
  // in.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
    return SDL_PIXELFORMAT_ARGB8888;
  }
  const Uint32* formats = info.texture_formats;
  const bool takesPictures =
      std::find(formats, formats + info.num_texture_formats, SDL_PIXELFORMAT_RGBA32) !=
      formats + info.num_texture_formats;
  return takesPictures ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_ARGB8888;
}

SDL_Texture* uploadTexture(SDL_Renderer* renderer, Uint32 format, const Texture& texture) {
  const Image& image = texture.getImage();
  // The size no longer matches once the pixels have been released. The cast makes the product a
  // size_t, so large pictures do not overflow an int.
  if (image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) {
    logWarning("SdlRenderer: the pixels of \"%s\" were already handed to another renderer",
               texture.getName().c_str());
    return nullptr;
  }
  SDL_Texture* device =
      SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (device == nullptr) {
    logWarning("SdlRenderer: cannot make a texture for \"%s\": %s", texture.getName().c_str(),
               SDL_GetError());
    return nullptr;
  }
  if (format == SDL_PIXELFORMAT_RGBA32) {
    SDL_UpdateTexture(device, nullptr, image.pixels.data(), image.width * 4);
    return device;
  }
  // Both formats take four bytes a pixel, so the converted copy has the same size and row length
  // as the picture.
  std::vector<uint8_t> pixels(image.pixels.size());
  SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                    image.width * 4, format, pixels.data(), image.width * 4);
  SDL_UpdateTexture(device, nullptr, pixels.data(), image.width * 4);
  return device;
}

}  // namespace

SdlRenderer::SdlRenderer() {
  Texture::addReleaseListener(this);
}

SdlRenderer::~SdlRenderer() {
  // Unregistered first, so no release notice arrives while the maps are being torn down.
  Texture::removeReleaseListener(this);
  releaseDeviceTextures();
}

void SdlRenderer::setSdlRenderer(SDL_Renderer* renderer) {
  // The device textures belong to the previous SDL renderer, so this must be called while that one
  // still exists. SDL destroys a renderer's textures along with it, and freeing them afterwards
  // would touch dead memory.
  releaseDeviceTextures();
  renderer_ = renderer;
  if (renderer_ != nullptr) {
    textureFormat_ = storedFormat(renderer_);
  }
}

void SdlRenderer::releaseDeviceTextures() {
  for (auto& entry : deviceTextures_) {
    if (entry.second != nullptr) {
      SDL_DestroyTexture(entry.second);
    }
  }
  for (SDL_Texture* texture : released_) {
    SDL_DestroyTexture(texture);
  }
  released_.clear();
  deviceTextures_.clear();
  // Pending and recorded triangles hold raw pointers to the textures just destroyed, so they are
  // dropped as well.
  batchTexture_ = nullptr;
  vertices_.clear();
  indices_.clear();
  frame_.clear();
  // Makes the next endFrame draw even if its frame equals shown_, which is left as it was.
  hasShown_ = false;
}

// Batches of the current frame may still point at the device texture, so it is only queued here
// and destroyed at the end of endFrame or in releaseDeviceTextures. A remembered failed upload has
// nothing to destroy and is just forgotten.
void SdlRenderer::textureReleased(uint64_t textureId) {
  auto found = deviceTextures_.find(textureId);
  if (found == deviceTextures_.end()) {
    return;
  }
  if (found->second != nullptr) {
    released_.push_back(found->second);
  }
  deviceTextures_.erase(found);
}

void SdlRenderer::Frame::clear() {
  triangles = 0;
  batches.clear();
  vertices.clear();
  indices.clear();
}

// Batches are compared by texture id and not by device pointer, since a new texture can get the
// address of a destroyed one. The sizes are checked before the contents, because std::equal and
// memcmp trust the other side to be as long. The vertices can be compared bytewise as SDL_Vertex
// is made of floats and colour bytes without padding.
bool SdlRenderer::Frame::sameAs(const Frame& other) const {
  const auto sameBatch = [](const Batch& a, const Batch& b) {
    return a.textureId == b.textureId && a.blend == b.blend && a.clipped == b.clipped &&
           std::equal(a.clip, a.clip + 4, b.clip) && a.firstVertex == b.firstVertex &&
           a.vertexCount == b.vertexCount && a.firstIndex == b.firstIndex &&
           a.indexCount == b.indexCount;
  };
  return clearColor == other.clearColor && width == other.width && height == other.height &&
         batches.size() == other.batches.size() && vertices.size() == other.vertices.size() &&
         indices == other.indices &&
         std::equal(batches.begin(), batches.end(), other.batches.begin(), sameBatch) &&
         (vertices.empty() || std::memcmp(vertices.data(), other.vertices.data(),
                                          vertices.size() * sizeof(SDL_Vertex)) == 0);
}

void SdlRenderer::beginFrame(const ColorRGBA& clearColor, float designToPixels) {
  frame_.clear();
  if (renderer_ == nullptr) {
    return;
  }
  scale_ = designToPixels;
  SDL_GetRendererOutputSize(renderer_, &frame_.width, &frame_.height);
  frame_.clearColor = clearColor;
  // Kept as a float for toSdl and pushScissor, which both measure y from the bottom of the output.
  outputHeight_ = static_cast<float>(frame_.height);
  // A scissor left pushed in the last frame must not clip this one.
  clips_.clear();
}

void SdlRenderer::endFrame() {
  if (renderer_ == nullptr) {
    return;
  }
  // The last batch is still pending, as flush otherwise runs only on a change of texture, blend
  // mode or clip.
  flush();
  if (skipsUnchanged_ && hasShown_ && !invalidated_ && frame_.sameAs(shown_)) {
    ++framesSkipped_;
  } else {
    if (replayFrame()) {
      trianglesDrawn_ += frame_.triangles;
    }
    present();
    ++framesShown_;
    // Keeps the drawn frame for the next comparison and hands the older one's buffers back for
    // reuse; beginFrame empties them.
    std::swap(frame_, shown_);
    hasShown_ = true;
    invalidated_ = false;
  }
  // Destroyed only after the replay, which may still have used them. Pointers left in shown_ do no
  // harm there, because sameAs compares ids.
  for (SDL_Texture* texture : released_) {
    SDL_DestroyTexture(texture);
  }
  released_.clear();
}

bool SdlRenderer::replayFrame() {
  bool drawn = true;
  const ColorRGBA& color = frame_.clearColor;
  // Starts from a known state that matches `clipped = false` below, whatever clip was set on the
  // renderer before.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_);
  bool clipped = false;
  SDL_Rect clip{0, 0, 0, 0};
  for (const Batch& batch : frame_.batches) {
    const SDL_Rect wanted{batch.clip[0], batch.clip[1], batch.clip[2], batch.clip[3]};
    // The clip is set only when it differs from the one in force; the rectangles of two unclipped
    // batches are not compared.
    if (batch.clipped != clipped || (clipped && !SDL_RectEquals(&wanted, &clip))) {
      clipped = batch.clipped;
      clip = wanted;
      applyClip(clipped, clip);
    }
    const SDL_BlendMode mode = toSdlBlend(batch.blend);
    if (batch.texture != nullptr) {
      if (SDL_SetTextureBlendMode(batch.texture, mode) != 0) {
        SDL_SetTextureBlendMode(batch.texture, fallbackBlend(batch.blend));
      }
    } else if (SDL_SetRenderDrawBlendMode(renderer_, mode) != 0) {
      SDL_SetRenderDrawBlendMode(renderer_, fallbackBlend(batch.blend));
    }
    // The draw call stands before `&& drawn`, so later batches are still drawn after one fails,
    // while the failure is kept in the result.
    drawn = SDL_RenderGeometry(renderer_, batch.texture, frame_.vertices.data() + batch.firstVertex,
                               batch.vertexCount, frame_.indices.data() + batch.firstIndex,
                               batch.indexCount) == 0 &&
            drawn;
  }
  if (clipped) {
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  return drawn;
}

// Uploads a texture the first time it is drawn and answers from the map afterwards, so a failed
// upload is tried and logged once and not in every frame.
SDL_Texture* SdlRenderer::deviceTexture(const Texture* texture) {
  auto found = deviceTextures_.find(texture->getId());
  if (found != deviceTextures_.end()) {
    return found->second;
  }
  // A texture that could not be copied is remembered as null and skipped.
  SDL_Texture* device = uploadTexture(renderer_, textureFormat_, *texture);
  deviceTextures_.emplace(texture->getId(), device);
  // Released only after a successful upload, as the device copy then serves this renderer's later
  // draws.
  if (device != nullptr && releasesPixels_) {
    texture->releasePixels();
  }
  return device;
}

SDL_Vertex SdlRenderer::toSdl(const Vertex& vertex) const {
  SDL_Vertex out;
  out.position.x = vertex.position.x * scale_;
  // Design space has y up and SDL has y down: with an output 720 high and a scale of 2, y = 100
  // lands on 720 - 200 = 520.
  out.position.y = outputHeight_ - vertex.position.y * scale_;
  out.color = SDL_Color{vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a};
  out.tex_coord.x = vertex.texCoord.x;
  out.tex_coord.y = vertex.texCoord.y;
  return out;
}

// Must run before a draw call adds its vertices. It flushes before it changes the batch fields,
// because flush labels the pending triangles with them.
void SdlRenderer::useBatch(const Texture* texture, SDL_Texture* device, BlendMode blend,
                           int vertexCount) {
  if (device != batchTexture_ || blend != batchBlend_) {
    flush();
    batchTexture_ = device;
    batchTextureId_ = texture != nullptr ? texture->getId() : 0;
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
  useBatch(texture, device, blend, vertexCount);
  const int side = textureSide(texture);
  // The caller's indices count from its own first vertex: with 8 vertices already pending, its
  // index 2 becomes 10.
  const int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < vertexCount; ++i) {
    vertices_.push_back(toSdl(vertices[i]));
  }
  // An incomplete group at the end is ignored, so 7 indices make two triangles.
  for (int i = 0; i + 2 < indexCount; i += 3) {
    const int* corner = indices + i;
    // A triangle with an index outside the caller's vertices is left out and the others are still
    // drawn.
    if (std::any_of(corner, corner + 3,
                    [&](int index) { return index < 0 || index >= vertexCount; })) {
      continue;
    }
    addTriangle(base + corner[0], base + corner[1], base + corner[2], side);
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
  useBatch(texture, device, blend, 4);
  const int base = static_cast<int>(vertices_.size());
  int topLeft = 0;
  for (int i = 0; i < 4; ++i) {
    vertices_.push_back(toSdl(corners[i]));
    const SDL_FPoint& p = vertices_.back().position;
    const SDL_FPoint& best = vertices_[static_cast<size_t>(base + topLeft)].position;
    // The corner with the smallest x + y is taken as the top-left one, with the first winning a
    // tie. This finds it for mirrored and turned quads too, whose corner 2 is no longer there.
    if (p.x + p.y < best.x + best.y) {
      topLeft = i;
    }
  }
  // SDL's software renderer blits a pair of triangles as one rectangle (many
  // times faster) only when the pair is split along the diagonal from the
  // screen's top-left corner to its bottom-right one, the top-left first.
  // It then copies the texture without turning it, so a quad whose picture
  // is turned on screen (a frame packed turned, a node turned a quarter) is
  // split along the other diagonal and drawn as real triangles.
  // Corners 0/3 and 1/2 are the diagonals of the quad.
  const int opposite = 3 - topLeft;
  // For an upright, unmirrored quad the top-left is corner 2, so the opposite is 1, sideA is 0 and
  // sideB is 3, giving the triangles 2, 0, 1 and 2, 1, 3.
  const int sideA = topLeft == 0 || topLeft == 3 ? 1 : 0;
  const int sideB = 3 - sideA;
  if (isUprightRectangle(&vertices_[static_cast<size_t>(base)])) {
    // The pair goes in directly and not through addTriangle, since splitting it would break up the
    // rectangle that SDL looks for. The count that addTriangle would keep is therefore added by
    // hand.
    for (int index : {topLeft, sideA, opposite, topLeft, opposite, sideB}) {
      indices_.push_back(base + index);
    }
    frame_.triangles += 2;
    return;
  }
  const int side = textureSide(texture);
  // Both triangles share the edge from sideA to sideB, which is the other diagonal.
  addTriangle(base + sideA, base + topLeft, base + sideB, side);
  addTriangle(base + sideA, base + sideB, base + opposite, side);
}

// Coordinates are compared exactly, so a slight rotation already makes this false. For a picture
// turned a quarter, v changes along a horizontal edge, which fails the test even though the
// outline is upright.
bool SdlRenderer::isUprightRectangle(const SDL_Vertex quad[4]) {
  // Every edge runs along a screen axis, and the texture runs along with it.
  static const int kEdges[4][2] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}};
  for (const auto& edge : kEdges) {
    const SDL_Vertex& a = quad[edge[0]];
    const SDL_Vertex& b = quad[edge[1]];
    if (a.position.y == b.position.y) {
      if (a.tex_coord.y != b.tex_coord.y) {
        return false;
      }
    } else if (a.position.x != b.position.x || a.tex_coord.x != b.tex_coord.x) {
      return false;
    }
  }
  return true;
}

// Gives 0 without a texture, which makes the product tested in addTriangle zero, so plain coloured
// triangles of finite size are not split on account of their area.
int SdlRenderer::textureSide(const Texture* texture) {
  return texture != nullptr ? std::max(texture->getPixelsWide(), texture->getPixelsHigh()) : 0;
}

// Adds a triangle, first cutting it into four at the midpoints of its sides while its doubled area
// times the texture's longer side is above the limit. Each cut quarters the area: 80000 becomes
// 20000, then 5000. Only the call at depth 0 counts, so the statistics show triangles asked for
// and not pieces.
void SdlRenderer::addTriangle(int a, int b, int c, int textureSide, int depth) {
  if (depth == 0) {
    ++frame_.triangles;
  }
  const SDL_FPoint pa = vertices_[static_cast<size_t>(a)].position;
  const SDL_FPoint pb = vertices_[static_cast<size_t>(b)].position;
  const SDL_FPoint pc = vertices_[static_cast<size_t>(c)].position;
  // The cross product of two sides is twice the area; the absolute value makes it independent of
  // the winding.
  const double doubleArea = std::fabs(static_cast<double>(pb.x - pa.x) * (pc.y - pa.y) -
                                      static_cast<double>(pc.x - pa.x) * (pb.y - pa.y));
  if (doubleArea * textureSide <= kSafeAreaTimesSide) {
    indices_.insert(indices_.end(), {a, b, c});
    return;
  }
  // Ends the recursion, also for positions that are not numbers and so never pass the test above.
  // A piece still too large at this depth is left out.
  if (depth >= kMaxSplits) {
    return;
  }
  const int ab = addMidpoint(a, b);
  const int bc = addMidpoint(b, c);
  const int ca = addMidpoint(c, a);
  addTriangle(a, ab, ca, textureSide, depth + 1);
  addTriangle(ab, b, bc, textureSide, depth + 1);
  addTriangle(ca, bc, c, textureSide, depth + 1);
  // The middle piece, bounded by the three new points.
  addTriangle(ab, bc, ca, textureSide, depth + 1);
}

// The references va and vb point into vertices_, and push_back may move its storage, so the new
// vertex is finished in a local before it is added.
int SdlRenderer::addMidpoint(int a, int b) {
  const SDL_Vertex& va = vertices_[static_cast<size_t>(a)];
  const SDL_Vertex& vb = vertices_[static_cast<size_t>(b)];
  // The sum is worked out as an int, so 255 and 255 give 511 / 2 = 255 without wrapping; halves
  // round up.
  auto mean = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
  SDL_Vertex mid;
  mid.position =
      SDL_FPoint{(va.position.x + vb.position.x) * 0.5f, (va.position.y + vb.position.y) * 0.5f};
  mid.color = SDL_Color{mean(va.color.r, vb.color.r), mean(va.color.g, vb.color.g),
                        mean(va.color.b, vb.color.b), mean(va.color.a, vb.color.a)};
  mid.tex_coord = SDL_FPoint{(va.tex_coord.x + vb.tex_coord.x) * 0.5f,
                             (va.tex_coord.y + vb.tex_coord.y) * 0.5f};
  vertices_.push_back(mid);
  return static_cast<int>(vertices_.size()) - 1;
}

void SdlRenderer::flush() {
  if (!indices_.empty()) {
    // The batch takes the clip in force now, which is why pushScissor and popScissor flush before
    // they change it. Its indices stay relative to its own first vertex, as replayFrame passes SDL
    // a pointer to that vertex.
    Batch batch{batchTextureId_,
                batchTexture_,
                batchBlend_,
                !clips_.empty(),
                {0, 0, 0, 0},
                static_cast<int>(frame_.vertices.size()),
                static_cast<int>(vertices_.size()),
                static_cast<int>(frame_.indices.size()),
                static_cast<int>(indices_.size())};
    if (!clips_.empty()) {
      const SDL_Rect& clip = clips_.back();
      batch.clip[0] = clip.x;
      batch.clip[1] = clip.y;
      batch.clip[2] = clip.w;
      batch.clip[3] = clip.h;
    }
    frame_.batches.push_back(batch);
    frame_.vertices.insert(frame_.vertices.end(), vertices_.begin(), vertices_.end());
    frame_.indices.insert(frame_.indices.end(), indices_.begin(), indices_.end());
  }
  // Cleared even when no batch was made, since vertices can be pending whose triangles were all
  // left out.
  vertices_.clear();
  indices_.clear();
}

void SdlRenderer::pushScissor(const RectF& designRect) {
  if (renderer_ == nullptr) {
    return;
  }
  flush();
  // Edges are rounded outwards so that no partly covered pixel is lost: 1 to 3 at a scale of 1.5
  // is 1.5 to 4.5 and becomes 1 to 5.
  const int left = static_cast<int>(std::floor(designRect.getMinX() * scale_));
  const int right = static_cast<int>(std::ceil(designRect.getMaxX() * scale_));
  // With y turned over, the rectangle's upper edge gives the smaller pixel row.
  const int top = static_cast<int>(std::floor(outputHeight_ - designRect.getMaxY() * scale_));
  const int bottom = static_cast<int>(std::ceil(outputHeight_ - designRect.getMinY() * scale_));
  SDL_Rect clip{left, top, std::max(0, right - left), std::max(0, bottom - top)};
  if (!clips_.empty()) {
    SDL_Rect both{0, 0, 0, 0};
    // Without an overlap the clip becomes empty but is still pushed, so that it hides everything
    // inside and the matching popScissor removes the right entry.
    if (!SDL_IntersectRect(&clips_.back(), &clip, &both)) {
      both = SDL_Rect{0, 0, 0, 0};
    }
    clip = both;
  }
  clips_.push_back(clip);
}

void SdlRenderer::popScissor() {
  if (renderer_ == nullptr || clips_.empty()) {
    return;
  }
  // Triangles still pending were drawn inside the clip about to go, so they are recorded with it
  // first.
  flush();
  clips_.pop_back();
}

void SdlRenderer::applyClip(bool clipped, const SDL_Rect& clip) {
  if (!clipped) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  if (clip.w <= 0 || clip.h <= 0) {
    // SDL treats an empty clip as none at all; clip to a pixel off screen.
    const SDL_Rect nowhere{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &nowhere);
    return;
  }
  SDL_RenderSetClipRect(renderer_, &clip);
}

}  // namespace engine
