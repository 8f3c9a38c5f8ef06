#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/assets/TextureLoader.h"
#include "engine/base/RefPtr.h"

namespace engine {

class FileUtils;
class Scheduler;

// Owns every loaded texture, keyed by the file name it was asked for.
// Asynchronous loads decode on the loader thread; the texture is made and
// the callback called on the main thread, in the scheduler's task queue.
class TextureCache {
 public:
  // Called with the texture, or null for a file that could not be loaded.
  using LoadCallback = std::function<void(Texture* texture)>;

  TextureCache(const FileUtils& files, Scheduler& scheduler);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Loads on first use; null (logged) for a missing or unreadable file.
  Texture* addImage(const std::string& name);
  // Every request gets exactly one callback, never before this call returns,
  // also when the texture is already loaded or another request for the same
  // file is under way.
  void addImageAsync(const std::string& name, LoadCallback callback);
  // For headless runs: asynchronous loads are then read and decoded on the
  // main thread at the start of the next update after the request, so the
  // frame a texture arrives at depends only on the frame it was asked for.
  void setDeterministicDelivery(bool deterministic) { deterministic_ = deterministic; }
  bool isDeterministicDelivery() const { return deterministic_; }
  // Gives the loader thread up to `timeout` to finish what was asked of it;
  // its textures then arrive at the next update. True when it finished.
  bool waitForLoads(std::chrono::steady_clock::duration timeout);
  Texture* getTextureForKey(const std::string& name) const;
  void removeTextureForKey(const std::string& name);
  // Drops every texture that only the cache still holds.
  void removeUnusedTextures();
  void removeAllTextures();
  size_t getTextureCount() const { return textures_.size(); }
  // Bytes of pixels held by the cached textures.
  size_t getTotalBytes() const;

 private:
  // Lives as long as the cache; the loader's deliveries reach the main
  // thread through it and find it gone when the cache was destroyed first.
  struct Inbox;

  void receive(const std::string& name, const std::string& error, Image image);
  void requestFromLoader(const std::string& name);
  Texture* insert(const std::string& name, Image image);

  const FileUtils& files_;
  Scheduler& scheduler_;
  std::map<std::string, RefPtr<Texture>> textures_;
  std::map<std::string, std::vector<LoadCallback>> waiting_;
  std::shared_ptr<Inbox> inbox_;
  std::unique_ptr<TextureLoader> loader_;
  bool deterministic_ = false;
};

}  // namespace engine
