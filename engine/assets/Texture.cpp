/*
 * Numbers textures from one shared counter and reports each destroyed texture's number to the
 * registered listeners, which are not owned.
 */
#include "engine/assets/Texture.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace engine {

namespace {

std::atomic<uint64_t> gNextId{1};

std::vector<TextureReleaseListener*>& listeners() {
  static std::vector<TextureReleaseListener*> all;
  return all;
}

}  // namespace

Texture::Texture() : id_(gNextId++) {}

Texture::~Texture() {
  for (TextureReleaseListener* listener : listeners()) {
    // A listener must not add or remove listeners from here, as that would invalidate the running
    // loop.
    listener->textureReleased(id_);
  }
}

bool Texture::setUp(const std::string& name, Image image) {
  if (image.empty()) {
    return false;
  }
  name_ = name;
  image_ = std::move(image);
  return true;
}

void Texture::releasePixels() const {
  // Swapping frees the memory, which clear() would keep as capacity.
  std::vector<uint8_t>().swap(image_.pixels);
}

void Texture::addReleaseListener(TextureReleaseListener* listener) {
  listeners().push_back(listener);
}

void Texture::removeReleaseListener(TextureReleaseListener* listener) {
  auto& all = listeners();
  all.erase(std::remove(all.begin(), all.end(), listener), all.end());
}

}  // namespace engine
