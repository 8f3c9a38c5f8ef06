#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FileUtils;

// Opens TrueType fonts through SDL_ttf and keeps each file at each pixel
// size open for the cache's life. A font file that is missing falls back to
// the shipped font, with a logged warning.
class FontCache {
 public:
  static constexpr const char* kDefaultFont = "fonts/comicbd.ttf";

  explicit FontCache(const FileUtils& files);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Null (logged) when neither the file nor the shipped font can be opened.
  TTF_Font* getFont(const std::string& file, int pixelSize);

 private:
  TTF_Font* open(const std::string& file, int pixelSize);

  const FileUtils& files_;
  bool started_ = false;
  // Fonts opened here, closed with the cache; null for a file that failed.
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  // Missing files, mapped to the shipped font that stands in for them.
  std::map<std::pair<std::string, int>, TTF_Font*> fallbacks_;
};

}  // namespace engine
