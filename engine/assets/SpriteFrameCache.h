#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/SpriteFrame.h"
#include "engine/base/RefPtr.h"

namespace engine {

class FileUtils;
class TextureCache;

// Every sprite frame the loaded sheets provide, by name. Sheets are ".plist"
// frame lists in the common sprite-sheet format (formats 1 to 3); the
// texture of a sheet is the file named in its metadata, beside the list.
class SpriteFrameCache {
 public:
  SpriteFrameCache(const FileUtils& files, TextureCache& textures);

  // Adds the frames of a sheet; a frame name already known is replaced.
  // False (logged) when the list is missing or unreadable; nothing is added.
  bool addSpriteFramesWithFile(const std::string& plist);
  // The same, with the texture file given instead of read from the list.
  bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureName);
  bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
  // Removes the frames that this sheet added.
  void removeSpriteFramesFromFile(const std::string& plist);

  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  // Null when no loaded sheet has the name. Loads the frame's texture when
  // it is not loaded yet.
  SpriteFrame* getSpriteFrameByName(const std::string& name);
  void removeSpriteFrameByName(const std::string& name);
  void removeAllSpriteFrames();
  size_t getFrameCount() const { return frames_.size(); }

 private:
  bool addSheet(const std::string& plist, const std::string& textureName, bool fromList);

  const FileUtils& files_;
  TextureCache& textures_;
  std::map<std::string, RefPtr<SpriteFrame>> frames_;
  std::map<std::string, std::vector<std::string>> sheets_;
};

}  // namespace engine
