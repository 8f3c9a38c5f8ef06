/*
 * Registers the frames of sprite sheets under their names and puts off loading textures until a
 * frame is asked for. Adding a sheet gives its frames the texture if that is already loaded, and
 * in any case its name, from which a lookup by frame name can load it later. frames_ finds a frame
 * by name, while sheets_ records the names each list brought in, so that a sheet can be removed as
 * a whole.
 */
#include "engine/assets/SpriteFrameCache.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteSheetPlist.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Keeps the slash, so the result can be joined directly: "ui/menu.plist" gives "ui/", and a bare
// name gives "".
std::string folderOf(const std::string& name) {
  const size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

// "ui.plist" -> "ui.png", for lists that do not name their texture.
std::string defaultTextureName(const std::string& plist) {
  const size_t dot = plist.find_last_of('.');
  const size_t slash = plist.find_last_of('/');
  // A dot inside a folder name is no extension: "v1.2/ui" becomes "v1.2/ui.png".
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? plist.substr(0, dot) : plist) + ".png";
}

}  // namespace

SpriteFrameCache::SpriteFrameCache(const FileUtils& files, TextureCache& textures)
    : files_(files), textures_(textures) {}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  return addSheet(plist, std::string(), true);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& textureName) {
  // The caller's texture name is used as it is, without the list's folder in front.
  return addSheet(plist, textureName, false);
}

bool SpriteFrameCache::addSheet(const std::string& plist, const std::string& textureName,
                                bool fromList) {
  const std::string path = files_.fullPathForFilename(plist);
  std::string text;
  if (path.empty() || !FileUtils::readFile(path, text)) {
    logWarning("SpriteFrameCache: missing sheet \"%s\"", plist.c_str());
    return false;
  }
  SpriteSheetPlist sheet;
  // Leaving before sheets_ is touched means that a sheet that failed does not count as loaded.
  if (!SpriteSheetPlist::parse(text, plist, sheet)) {
    return false;
  }
  std::string texture = textureName;
  if (fromList) {
    // A texture named by the list is relative to the list's folder: "menu.png" in "ui/menu.plist"
    // is "ui/menu.png". The default name already contains the folder.
    texture = sheet.textureFileName.empty() ? defaultTextureName(plist)
                                            : folderOf(plist) + sheet.textureFileName;
  }
  // Frames share the texture when it is loaded already; otherwise the first
  // lookup of one of them loads it.
  Texture* loaded = textures_.getTextureForKey(texture);
  // Creates the entry even for a sheet without frames, which then counts as loaded. Adding a list
  // again appends its names again, which removal tolerates.
  std::vector<std::string>& names = sheets_[plist];
  for (const SpriteSheetPlist::Frame& entry : sheet.frames) {
    SpriteFrame* frame =
        SpriteFrame::create(loaded, entry.rect, entry.rotated, entry.offset, entry.originalSize);
    frame->setTextureName(texture);
    frames_[entry.name] = frame;
    names.push_back(entry.name);
    for (const std::string& alias : entry.aliases) {
      // Aliases share one frame object, so a texture loaded through one name serves the others.
      frames_[alias] = frame;
      names.push_back(alias);
    }
  }
  return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
  return sheets_.count(plist) != 0;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
  auto found = sheets_.find(plist);
  if (found == sheets_.end()) {
    return;
  }
  for (const std::string& name : found->second) {
    // Erasing a name that is already gone does nothing.
    frames_.erase(name);
  }
  sheets_.erase(found);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (frame != nullptr) {
    frames_[name] = frame;
  }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
  auto found = frames_.find(name);
  if (found == frames_.end()) {
    return nullptr;
  }
  SpriteFrame* frame = found->second.get();
  // A frame that still has no texture after this is returned anyway, and the next lookup tries
  // again. One with neither texture nor name is returned unchanged.
  if (frame->getTexture() == nullptr && !frame->getTextureName().empty()) {
    frame->setTexture(textures_.addImage(frame->getTextureName()));
  }
  return frame;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
  // The sheet still counts as loaded, since its list of names is not changed.
  frames_.erase(name);
}

void SpriteFrameCache::removeAllSpriteFrames() {
  // Both are cleared together, so no sheet is reported as loaded once its frames are gone.
  frames_.clear();
  sheets_.clear();
}

}  // namespace engine
