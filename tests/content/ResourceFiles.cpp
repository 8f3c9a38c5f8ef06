#include "ResourceFiles.h"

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

}  // namespace content
