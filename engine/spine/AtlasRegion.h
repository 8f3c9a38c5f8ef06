#pragma once

#include <string>

namespace engine::spine {

// One picture packed on an atlas page. Sizes are in the picture's upright
// orientation even when it was packed turned a quarter counter-clockwise;
// the offset is the trimmed whitespace at the left and bottom. The texture
// coordinates span the packed footprint (v downwards).
struct AtlasRegion {
  std::string name;
  int page = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int originalWidth = 0;
  int originalHeight = 0;
  int offsetX = 0;
  int offsetY = 0;
  int index = -1;
  bool rotated = false;
  float u = 0.0f;
  float v = 0.0f;
  float u2 = 0.0f;
  float v2 = 0.0f;
};

}  // namespace engine::spine
