/*
 * Opens fonts on demand and hands out shared TTF_Font pointers that the cache owns, so callers
 * must not close them or use them after it is gone. A request is looked up among the opened fonts,
 * then among the recorded fallbacks, and only then opened from bytes held in memory. Failed files
 * are remembered as well.
 */
#include "engine/assets/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

FontCache::FontCache(const FileUtils& files) : files_(files) {}

FontCache::~FontCache() {
  // fallbacks_ holds pointers that fonts_ also holds, so closing those too would free them twice.
  // Fonts must be closed before TTF_Quit.
  for (auto& entry : fonts_) {
    if (entry.second != nullptr) {
      TTF_CloseFont(entry.second);
    }
  }
  if (started_) {
    TTF_Quit();
  }
}

TTF_Font* FontCache::getFont(const std::string& file, int pixelSize, int outline) {
  // Clamped before the key is made, so sizes 0 and -3 share the entry for size 1.
  pixelSize = std::max(1, pixelSize);
  outline = std::max(0, outline);
  const Key key(file, pixelSize, outline);
  auto found = fonts_.find(key);
  if (found != fonts_.end()) {
    return found->second;
  }
  auto fallback = fallbacks_.find(key);
  if (fallback != fallbacks_.end()) {
    return fallback->second;
  }
  if (!started_) {
    if (TTF_Init() != 0) {
      logError("FontCache: SDL_ttf does not start: %s", TTF_GetError());
      return nullptr;
    }
    started_ = true;
  }
  TTF_Font* font = open(file, pixelSize, outline);
  if (font == nullptr && file != kDefaultFont) {
    logWarning("FontCache: warning: font \"%s\" is missing, using \"%s\"", file.c_str(),
               kDefaultFont);
    // This recurses once at most, since the file is then kDefaultFont.
    font = getFont(kDefaultFont, pixelSize, outline);
    fallbacks_[key] = font;
    return font;
  }
  if (font == nullptr) {
    logError("FontCache: the font \"%s\" cannot be opened", file.c_str());
  }
  fonts_[key] = font;
  return font;
}

TTF_Font* FontCache::open(const std::string& file, int pixelSize, int outline) {
  auto bytes = fileBytes_.find(file);
  if (bytes == fileBytes_.end()) {
    std::vector<uint8_t> contents;
    const std::string path = files_.fullPathForFilename(file);
    if (!path.empty()) {
      FileUtils::readFile(path, contents);
    }
    // A failed read is stored as empty bytes, so other sizes of that file do not search for it
    // again.
    bytes = fileBytes_.emplace(file, std::move(contents)).first;
  }
  const std::vector<uint8_t>& data = bytes->second;
  if (data.empty()) {
    return nullptr;
  }
  // The bytes outlive the font: both stay until the cache goes.
  SDL_RWops* stream = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  // The 1 hands the stream to SDL_ttf, which closes it with the font or when opening fails.
  TTF_Font* font = stream != nullptr ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;
  if (font != nullptr && outline > 0) {
    TTF_SetFontOutline(font, outline);
  }
  return font;
}

}  // namespace engine
