#pragma once

#include <map>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Skeleton.h"

namespace assetgen {

// Our own small evaluator of the skeletons we author: bone world transforms at a time of an
// animation (linear and stepped keys, shortest-path rotation), the visible attachment and colour
// of each slot, and drawing onto a Canvas. Used for previews, and for the static pictures and
// icons that must match the animated look.
class SkeletonPoser {
 public:
  struct WorldBone {
    double a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;
  };
  struct SlotPose {
    std::string part;
    Color color;
  };

  explicit SkeletonPoser(const SkeletonDef& def);

  // Poses at `time` of `animation` (empty: setup pose); loops like the game does.
  void pose(const std::string& animation, double time);
  const WorldBone& bone(const std::string& name) const;
  // Draws with the skeleton origin at (originX, originY) of the canvas, y up, scaled.
  void draw(Canvas& canvas, double originX, double originY, double scale) const;

 private:
  void paintPart(Canvas& canvas, const PartDef& part) const;

  const SkeletonDef& def_;
  std::map<std::string, WorldBone> world_;
  std::vector<SlotPose> slots_;
};

}  // namespace assetgen
