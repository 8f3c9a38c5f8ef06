/*
 * Reads the generated resource tree and turns it into text, bytes, frame lists and upright
 * pictures that tests can measure. The file readers end in readText, which resolves names through
 * resourcePath, so callers pass paths relative to the resource root with the "hd/" or "sd/" prefix
 * in front. Failures come back as false, so each caller decides whether a gap is an error or
 * something to step over.
 */
#include "ResourceFiles.h"

#include <cmath>

#include "SceneSheets.h"
#include "engine/assets/FileUtils.h"

namespace content {

const char* const kPrefixes[2] = {"hd/", "sd/"};

bool readText(const std::string& relative, std::string& text) {
  return engine::FileUtils::readFile(resourcePath(relative), text);
}

bool readBytes(const std::string& relative, std::vector<uint8_t>& bytes) {
  std::string text;
  if (!readText(relative, text))
    return false;
  bytes.assign(text.begin(), text.end());
  return true;
}

// The error is "missing" only when the file cannot be read; otherwise decodeImage gets the same
// string to fill in.
bool decodeTexture(const std::string& relative, engine::Image& image, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!readBytes(relative, bytes)) {
    error = "missing";
    return false;
  }
  return engine::decodeImage(bytes, relative, image, error);
}

bool readSheet(const std::string& prefix, const std::string& sheet, engine::SpriteSheetPlist& out) {
  std::string text;
  return readText(prefix + sheet + ".plist", text) &&
         engine::SpriteSheetPlist::parse(text, sheet, out);
}

// Animation sheets and sheets that fail to read or parse are passed over silently, so a lost sheet
// shows up as absent names. When two sheets list one name, emplace keeps the earlier sheet.
std::map<std::string, std::string> framesOf(const std::string& prefix,
                                            const std::vector<std::string>& sheets) {
  std::map<std::string, std::string> frames;
  for (const std::string& sheet : sheets) {
    engine::SpriteSheetPlist plist;
    if (isAnimationSheet(sheet) || !readSheet(prefix, sheet, plist))
      continue;
    for (const auto& f : plist.frames)
      frames.emplace(f.name, sheet);
  }
  return frames;
}

namespace {
// Copies a frame's pixels out of its sheet into a clear picture of the frame's original size.
void unpackFrame(const engine::Image& page, const engine::SpriteSheetPlist::Frame& f,
                 engine::Image& picture) {
  picture.width = static_cast<int>(std::lround(f.originalSize.width));
  picture.height = static_cast<int>(std::lround(f.originalSize.height));
  // Zero in all four channels leaves the trimmed margin transparent.
  picture.pixels.assign(static_cast<size_t>(picture.width) * picture.height * 4, 0);
  int w = static_cast<int>(f.rect.size.width), h = static_cast<int>(f.rect.size.height);
  // The offset runs from picture centre to frame centre with y upward, while rows count downward,
  // hence the minus for top. A 60 x 40 frame offset (5, 10) in a 100 x 80 picture lands at left 50
  // + 5 - 30 = 25, top 40 - 10 - 20 = 10.
  int left = static_cast<int>(std::lround(picture.width / 2.0 + f.offset.x - w / 2.0));
  int top = static_cast<int>(std::lround(picture.height / 2.0 - f.offset.y - h / 2.0));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // A frame stored turned a quarter clockwise keeps its upright top-left at the top right.
      int sx = f.rotated ? static_cast<int>(f.rect.origin.x) + h - 1 - y
                         : static_cast<int>(f.rect.origin.x) + x;
      int sy =
          f.rotated ? static_cast<int>(f.rect.origin.y) + x : static_cast<int>(f.rect.origin.y) + y;
      int dx = left + x, dy = top + y;
      // Pixels that fall outside either picture are dropped, which keeps both index calculations
      // in range.
      if (sx < 0 || sy < 0 || sx >= page.width || sy >= page.height || dx < 0 || dy < 0 ||
          dx >= picture.width || dy >= picture.height)
        continue;
      const uint8_t* from = &page.pixels[(static_cast<size_t>(sy) * page.width + sx) * 4];
      std::copy(from, from + 4,
                &picture.pixels[(static_cast<size_t>(dy) * picture.width + dx) * 4]);
    }
  }
}
}  // namespace

bool readPicture(const std::string& prefix, const std::string& frame, engine::Image& picture,
                 std::string& error) {
  // The first sheet listing the frame wins, and its texture is decoded only after the name
  // matches. A decoding failure ends the search rather than trying later sheets.
  for (const std::string& sheet : allSheetNames()) {
    engine::SpriteSheetPlist plist;
    if (isAnimationSheet(sheet) || !readSheet(prefix, sheet, plist))
      continue;
    for (const auto& f : plist.frames) {
      if (f.name != frame)
        continue;
      engine::Image page;
      if (!decodeTexture(prefix + sheet + ".pvr", page, error))
        return false;
      unpackFrame(page, f, picture);
      return true;
    }
  }
  error = "no sheet under " + prefix + " holds " + frame;
  return false;
}

}  // namespace content
