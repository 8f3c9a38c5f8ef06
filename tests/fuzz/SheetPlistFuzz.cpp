// The sprite-sheet plist reader on any text.
#include "FuzzSupport.h"
#include "engine/assets/SpriteSheetPlist.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::SpriteSheetPlist sheet;
  // The result is ignored, since refusing the text is a valid outcome; the parser just has to
  // return.
  engine::SpriteSheetPlist::parse(fuzz::text(data, size), "fuzz", sheet);
  return 0;
}
