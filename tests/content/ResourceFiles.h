#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/assets/SpriteSheetPlist.h"

namespace content {

extern const char* const kPrefixes[2];  // "hd/", "sd/"

// A generated file's bytes; false when it is missing.
bool readBytes(const std::string& relative, std::vector<uint8_t>& bytes);
bool readText(const std::string& relative, std::string& text);
// Decodes a generated ".pvr"; false (with the reason) when it is missing or unreadable.
bool decodeTexture(const std::string& relative, engine::Image& image, std::string& error);
// Parses a picture sheet's frame list; false when it is missing or unreadable.
bool readSheet(const std::string& prefix, const std::string& sheet, engine::SpriteSheetPlist& out);
// The frame names of the given sheets under one prefix, with the sheet holding each.
std::map<std::string, std::string> framesOf(const std::string& prefix,
                                            const std::vector<std::string>& sheets);
// One picture as a scene draws it, cut from whichever sheet holds it and put back at its
// untrimmed size; false (with the reason) when no sheet under the prefix holds it.
bool readPicture(const std::string& prefix, const std::string& frame, engine::Image& picture,
                 std::string& error);

}  // namespace content
