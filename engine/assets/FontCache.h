#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FileUtils;

// Opens TrueType fonts through SDL_ttf and keeps each file at each pixel
// size and outline open for the cache's life. Each file is read once and
// the fonts are opened over its bytes in memory, so drawing text never goes
// back to the file. A font's outline is set once when it is opened: SDL_ttf
// forgets the glyphs it has drawn whenever an outline changes, so text with
// and without an outline keeps a font of each. A font file that is missing
// falls back to the shipped font, with a logged warning.
class FontCache {
 public:
  static constexpr const char* kDefaultFont = "fonts/comicbd.ttf";

  explicit FontCache(const FileUtils& files);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // `outline` in pixels, 0 for none. Null (logged) when neither the file
  // nor the shipped font can be opened.
  TTF_Font* getFont(const std::string& file, int pixelSize, int outline = 0);

 private:
  using Key = std::tuple<std::string, int, int>;

  TTF_Font* open(const std::string& file, int pixelSize, int outline);

  const FileUtils& files_;
  bool started_ = false;
  // Each font file's bytes, which its open fonts read; empty for a file
  // that could not be read.
  std::map<std::string, std::vector<uint8_t>> fileBytes_;
  // Fonts opened here, closed with the cache; null for a file that failed.
  std::map<Key, TTF_Font*> fonts_;
  // Missing files, mapped to the shipped font that stands in for them.
  std::map<Key, TTF_Font*> fallbacks_;
};

}  // namespace engine
