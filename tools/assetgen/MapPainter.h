#pragma once

#include "PictureBook.h"

namespace assetgen {

// Backgrounds (still, 1366 x 768) and foreground strips (scrolling, tiling seamlessly) of the
// jungle, bridge, cave and the spare dusk map.
void addMapPictures(PictureBook& book);

constexpr double kForegroundWidth = 1400;
constexpr double kForegroundHeight = 420;

}  // namespace assetgen
