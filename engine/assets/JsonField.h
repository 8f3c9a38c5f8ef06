#pragma once

#include <json/json.h>

#include <string>

#include "engine/base/ColorRGBA.h"

namespace engine {

// Type-checked reads of the members of a parsed document. jsoncpp throws
// when a value is read as the wrong type, which would end the game on a
// damaged or hand-edited file; here a member of the wrong type, a missing
// member, or a member of something that is not an object reads as missing
// and yields the fallback.
class JsonField {
 public:
  static const Json::Value* find(const Json::Value& object, const char* key);

  // Whole numbers as they are, fractions truncated toward zero, numbers past
  // the int range clamped to it.
  static int getInt(const Json::Value& object, const char* key, int fallback = 0);
  // Finite numbers only, clamped to the float range.
  static float getFloat(const Json::Value& object, const char* key, float fallback = 0.0f);
  static bool getBool(const Json::Value& object, const char* key, bool fallback = false);
  static std::string getString(const Json::Value& object, const char* key,
                               const std::string& fallback = std::string());
  // "RRGGBBAA" or "RRGGBB" (opaque); anything else reads as the fallback.
  static ColorRGBA getColor(const Json::Value& object, const char* key, const ColorRGBA& fallback);
  // The member when it has that kind, otherwise a shared empty one.
  static const Json::Value& getObject(const Json::Value& object, const char* key);
  static const Json::Value& getArray(const Json::Value& object, const char* key);

  // Parses `text` whole; false when it is not JSON, not a JSON object, or
  // nested too deeply to parse safely.
  static bool parseObject(const std::string& text, Json::Value& root);
  // One line, no blanks between tokens, members in key order.
  static std::string writeCompact(const Json::Value& root);
  // Indented for people to read.
  static std::string writeIndented(const Json::Value& root);
};

}  // namespace engine
