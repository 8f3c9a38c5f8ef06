#include "engine/assets/TextureCache.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

TextureCache::TextureCache(const FileUtils& files) : files_(files) {}

Texture* TextureCache::addImage(const std::string& name) {
  if (Texture* cached = getTextureForKey(name)) {
    return cached;
  }
  const std::string path = files_.fullPathForFilename(name);
  if (path.empty()) {
    log("TextureCache: missing picture \"%s\"", name.c_str());
    return nullptr;
  }
  std::string bytes;
  if (!FileUtils::readFile(path, bytes)) {
    log("TextureCache: cannot read \"%s\"", path.c_str());
    return nullptr;
  }
  Image image;
  if (!decodeImage(std::vector<uint8_t>(bytes.begin(), bytes.end()), name, image)) {
    return nullptr;
  }
  Texture* texture = Texture::create(name, std::move(image));
  if (texture != nullptr) {
    textures_[name] = texture;
  }
  return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& name) const {
  auto found = textures_.find(name);
  return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& name) {
  textures_.erase(name);
}

void TextureCache::removeUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second->getReferenceCount() == 1) {
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::removeAllTextures() {
  textures_.clear();
}

size_t TextureCache::getTotalBytes() const {
  size_t total = 0;
  for (const auto& entry : textures_) {
    total += entry.second->getByteCount();
  }
  return total;
}

}  // namespace engine
