/*
 * Turns a sprite frame into a textured quad and passes it to the renderer. Setting a frame fixes
 * the content size and drops the cached quad; draw fetches the quad through getFrameQuad, which
 * rebuilds it with makeFrameQuad and frameTexCoords only when it is stale. The cache is in the
 * sprite's own space and holds no tint, so moving, fading or colouring the node leaves it valid.
 */
#include "engine/nodes/Sprite.h"

#include <algorithm>
#include <utility>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/nodes/NodeServices.h"

namespace engine {

Sprite* Sprite::create(const std::string& file) {
  Texture* texture = NodeServices::get().getTextureCache().addImage(file);
  if (texture == nullptr) {
    return nullptr;
  }
  return createWithSpriteFrame(SpriteFrame::createWithTexture(texture));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
  SpriteFrame* frame = NodeServices::get().getSpriteFrameCache().getSpriteFrameByName(name);
  if (frame == nullptr) {
    logWarning("Sprite: no sprite frame \"%s\"", name.c_str());
    return nullptr;
  }
  return createWithSpriteFrame(frame);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  if (frame == nullptr) {
    return nullptr;
  }
  return createWithSetUp<Sprite>(frame);
}

bool Sprite::setUp() {
  if (!Node::setUp()) {
    return false;
  }
  setAnchorPoint(PointF(0.5f, 0.5f));
  return true;
}

bool Sprite::setUp(SpriteFrame* frame) {
  if (!setUp()) {
    return false;
  }
  setSpriteFrame(frame);
  return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  frame_ = frame;
  // Two frames of one sheet share a texture, so the texture id check in getFrameQuad would not
  // notice this change by itself.
  quadValid_ = false;
  if (frame == nullptr) {
    setContentSize(SizeF());
    return;
  }
  const float scale = NodeServices::get().getContentScaleFactor();
  // A frame 200 pixels wide at a content scale factor of 2 makes a sprite 100 units wide.
  setContentSize(frame->getOriginalSizeInPixels() * (1.0f / scale));
}

void Sprite::setSpriteFrame(const std::string& name) {
  SpriteFrame* frame = NodeServices::get().getSpriteFrameCache().getSpriteFrameByName(name);
  if (frame == nullptr) {
    logWarning("Sprite: no sprite frame \"%s\"", name.c_str());
    return;
  }
  setSpriteFrame(frame);
}

bool Sprite::getFrameQuad(Vertex corners[4]) const {
  const Texture* texture = frame_ ? frame_->getTexture() : nullptr;
  if (texture == nullptr) {
    return false;
  }
  const float scale = NodeServices::get().getContentScaleFactor();
  // The texture id and scale are compared here because both can change without a call to this
  // sprite.
  if (!quadValid_ || quadTextureId_ != texture->getId() || quadScale_ != scale) {
    makeFrameQuad(*texture, scale, quad_);
    quadValid_ = true;
    quadTextureId_ = texture->getId();
    quadScale_ = scale;
  }
  // The caller gets a copy, which draw then overwrites with transformed positions and the tint.
  std::copy(quad_, quad_ + 4, corners);
  return true;
}

void Sprite::makeFrameQuad(const Texture& texture, float scale, Vertex corners[4]) const {
  const RectF& rect = frame_->getRectInPixels();
  const SizeF& original = frame_->getOriginalSizeInPixels();
  const PointF& offset = frame_->getOffsetInPixels();
  // The trimmed pixels sit in the original picture, centred plus the offset;
  // mirroring moves them to the other side as well.
  float left = (original.width - rect.size.width) * 0.5f + offset.x;
  float bottom = (original.height - rect.size.height) * 0.5f + offset.y;
  if (flippedX_) {
    // With an original width of 100, 60 pixels kept and an offset of 5, left is 20 + 5 = 25;
    // mirrored it is 100 - 25 - 60 = 15.
    left = original.width - left - rect.size.width;
  }
  if (flippedY_) {
    bottom = original.height - bottom - rect.size.height;
  }
  const float x0 = left / scale;
  const float y0 = bottom / scale;
  const float x1 = (left + rect.size.width) / scale;
  const float y1 = (bottom + rect.size.height) / scale;
  corners[0].position = PointF(x0, y0);
  corners[1].position = PointF(x1, y0);
  corners[2].position = PointF(x0, y1);
  corners[3].position = PointF(x1, y1);

  PointF uv[4];
  frameTexCoords(texture, uv);
  for (int i = 0; i < 4; ++i) {
    corners[i].texCoord = uv[i];
  }
}

void Sprite::frameTexCoords(const Texture& texture, PointF uv[4]) const {
  const RectF& rect = frame_->getRectInPixels();
  const float texW = static_cast<float>(texture.getPixelsWide());
  const float texH = static_cast<float>(texture.getPixelsHigh());
  // A rotated frame lies in the sheet turned a quarter clockwise: its area
  // there is as wide as the picture is high.
  const float areaW = frame_->isRotated() ? rect.size.height : rect.size.width;
  const float areaH = frame_->isRotated() ? rect.size.width : rect.size.height;
  // The rectangle is divided by the texture's size to give 0 to 1. As v runs downwards, v0 is the
  // area's top edge and v1 its bottom edge.
  const float u0 = rect.origin.x / texW;
  const float u1 = (rect.origin.x + areaW) / texW;
  const float v0 = rect.origin.y / texH;
  const float v1 = (rect.origin.y + areaH) / texH;
  // Texture coordinates of the picture's corners: bottom-left, bottom-right,
  // top-left, top-right.
  uv[0] = PointF(u0, v1);
  uv[1] = PointF(u1, v1);
  uv[2] = PointF(u0, v0);
  uv[3] = PointF(u1, v0);
  // After the clockwise quarter turn the picture's bottom-left corner is at the area's top-left,
  // so going right in the picture means going down in the sheet, and going up means going right.
  if (frame_->isRotated()) {
    uv[0] = PointF(u0, v0);
    uv[1] = PointF(u0, v1);
    uv[2] = PointF(u1, v0);
    uv[3] = PointF(u1, v1);
  }
  // Mirroring comes after the turn and swaps whole corners, so it acts along the picture's own
  // axes for turned frames too.
  if (flippedX_) {
    std::swap(uv[0], uv[1]);
    std::swap(uv[2], uv[3]);
  }
  if (flippedY_) {
    std::swap(uv[0], uv[2]);
    std::swap(uv[1], uv[3]);
  }
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
                  const ColorRGBA& color) {
  Vertex corners[4];
  // A true result from getFrameQuad also means that frame_ and its texture are set, which the
  // drawQuad call below relies on.
  if (opacity == 0 || !getFrameQuad(corners)) {
    return;
  }
  // The opacity argument takes the place of the colour's own alpha, which is not used.
  const ColorRGBA tint(color.r, color.g, color.b, opacity);
  for (Vertex& corner : corners) {
    corner.position = transform.apply(corner.position);
    corner.color = tint;
  }
  renderer.drawQuad(frame_->getTexture(), corners, blendMode_);
}

}  // namespace engine
