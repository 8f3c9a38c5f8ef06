#include "engine/assets/Texture.h"

namespace engine {

bool Texture::setUp(const std::string& name, Image image) {
  if (image.empty()) {
    return false;
  }
  name_ = name;
  image_ = std::move(image);
  return true;
}

}  // namespace engine
