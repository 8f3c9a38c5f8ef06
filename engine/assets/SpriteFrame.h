#pragma once

#include <string>

#include "engine/assets/Texture.h"
#include "engine/base/PointF.h"
#include "engine/base/RectF.h"
#include "engine/base/RefPtr.h"
#include "engine/base/SizeF.h"

namespace engine {

// One picture inside a sheet: where it lies in the texture (pixels, y down),
// whether it was packed turned a quarter clockwise, and how the trimmed
// pixels sit inside the original picture. A frame of a sheet whose texture
// is not loaded yet has no texture, only its name; the sprite frame cache
// loads it when the frame is first asked for.
class SpriteFrame : public RefCounted {
 public:
  static SpriteFrame* create(Texture* texture, const RectF& rectInPixels, bool rotated,
                             const PointF& offsetInPixels, const SizeF& originalSizeInPixels) {
    return createWithSetUp<SpriteFrame>(texture, rectInPixels, rotated, offsetInPixels,
                                        originalSizeInPixels);
  }
  // A frame covering a whole texture.
  static SpriteFrame* createWithTexture(Texture* texture);
  bool setUp(Texture* texture, const RectF& rectInPixels, bool rotated,
             const PointF& offsetInPixels, const SizeF& originalSizeInPixels);

  Texture* getTexture() const { return texture_.get(); }
  void setTexture(Texture* texture) { texture_ = texture; }
  const std::string& getTextureName() const { return textureName_; }
  void setTextureName(const std::string& name) { textureName_ = name; }
  const RectF& getRectInPixels() const { return rect_; }
  bool isRotated() const { return rotated_; }
  const PointF& getOffsetInPixels() const { return offset_; }
  const SizeF& getOriginalSizeInPixels() const { return originalSize_; }

 private:
  RefPtr<Texture> texture_;
  std::string textureName_;
  RectF rect_;
  bool rotated_ = false;
  PointF offset_;
  SizeF originalSize_;
};

}  // namespace engine
