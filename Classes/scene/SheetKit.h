#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/base/RefPtr.h"
#include "scene/ResourceManifest.h"

namespace engine {
class FileUtils;
class SpriteFrameCache;
class TextureCache;
}  // namespace engine

// Loads and releases the picture sheets of manifest lists for one owner,
// usually a scene that keeps the kit as a member. The kit holds a reference
// on every texture it loaded or was told to keep, from its delivery until
// the list is unloaded, so a purge of unused textures never drops a picture
// the owner means to draw. Destroying the kit (or releaseAll) cancels its
// loads and lets go of its references without touching the caches.
//
// Sheet names are manifest entries: the texture is prefix + name + ".pvr",
// the frame list prefix + name + ".plist" (only for framed sheets, see
// ResourceManifest::isSpriteFrameValid).
class SheetKit {
 public:
  // After each texture reports: how many of the load's textures have, and
  // how many it has in all.
  using Progress = std::function<void(int loaded, int total)>;
  using Done = std::function<void()>;

  // `prefix` is the resolution folder the names live under ("hd/", "sd/").
  // The caches default to the director's.
  explicit SheetKit(std::string prefix);
  SheetKit(std::string prefix, const engine::FileUtils& files, engine::TextureCache& textures,
           engine::SpriteFrameCache& frames);
  ~SheetKit();
  SheetKit(const SheetKit&) = delete;
  SheetKit& operator=(const SheetKit&) = delete;

  // Starts loading the textures of `sheets`, each through the texture
  // cache's asynchronous load. A missing file reports at once, inside this
  // call, as a loaded one; an undecodable one reports when the cache gives
  // up on it. After each report `progress` runs (may be empty); after the
  // last, the frames of every framed sheet are added in list order and then
  // `done` runs. So with every file missing, or an empty list, both run
  // before load returns. Several loads may be in flight, each with its own
  // count. Returns the load's id.
  int load(const ResourceManifest::SheetList& sheets, Progress progress, Done done);
  // Loads the textures and adds the frames of `sheets` now, on this thread.
  void loadNow(const ResourceManifest::SheetList& sheets);
  // Takes a reference on the loaded textures of `sheets` (loaded by someone
  // else, such as the loading scene before this scene), so that this kit
  // keeps them until it unloads the list.
  void keep(const ResourceManifest::SheetList& sheets);
  // Removes the frames of the framed sheets and the textures of all of them
  // from the caches, and drops this kit's references. A load in flight that
  // has one of these sheets is cancelled: its callbacks never come, so its
  // frames are never added after the unload.
  void unload(const ResourceManifest::SheetList& sheets);
  // Cancels every load in flight and drops every reference; the caches keep
  // what they hold.
  void releaseAll();

  bool isLoading(int id) const { return loads_.count(id) != 0; }
  size_t getLoadCount() const { return loads_.size(); }
  // Whether the kit holds a reference on the sheet's texture.
  bool holds(const std::string& sheet) const { return held_.count(sheet) != 0; }

  std::string textureFile(const std::string& sheet) const { return prefix_ + sheet + ".pvr"; }
  std::string frameFile(const std::string& sheet) const { return prefix_ + sheet + ".plist"; }

 private:
  struct Load;

  void report(const std::shared_ptr<Load>& load, size_t index, engine::Texture* texture);
  void finish(const std::shared_ptr<Load>& load);
  void addSpriteFrames(const std::string& sheet);

  std::string prefix_;
  const engine::FileUtils& files_;
  engine::TextureCache& textures_;
  engine::SpriteFrameCache& frames_;
  std::map<int, std::shared_ptr<Load>> loads_;
  std::map<std::string, engine::RefPtr<engine::Texture>> held_;
  int nextId_ = 1;
};
