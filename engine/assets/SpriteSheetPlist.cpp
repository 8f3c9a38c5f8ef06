/*
 * Turns the XML text of a sprite sheet into a texture file name and a list of frames. parse checks
 * the document from the outside in, picks the field names by format number, then walks the frames
 * dictionary and gives each entry to readFrame and validFrame. A broken document, a missing frames
 * dictionary or another format fails the whole sheet, while a bad frame costs only itself. The
 * helpers keep no state between calls.
 */
#include "engine/assets/SpriteSheetPlist.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

namespace {

// The value element that follows <key>name</key> in a <dict>.
pugi::xml_node valueOf(const pugi::xml_node& dict, const char* key) {
  // Keys and values are siblings in a property list, so only the key elements are compared and the
  // value is whatever follows the match. An empty node has no children, so lookups can be chained
  // without checking each step.
  for (pugi::xml_node child = dict.child("key"); child; child = child.next_sibling("key")) {
    if (std::strcmp(child.text().get(), key) == 0) {
      return child.next_sibling();
    }
  }
  return pugi::xml_node();
}

bool isTrue(const pugi::xml_node& value) {
  return value && std::strcmp(value.name(), "true") == 0;
}

// Reads the numbers of "{{x,y},{w,h}}", "{x,y}" or "{w,h}" in order; false
// unless exactly `count` are there.
bool readNumbers(const pugi::xml_node& value, float* out, int count) {
  if (!value || std::strcmp(value.name(), "string") != 0) {
    return false;
  }
  const char* text = value.text().get();
  int found = 0;
  while (*text != '\0') {
    // Braces, commas and spaces are skipped wherever they stand, so only the numbers and their
    // order count: "{{2,4},{30,16}}" fills out with 2, 4, 30, 16.
    if (*text == '{' || *text == '}' || *text == ',' || *text == ' ') {
      ++text;
      continue;
    }
    char* end = nullptr;
    const float number = std::strtof(text, &end);
    // Stops on text that is no number, and on a surplus number before it could be written past the
    // end of out.
    if (end == text || found == count) {
      return false;
    }
    out[found++] = number;
    text = end;
  }
  return found == count;
}

float readFloat(const pugi::xml_node& value) {
  return value ? value.text().as_float() : 0.0f;
}

// The keys of a frame's fields, which differ between formats.
struct FrameKeys {
  const char* rect;
  const char* offset;
  const char* rotated;
  const char* originalSize;
};

// Formats 1 and 2 share these names. A sheet without the rotated key reads as not rotated.
constexpr FrameKeys kFormat2Keys{"frame", "offset", "rotated", "sourceSize"};
constexpr FrameKeys kFormat3Keys{"textureRect", "spriteOffset", "textureRotated",
                                 "spriteSourceSize"};

bool readFrame(const pugi::xml_node& dict, const FrameKeys& keys, SpriteSheetPlist::Frame& frame) {
  float r[4];
  float o[2];
  float s[2];
  // These three fields are required, and frame stays untouched until all have been read. The
  // rotated flag and the aliases may be absent.
  if (!readNumbers(valueOf(dict, keys.rect), r, 4) ||
      !readNumbers(valueOf(dict, keys.offset), o, 2) ||
      !readNumbers(valueOf(dict, keys.originalSize), s, 2)) {
    return false;
  }
  frame.rect = RectF(r[0], r[1], r[2], r[3]);
  frame.rotated = isTrue(valueOf(dict, keys.rotated));
  frame.offset = PointF(o[0], o[1]);
  frame.originalSize = SizeF(s[0], s[1]);
  const pugi::xml_node aliases = valueOf(dict, "aliases");
  if (aliases && std::strcmp(aliases.name(), "array") == 0) {
    for (pugi::xml_node alias = aliases.child("string"); alias;
         alias = alias.next_sibling("string")) {
      if (*alias.text().get() != '\0') {
        frame.aliases.emplace_back(alias.text().get());
      }
    }
  }
  return true;
}

// The offset is not checked because it may well be negative. A NaN fails these comparisons too.
bool validFrame(const SpriteSheetPlist::Frame& frame) {
  return frame.rect.origin.x >= 0.0f && frame.rect.origin.y >= 0.0f &&
         frame.rect.size.width > 0.0f && frame.rect.size.height > 0.0f &&
         frame.originalSize.width > 0.0f && frame.originalSize.height > 0.0f;
}

}  // namespace

bool SpriteSheetPlist::parse(const std::string& text, const std::string& name,
                             SpriteSheetPlist& sheet) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) {
    logWarning("SpriteFrameCache: \"%s\" is not XML: %s", name.c_str(), parsed.description());
    return false;
  }
  const pugi::xml_node root = document.child("plist").child("dict");
  const pugi::xml_node frames = valueOf(root, "frames");
  if (!frames || std::strcmp(frames.name(), "dict") != 0) {
    logWarning("SpriteFrameCache: \"%s\" has no frames", name.c_str());
    return false;
  }
  const pugi::xml_node metadata = valueOf(root, "metadata");
  // Any number may stand there; only 1 to 3 fit an int and mean a format.
  const float formatNumber = readFloat(valueOf(metadata, "format"));
  // The range is tested before the cast, as converting a float that does not fit an int is
  // undefined. A fraction is cut off, so 2.5 counts as format 2; a missing format reads as 0 and
  // is refused below.
  const int format =
      formatNumber >= 1.0f && formatNumber <= 3.0f ? static_cast<int>(formatNumber) : 0;
  if (format < 1 || format > 3) {
    logWarning("SpriteFrameCache: \"%s\": sheet format %d is not one this game reads", name.c_str(),
               format);
    return false;
  }
  sheet.textureFileName = valueOf(metadata, "textureFileName").text().get();
  for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
    Frame frame;
    frame.name = key.text().get();
    // If no dict follows the key, the lookups in readFrame find nothing and the entry is skipped.
    const pugi::xml_node dict = key.next_sibling();
    const bool read = readFrame(dict, format == 3 ? kFormat3Keys : kFormat2Keys, frame);
    if (!read || !validFrame(frame)) {
      logWarning("SpriteFrameCache: \"%s\": skipping the unreadable frame \"%s\"", name.c_str(),
                 frame.name.c_str());
      continue;
    }
    sheet.frames.push_back(frame);
  }
  return true;
}

}  // namespace engine
