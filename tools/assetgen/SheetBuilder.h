#pragma once

#include <map>
#include <string>
#include <vector>

#include "Diagnostics.h"
#include "PictureBook.h"
#include "PlistWriter.h"
#include "SheetPlan.h"

namespace assetgen {

// A sheet rendered at one scale: the composed page and where each frame went.
struct BuiltSheet {
  Image page;
  std::vector<SheetFrame> frames;
};

// Renders the frames of every planned sheet, packs them and writes "<prefix><name>.pvr" and
// "<prefix><name>.plist" for "hd/" (design size) and "sd/" (half size).
class SheetBuilder {
 public:
  SheetBuilder(const PictureBook& book, const std::string& fontPath)
      : book_(book), fontPath_(fontPath) {}

  // Checks that every frame of the plan has a painter; names the plan's file and line.
  bool check(const SheetPlan& plan, Diagnostics& diag) const;
  BuiltSheet build(const SheetLayout& layout, double scale, const Font* font,
                   std::string* error) const;
  // Writes all sheets under root, both prefixes.
  bool writeAll(const SheetPlan& plan, const std::string& root, unsigned workers,
                std::string* error) const;

 private:
  const PictureBook& book_;
  std::string fontPath_;
};

}  // namespace assetgen
