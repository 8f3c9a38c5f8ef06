#pragma once

#include <cstdint>
#include <vector>

#include "Image.h"

namespace assetgen {

// Encodes an image as an 8-bit RGBA PNG with fixed settings, so the bytes never vary.
class PngWriter {
 public:
  static std::vector<uint8_t> encode(const Image& image);
};

}  // namespace assetgen
