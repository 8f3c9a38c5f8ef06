/*
 * Reads members of jsoncpp values without running into its type errors, and turns text into
 * documents and back. The getters find the member and check its kind before converting it, so a
 * bad member ends in the fallback. Pointers and references handed out point into the caller's
 * document or at a shared empty value, so they must not be used after that document is changed or
 * freed.
 */
#include "engine/assets/JsonField.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

namespace engine {

namespace {

// Deeper than any document of ours, and shallow enough that reading,
// copying and freeing a value never runs out of stack.
constexpr int kMaxNesting = 200;

std::string write(const Json::Value& root, const char* indentation) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = indentation;
  return Json::writeString(builder, root);
}

}  // namespace

const Json::Value* JsonField::find(const Json::Value& object, const char* key) {
  // jsoncpp's own find raises an error on values such as arrays and numbers, so those are turned
  // away first.
  if (!object.isObject()) {
    return nullptr;
  }
  return object.find(key, key + std::char_traits<char>::length(key));
}

int JsonField::getInt(const Json::Value& object, const char* key, int fallback) {
  const Json::Value* value = find(object, key);
  if (value == nullptr || !value->isNumeric()) {
    return fallback;
  }
  // asInt would throw for a number outside the int range. A double holds every int exactly, so
  // nothing is lost on the way.
  const double number = value->asDouble();
  if (std::isnan(number)) {
    return fallback;
  }
  const double lowest = std::numeric_limits<int>::min();
  const double highest = std::numeric_limits<int>::max();
  // Clamping comes before the cast, which is undefined for values out of range: -2.7 gives -2 and
  // 3e9 gives 2147483647. Infinity is clamped as well, whereas getFloat answers it with the
  // fallback.
  return static_cast<int>(std::fmax(lowest, std::fmin(highest, std::trunc(number))));
}

float JsonField::getFloat(const Json::Value& object, const char* key, float fallback) {
  const Json::Value* value = find(object, key);
  if (value == nullptr || !value->isNumeric()) {
    return fallback;
  }
  const double number = value->asDouble();
  if (!std::isfinite(number)) {
    return fallback;
  }
  const double highest = std::numeric_limits<float>::max();
  // Converting a double beyond the float range is undefined, so 1e300 becomes the largest float
  // first.
  return static_cast<float>(std::fmax(-highest, std::fmin(highest, number)));
}

bool JsonField::getBool(const Json::Value& object, const char* key, bool fallback) {
  const Json::Value* value = find(object, key);
  return value != nullptr && value->isBool() ? value->asBool() : fallback;
}

std::string JsonField::getString(const Json::Value& object, const char* key,
                                 const std::string& fallback) {
  const Json::Value* value = find(object, key);
  return value != nullptr && value->isString() ? value->asString() : fallback;
}

ColorRGBA JsonField::getColor(const Json::Value& object, const char* key,
                              const ColorRGBA& fallback) {
  // A missing or non-string member arrives as an empty string, which the length test turns into
  // the fallback.
  const std::string text = getString(object, key);
  if (text.size() != 8 && text.size() != 6) {
    return fallback;
  }
  // strtol accepts signs and blanks and stops quietly at a bad character, so each digit is checked
  // beforehand.
  for (const char digit : text) {
    if (std::isxdigit(static_cast<unsigned char>(digit)) == 0) {
      return fallback;
    }
  }
  uint8_t channels[4] = {255, 255, 255, 255};
  for (size_t i = 0; i < text.size() / 2; ++i) {
    // "FF8000" fills three channels with 255, 128 and 0, and the fourth keeps its starting 255.
    channels[i] = static_cast<uint8_t>(std::strtol(text.substr(i * 2, 2).c_str(), nullptr, 16));
  }
  return ColorRGBA(channels[0], channels[1], channels[2], channels[3]);
}

const Json::Value& JsonField::getObject(const Json::Value& object, const char* key) {
  // Static because a reference to it is returned and must outlive the call.
  static const Json::Value kEmpty(Json::objectValue);
  const Json::Value* value = find(object, key);
  return value != nullptr && value->isObject() ? *value : kEmpty;
}

const Json::Value& JsonField::getArray(const Json::Value& object, const char* key) {
  static const Json::Value kEmpty(Json::arrayValue);
  const Json::Value* value = find(object, key);
  return value != nullptr && value->isArray() ? *value : kEmpty;
}

bool JsonField::parseObject(const std::string& text, Json::Value& root) {
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  builder["stackLimit"] = kMaxNesting;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  Json::Value parsed;
  // The reader throws past its nesting limit; every file the game reads
  // comes through here, so no damaged file can end the game that way.
  try {
    if (!reader->parse(text.data(), text.data() + text.size(), &parsed, &errors) ||
        !parsed.isObject()) {
      return false;
    }
  } catch (const Json::Exception&) {
    return false;
  }
  // Reached only after a full parse, so a failure leaves the caller's root unchanged.
  root.swap(parsed);
  return true;
}

std::string JsonField::writeCompact(const Json::Value& root) {
  return write(root, "");
}

std::string JsonField::writeIndented(const Json::Value& root) {
  return write(root, "  ");
}

}  // namespace engine
