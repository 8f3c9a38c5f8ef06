#pragma once

#include <string>

#include "engine/base/ColorRGBA.h"
#include "engine/base/PointF.h"

namespace engine::spine {

class Bone;
struct AtlasRegion;

// A picture from the atlas shown in a slot, placed in its bone's space.
// The placement fields come from the skeleton file (already scaled); after
// they are set, setRegion fixes the corners and texture coordinates once,
// so drawing only maps four points through the bone. The region lives in
// the atlas that the skeleton data keeps.
struct RegionAttachment {
  std::string name;
  std::string path;
  float x = 0.0f;
  float y = 0.0f;
  float rotation = 0.0f;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float width = 0.0f;
  float height = 0.0f;
  ColorRGBA color;

  void setRegion(const AtlasRegion* atlasRegion);
  const AtlasRegion* getRegion() const { return region_; }
  // Corners in the order bottom-left, top-left, top-right, bottom-right,
  // in the skeleton's space through `bone`'s world transform.
  void computeWorldVertices(const Bone& bone, PointF corners[4]) const;
  // Texture coordinates of the same corners, the picture upright.
  const PointF* getUVs() const { return uvs_; }

 private:
  const AtlasRegion* region_ = nullptr;
  PointF offsets_[4];
  PointF uvs_[4];
};

}  // namespace engine::spine
