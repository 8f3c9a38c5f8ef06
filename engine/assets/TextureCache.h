#pragma once

#include <map>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/base/RefPtr.h"

namespace engine {

class FileUtils;

// Owns every loaded texture, keyed by the file name it was asked for.
class TextureCache {
 public:
  explicit TextureCache(const FileUtils& files);

  // Loads on first use; null (logged) for a missing or unreadable file.
  Texture* addImage(const std::string& name);
  Texture* getTextureForKey(const std::string& name) const;
  void removeTextureForKey(const std::string& name);
  // Drops every texture that only the cache still holds.
  void removeUnusedTextures();
  void removeAllTextures();
  size_t getTextureCount() const { return textures_.size(); }
  size_t getTotalBytes() const;

 private:
  const FileUtils& files_;
  std::map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
