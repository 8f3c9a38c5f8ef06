#pragma once

#include <string>
#include <vector>

#include "Font.h"
#include "Skeleton.h"

namespace assetgen {

// Writes a skeleton as the game loads it: "<file>.json" (Spine 3.8 layout, skins as an array,
// identical under both prefixes since it is in design units) and, per prefix, "<file>.atlas"
// plus one ".pvr" page per entry of `pages`.
class SpineWriter {
 public:
  static std::string json(const SkeletonDef& def);
  // Renders and packs the parts at `scale`; returns the atlas text and fills the page images.
  static std::string atlas(const SkeletonDef& def, double scale, const Font* font,
                           std::vector<Image>* pages, std::string* error);
  // Both prefixes under root.
  static bool write(const SkeletonDef& def, const std::string& root, const Font* font,
                    std::string* error);
};

}  // namespace assetgen
