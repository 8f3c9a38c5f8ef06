#pragma once

#include <string>
#include <vector>

#include "Image.h"

namespace assetgen {

// One frame of a sheet: where it sits on the texture and which part of its picture it keeps
// (transparent borders are trimmed away).
struct SheetFrame {
  std::string name;
  PixelRect onSheet;  // trimmed size, never rotated
  PixelRect trimmed;  // inside the untrimmed picture, top-left origin
  int sourceWidth = 0;
  int sourceHeight = 0;
};

// Writes the common sprite-sheet property list, format 3, frames in name order.
class PlistWriter {
 public:
  static std::string write(const std::vector<SheetFrame>& frames, const std::string& textureFile,
                           int sheetWidth, int sheetHeight);
  static std::string escape(const std::string& s);
};

}  // namespace assetgen
