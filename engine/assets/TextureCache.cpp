/*
 * Keeps one shared texture per file name and loads missing ones at once or in the background.
 * Background requests for a name gather in a waiting list; the first starts the load, by the
 * loader or by a main-thread task in deterministic mode, and both ways end in `receive`, which
 * stores the texture and answers everyone waiting. The maps are touched only from the caller's
 * side and from tasks posted to the scheduler, not from the loader's callback.
 */
#include "engine/assets/TextureCache.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

namespace engine {

// Posted tasks hold this weakly, so one that runs after the cache is gone cannot lock it and
// delivers nothing.
struct TextureCache::Inbox {
  TextureCache* cache;
};

// Both references are kept, so the file utilities and the scheduler must outlive the cache.
TextureCache::TextureCache(const FileUtils& files, Scheduler& scheduler)
    : files_(files), scheduler_(scheduler), inbox_(std::make_shared<Inbox>(Inbox{this})) {}

TextureCache::~TextureCache() {
  // Join the thread first: after this nothing can be delivered any more.
  loader_.reset();
}

// A failed load is not remembered, so the next call tries the file again.
Texture* TextureCache::addImage(const std::string& name) {
  if (Texture* cached = getTextureForKey(name)) {
    return cached;
  }
  Image image;
  std::string error;
  if (!TextureLoader::loadImage(name, files_.fullPathForFilename(name), image, error)) {
    logWarning("%s", error.c_str());
    return nullptr;
  }
  return insert(name, std::move(image));
}

Texture* TextureCache::insert(const std::string& name, Image image) {
  Texture* texture = Texture::create(name, std::move(image));
  if (texture != nullptr) {
    textures_[name] = texture;
  }
  return texture;
}

void TextureCache::addImageAsync(const std::string& name, LoadCallback callback) {
  if (getTextureForKey(name) != nullptr) {
    std::weak_ptr<Inbox> inbox = inbox_;
    // The texture is looked up again when the task runs, so the callback gets null if it was
    // removed in between.
    scheduler_.performInMainThread([inbox, name, callback] {
      auto alive = inbox.lock();
      if (alive && alive->cache != nullptr && callback) {
        callback(alive->cache->getTextureForKey(name));
      }
    });
    return;
  }
  std::vector<LoadCallback>& waiting = waiting_[name];
  waiting.push_back(std::move(callback));
  // A load for this name is already under way: three requests before delivery cause one load and
  // three callbacks.
  if (waiting.size() > 1) {
    return;
  }
  if (deterministic_) {
    std::weak_ptr<Inbox> inbox = inbox_;
    const std::string path = files_.fullPathForFilename(name);
    scheduler_.performInMainThread([inbox, name, path] {
      Image image;
      std::string error;
      TextureLoader::loadImage(name, path, image, error);
      auto alive = inbox.lock();
      if (alive && alive->cache != nullptr) {
        alive->cache->receive(name, error, std::move(image));
      }
    });
    return;
  }
  requestFromLoader(name);
}

void TextureCache::requestFromLoader(const std::string& name) {
  if (!loader_) {
    std::weak_ptr<Inbox> inbox = inbox_;
    Scheduler& scheduler = scheduler_;
    loader_ = std::make_unique<TextureLoader>(
        [inbox, &scheduler](const std::string& file, const std::string& error, Image image) {
          // Held by a shared pointer so that copying the task does not copy the pixels.
          auto pixels = std::make_shared<Image>(std::move(image));
          scheduler.performInMainThread([inbox, file, error, pixels] {
            auto alive = inbox.lock();
            if (alive && alive->cache != nullptr) {
              alive->cache->receive(file, error, std::move(*pixels));
            }
          });
        });
  }
  loader_->request(name, files_.fullPathForFilename(name));
}

void TextureCache::receive(const std::string& name, const std::string& error, Image image) {
  // `addImage` may have loaded the same file meanwhile. That texture is kept and the new pixels
  // are dropped, so the name does not end up with two textures.
  Texture* texture = getTextureForKey(name);
  if (texture == nullptr && error.empty()) {
    texture = insert(name, std::move(image));
  }
  if (!error.empty()) {
    logWarning("%s", error.c_str());
  }
  auto found = waiting_.find(name);
  if (found == waiting_.end()) {
    return;
  }
  // A callback may ask for this file again; that starts a new round.
  std::vector<LoadCallback> callbacks = std::move(found->second);
  waiting_.erase(found);
  // A callback may remove the texture from the cache; this reference keeps it alive for the
  // callbacks after it.
  RefPtr<Texture> keep = texture;
  for (const LoadCallback& callback : callbacks) {
    if (callback) {
      callback(texture);
    }
  }
}

// Covers the loader only. Results it has posted still need the scheduler to run them before the
// textures appear here.
bool TextureCache::waitForLoads(std::chrono::steady_clock::duration timeout) {
  return !loader_ || loader_->waitUntilIdle(timeout);
}

Texture* TextureCache::getTextureForKey(const std::string& name) const {
  auto found = textures_.find(name);
  return found == textures_.end() ? nullptr : found->second.get();
}

// Drops just the cache's reference. Holders keep their texture, and loading the name again makes a
// separate one.
void TextureCache::removeTextureForKey(const std::string& name) {
  textures_.erase(name);
}

void TextureCache::removeUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // A count of 1 is the cache's own reference, so nobody else holds the texture.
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
    // Counted from the picture size, so textures whose decoded pixels were released are included.
    total += entry.second->getByteCount();
  }
  return total;
}

}  // namespace engine
