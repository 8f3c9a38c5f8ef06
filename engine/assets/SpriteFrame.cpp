/*
 * Fills in a frame's place in its texture, either from given values or from the texture's whole
 * size.
 */
#include "engine/assets/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture) {
  if (texture == nullptr) {
    return nullptr;
  }
  const SizeF size = texture->getContentSizeInPixels();
  // Nothing is trimmed, so the offset is zero and the original size equals the rectangle's.
  return create(texture, RectF(0.0f, 0.0f, size.width, size.height), false, PointF(), size);
}

// The texture may be null; the texture name is left for setTextureName.
bool SpriteFrame::setUp(Texture* texture, const RectF& rectInPixels, bool rotated,
                        const PointF& offsetInPixels, const SizeF& originalSizeInPixels) {
  texture_ = texture;
  rect_ = rectInPixels;
  rotated_ = rotated;
  offset_ = offsetInPixels;
  originalSize_ = originalSizeInPixels;
  return true;
}

}  // namespace engine
