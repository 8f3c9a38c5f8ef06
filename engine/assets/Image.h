#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Decoded pixels: rows top to bottom, 8-bit RGBA, straight alpha.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  bool empty() const { return width <= 0 || height <= 0; }
};

// Decodes a picture file's bytes by its contents (PNG, or PVR version 3
// holding uncompressed RGBA8888 or RGB888). Returns false and
// logs, naming `name`, when the bytes are not a picture it can read.
// The bytes are taken: an RGBA8888 picture becomes its pixels in place, so
// a file read into them is copied no more than once on its way to the
// picture (move them in).
bool decodeImage(std::vector<uint8_t> bytes, const std::string& name, Image& image);
// The same without logging, for threads that must not log: the reason for a
// failure goes to `error`.
bool decodeImage(std::vector<uint8_t> bytes, const std::string& name, Image& image,
                 std::string& error);

}  // namespace engine
