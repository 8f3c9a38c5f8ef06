#pragma once

#include <json/json.h>

#include <string>

// Type-checked reads of the members of a parsed document. jsoncpp throws
// when a value is read as the wrong type, which would end the game on a
// damaged or hand-edited file; these read such a value, a missing member or
// a member of something that is not an object as missing: 0, false, "" or
// an empty array.
class JsonField {
 public:
  // Whole numbers as they are, fractions truncated toward zero, numbers past
  // the int range clamped to it.
  static int getInt(const Json::Value& object, const char* key);
  static float getFloat(const Json::Value& object, const char* key);
  static bool getBool(const Json::Value& object, const char* key);
  static std::string getString(const Json::Value& object, const char* key);
  // The member when it is an array, otherwise a shared empty array.
  static const Json::Value& getArray(const Json::Value& object, const char* key);

  // Parses `text` whole; false when it is not JSON or not a JSON object.
  static bool parseObject(const std::string& text, Json::Value& root);
  // One line, no blanks between tokens, members in key order.
  static std::string writeCompact(const Json::Value& root);
  // Indented for people to read.
  static std::string writeIndented(const Json::Value& root);

 private:
  static const Json::Value* find(const Json::Value& object, const char* key);
};
