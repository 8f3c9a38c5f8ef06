#pragma once

#include <functional>

namespace assetgen {

// Scenery that repeats every `period` units across a picture `width` units wide: draw(x) runs
// for the feature at x and for every copy a whole number of periods away that still reaches
// (by `reach` either side) into the picture, so what leaves one edge comes back at the other.
void drawRepeated(double x, double reach, double period, double width,
                  const std::function<void(double)>& draw);

}  // namespace assetgen
