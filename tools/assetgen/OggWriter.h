#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

// Encodes mono float samples (-1..1) as Ogg Vorbis. The stream serial number is fixed so the
// same samples always give the same bytes.
class OggWriter {
 public:
  static std::vector<uint8_t> encode(const std::vector<float>& samples, int rate, float quality);
};

}  // namespace assetgen
