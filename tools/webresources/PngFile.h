#pragma once

#include <string>

#include "engine/assets/Image.h"

// Writes decoded pixels as an 8-bit RGBA PNG, compressed as tightly as
// libpng goes, since these files are downloaded by every player.
class PngFile {
 public:
  // False (with the reason in `error`) when the file cannot be written.
  static bool write(const engine::Image& image, const std::string& path, std::string& error);
};
