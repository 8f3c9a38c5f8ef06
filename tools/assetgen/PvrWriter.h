#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Image.h"

namespace assetgen {

// Encodes an image as a PVR v3 texture: uncompressed RGBA8888, straight alpha, one surface,
// one mip level, no metadata, top row first, little-endian fields.
class PvrWriter {
 public:
  static constexpr size_t kHeaderSize = 52;
  static std::vector<uint8_t> encode(const Image& image);
};

}  // namespace assetgen
