#pragma once

#include <string>
#include <vector>

#include "engine/base/PointF.h"
#include "engine/base/RectF.h"
#include "engine/base/SizeF.h"

namespace engine {

// The frame list of a sprite sheet in the common ".plist" format (an XML
// property list), formats 1, 2 and 3. Only reads; knows nothing of textures.
struct SpriteSheetPlist {
  struct Frame {
    std::string name;
    // In the texture, pixels, y down; the size is the picture's upright size.
    RectF rect;
    bool rotated = false;
    // From the centre of the original picture to the centre of the trimmed
    // pixels, y up.
    PointF offset;
    SizeF originalSize;
    // Further names the same picture goes by (format 3).
    std::vector<std::string> aliases;
  };

  std::string textureFileName;
  std::vector<Frame> frames;

  // False (logged, naming `name`) when `text` is not a sheet it can read. A
  // frame with unreadable fields is skipped with a logged line.
  static bool parse(const std::string& text, const std::string& name, SpriteSheetPlist& sheet);
};

}  // namespace engine
