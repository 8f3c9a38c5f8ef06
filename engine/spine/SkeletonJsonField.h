#pragma once

#include <json/json.h>

#include <string>

#include "engine/base/ColorRGBA.h"

namespace engine::spine {

// Type-checked reads for the skeleton reader. jsoncpp throws when a value is
// read as the wrong type; here a member of the wrong type, or a member of
// something that is not an object, reads as missing and yields the default.
class SkeletonJsonField {
 public:
  static const Json::Value* find(const Json::Value& object, const char* key);
  // Finite numbers only, clamped to the float range.
  static float getFloat(const Json::Value& object, const char* key, float fallback);
  static bool getBool(const Json::Value& object, const char* key, bool fallback);
  static std::string getString(const Json::Value& object, const char* key,
                               const std::string& fallback);
  // "RRGGBBAA" or "RRGGBB" (opaque); anything else reads as the fallback.
  static ColorRGBA getColor(const Json::Value& object, const char* key, const ColorRGBA& fallback);
  // The member when it has that kind, otherwise a shared empty one.
  static const Json::Value& getObject(const Json::Value& object, const char* key);
  static const Json::Value& getArray(const Json::Value& object, const char* key);
  // Parses `text` whole; false when it is not JSON or not a JSON object.
  static bool parseObject(const std::string& text, Json::Value& root);
};

}  // namespace engine::spine
