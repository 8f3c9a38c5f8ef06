#include "engine/spine/RegionAttachment.h"

#include <cmath>

#include "engine/spine/AtlasRegion.h"
#include "engine/spine/Bone.h"

namespace engine::spine {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

}  // namespace

void RegionAttachment::setRegion(const AtlasRegion* atlasRegion) {
  region_ = atlasRegion;
  if (region_ == nullptr) {
    return;
  }
  // The packed pixels sit inside the original picture, shifted by the
  // trimmed margins; the attachment stretches the original to its size.
  const float unitX =
      region_->originalWidth > 0 ? width / static_cast<float>(region_->originalWidth) * scaleX : 0;
  const float unitY = region_->originalHeight > 0
                          ? height / static_cast<float>(region_->originalHeight) * scaleY
                          : 0;
  const float left = -width * 0.5f * scaleX + static_cast<float>(region_->offsetX) * unitX;
  const float bottom = -height * 0.5f * scaleY + static_cast<float>(region_->offsetY) * unitY;
  const float right = left + static_cast<float>(region_->width) * unitX;
  const float top = bottom + static_cast<float>(region_->height) * unitY;
  const float cosR = std::cos(rotation * kDegreesToRadians);
  const float sinR = std::sin(rotation * kDegreesToRadians);
  const PointF corners[4] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
  for (int i = 0; i < 4; ++i) {
    offsets_[i] = PointF(corners[i].x * cosR - corners[i].y * sinR + x,
                         corners[i].x * sinR + corners[i].y * cosR + y);
  }
  const float u = region_->u;
  const float v = region_->v;
  const float u2 = region_->u2;
  const float v2 = region_->v2;
  // Texture v runs down the page; a rotated region was packed turned a
  // quarter counter-clockwise, so its upright bottom-left is the page's
  // bottom-right of the footprint.
  if (region_->rotated) {
    uvs_[0] = PointF(u2, v2);
    uvs_[1] = PointF(u, v2);
    uvs_[2] = PointF(u, v);
    uvs_[3] = PointF(u2, v);
  } else {
    uvs_[0] = PointF(u, v2);
    uvs_[1] = PointF(u, v);
    uvs_[2] = PointF(u2, v);
    uvs_[3] = PointF(u2, v2);
  }
}

void RegionAttachment::computeWorldVertices(const Bone& bone, PointF corners[4]) const {
  for (int i = 0; i < 4; ++i) {
    corners[i] = bone.localToWorld(offsets_[i]);
  }
}

}  // namespace engine::spine
