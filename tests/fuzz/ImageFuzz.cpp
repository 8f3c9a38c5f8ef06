// The picture decoder (PNG, PVR version 3) on any bytes.
#include <vector>

#include "FuzzSupport.h"
#include "engine/assets/Image.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Image image;
  // The size is compared only after a successful decode: 2 x 3 pixels need 24 bytes. The cast
  // comes first so that the product is computed in size_t, not int.
  if (engine::decodeImage(std::vector<uint8_t>(data, data + size), "fuzz", image) &&
      image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) {
    fuzz::fail("a decoded picture's pixels do not match its size");
  }
  return 0;
}
