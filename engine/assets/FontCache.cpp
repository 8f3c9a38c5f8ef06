/*
 * Looks fonts up by file and pixel size in two maps before opening anything. SDL_ttf is started by
 * the first lookup that misses both maps and stopped by the destructor. A file that fails is
 * remembered as well, so it is tried and logged once per size.
 */
#include "engine/assets/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

FontCache::FontCache(const FileUtils& files) : files_(files) {}

FontCache::~FontCache() {
  // fallbacks_ repeats pointers owned by fonts_, so closing those too would close a font twice.
  for (auto& entry : fonts_) {
    if (entry.second != nullptr) {
      TTF_CloseFont(entry.second);
    }
  }
  if (started_) {
    TTF_Quit();
  }
}

TTF_Font* FontCache::getFont(const std::string& file, int pixelSize) {
  pixelSize = std::max(1, pixelSize);
  const auto key = std::make_pair(file, pixelSize);
  auto found = fonts_.find(key);
  if (found != fonts_.end()) {
    return found->second;
  }
  auto fallback = fallbacks_.find(key);
  if (fallback != fallbacks_.end()) {
    return fallback->second;
  }
  if (!started_) {
    // A failed start is not stored, so the next lookup tries again.
    if (TTF_Init() != 0) {
      logError("FontCache: SDL_ttf does not start: %s", TTF_GetError());
      return nullptr;
    }
    started_ = true;
  }
  TTF_Font* font = open(file, pixelSize);
  if (font == nullptr && file != kDefaultFont) {
    logWarning("FontCache: warning: font \"%s\" is missing, using \"%s\"", file.c_str(),
               kDefaultFont);
    // Recurses once at most: the name is then kDefaultFont, which skips this branch.
    font = getFont(kDefaultFont, pixelSize);
    fallbacks_[key] = font;
    return font;
  }
  if (font == nullptr) {
    logError("FontCache: the font \"%s\" cannot be opened", file.c_str());
  }
  fonts_[key] = font;
  return font;
}

TTF_Font* FontCache::open(const std::string& file, int pixelSize) {
  const std::string path = files_.fullPathForFilename(file);
  if (path.empty()) {
    return nullptr;
  }
  return TTF_OpenFont(path.c_str(), pixelSize);
}

}  // namespace engine
