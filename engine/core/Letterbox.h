#pragma once

#include "engine/base/PointF.h"
#include "engine/base/RectF.h"
#include "engine/base/SizeF.h"

namespace engine {

// Fits the game's picture into a window of any size: as large as it goes
// with its aspect ratio kept, centred, with bars on the two other sides.
// Coordinates here are the window's: origin top left, y down.
class Letterbox {
 public:
  Letterbox(const SizeF& picture, const SizeF& window);

  // Where the picture lands in the window.
  const RectF& getPictureRect() const { return rect_; }
  // A window point as a point of the picture (y down too); points on the
  // bars land outside the picture.
  PointF toPicture(const PointF& windowPoint) const;

 private:
  SizeF picture_;
  RectF rect_;
};

}  // namespace engine
