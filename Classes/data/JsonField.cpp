/*
 * Reads typed members out of a jsoncpp document and turns documents into text and back. The typed
 * getters share one lookup, find, and then check the value's type before converting it, so
 * jsoncpp's own conversions run only on a matching type.
 */
#include "data/JsonField.h"

#include <cmath>
#include <limits>
#include <memory>

// The pointer refers into the document, so it lasts only while the object is unchanged. The type
// is tested first because jsoncpp's lookup rejects a value such as a number or string.
const Json::Value* JsonField::find(const Json::Value& object, const char* key) {
  if (!object.isObject()) {
    return nullptr;
  }
  return object.find(key, key + std::char_traits<char>::length(key));
}

int JsonField::getInt(const Json::Value& object, const char* key) {
  const Json::Value* value = find(object, key);
  if (value == nullptr) {
    return 0;
  }
  switch (value->type()) {
    case Json::intValue:
    case Json::uintValue:
    case Json::realValue: {
      const double number = value->asDouble();
      // NaN is handled before the clamp because fmin and fmax ignore a NaN operand and would
      // return a bound.
      if (std::isnan(number)) {
        return 0;
      }
      const double lowest = std::numeric_limits<int>::min();
      const double highest = std::numeric_limits<int>::max();
      // Clamping comes before the cast, since converting an out-of-range double to int is
      // undefined: 3000000000 becomes 2147483647 and -2.7 becomes -2.
      return static_cast<int>(std::fmax(lowest, std::fmin(highest, std::trunc(number))));
    }
    default:
      return 0;
  }
}

float JsonField::getFloat(const Json::Value& object, const char* key) {
  const Json::Value* value = find(object, key);
  if (value == nullptr || !value->isNumeric()) {
    return 0.0f;
  }
  const double number = value->asDouble();
  const double highest = std::numeric_limits<float>::max();
  return std::isnan(number) ? 0.0f
                            : static_cast<float>(std::fmax(-highest, std::fmin(highest, number)));
}

bool JsonField::getBool(const Json::Value& object, const char* key) {
  const Json::Value* value = find(object, key);
  return value != nullptr && value->isBool() && value->asBool();
}

std::string JsonField::getString(const Json::Value& object, const char* key) {
  const Json::Value* value = find(object, key);
  return value != nullptr && value->isString() ? value->asString() : std::string();
}

// The result refers into the document or to the static array, so it must not outlive a change to
// the object.
const Json::Value& JsonField::getArray(const Json::Value& object, const char* key) {
  static const Json::Value kEmpty(Json::arrayValue);
  const Json::Value* value = find(object, key);
  return value != nullptr && value->isArray() ? *value : kEmpty;
}

bool JsonField::parseObject(const std::string& text, Json::Value& root) {
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  // Parsing goes into a local value, so root keeps its old content on failure; the swap then hands
  // the tree over without a deep copy.
  Json::Value parsed;
  if (!reader->parse(text.data(), text.data() + text.size(), &parsed, &errors) ||
      !parsed.isObject()) {
    return false;
  }
  root.swap(parsed);
  return true;
}

std::string JsonField::writeCompact(const Json::Value& root) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  return Json::writeString(builder, root);
}

std::string JsonField::writeIndented(const Json::Value& root) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "  ";
  return Json::writeString(builder, root);
}
