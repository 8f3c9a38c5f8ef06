#pragma once

#include <string>

namespace engine::spine {

// One texture page of an atlas. `path` is the page's picture named relative
// to the atlas file, the key its texture goes by in the texture cache.
struct AtlasPage {
  std::string name;
  std::string path;
  int width = 0;
  int height = 0;
  std::string format = "RGBA8888";
  std::string minFilter = "Nearest";
  std::string magFilter = "Nearest";
  std::string repeat = "none";
};

}  // namespace engine::spine
