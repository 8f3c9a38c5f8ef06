#pragma once

#include <cstddef>
#include <vector>

#include "Image.h"

namespace assetgen {

// Places rectangles on one texture page without overlaps (skyline, bottom-left), trying several
// page widths and keeping the smallest area. Every rectangle keeps `padding` free pixels on each
// side, where the sheet writer extrudes the frame's edges.
class SheetPacker {
 public:
  struct Result {
    bool ok = false;
    int width = 0;
    int height = 0;
    std::vector<PixelRect> places;  // in input order; x, y of the frame itself, padding excluded
  };

  explicit SheetPacker(int padding = 2, int maxSize = 2048) : padding_(padding), max_(maxSize) {}
  Result pack(const std::vector<PixelRect>& sizes) const;

 private:
  Result packAtWidth(const std::vector<PixelRect>& sizes, const std::vector<size_t>& order,
                     int width) const;

  int padding_;
  int max_;
};

}  // namespace assetgen
