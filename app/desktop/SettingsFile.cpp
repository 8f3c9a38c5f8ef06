/*
 * Keeps the device settings in a JSON file, falling back to a default for each value that is
 * missing or out of range. read and write share writable_: read clears it when the file on disk
 * could not be read or set aside, and write then refuses, so that file is not replaced by
 * defaults. For this to work, read has to come before the first write.
 */
#include "desktop/SettingsFile.h"

#include <json/json.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/assets/AtomicFile.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/JsonField.h"
#include "engine/base/Log.h"

namespace {

constexpr int kLargestWindow = 16384;

// A value out of range is replaced, not clamped: 1.5 gives the fallback, not 1. NaN fails both
// comparisons and gives it too.
float volumeOr(const Json::Value& root, const char* key, float fallback) {
  const float volume = engine::JsonField::getFloat(root, key, fallback);
  return volume >= 0.0f && volume <= 1.0f ? volume : fallback;
}

// Each side is judged alone: a width of 20000 beside a height of 900 falls back, while the 900
// stays.
int sideOr(const Json::Value& window, const char* key, int fallback) {
  const int side = engine::JsonField::getInt(window, key, fallback);
  return side > 0 && side <= kLargestWindow ? side : fallback;
}

}  // namespace

// path_ is built from folder_ because the parameter has been moved from, so folder_ must be
// declared before path_.
SettingsFile::SettingsFile(std::string folder)
    : folder_(std::move(folder)), path_(folder_ + "/" + kFileName) {}

std::string SettingsFile::defaultFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // An empty or relative XDG_CONFIG_HOME is passed over, as if it were unset.
  if (xdg != nullptr && xdg[0] == '/') {
    return std::string(xdg) + "/kova-running";
  }
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : ".") + "/.config/kova-running";
}

DeviceSettingValues SettingsFile::read() {
  const DeviceSettingValues defaults;
  const engine::AtomicFile file(path_);
  file.removeStaleTemporary();
  std::string text;
  int error = 0;
  if (!engine::FileUtils::readFile(path_, text, &error)) {
    // A file that does not exist is the normal first start: no message, and write may still create
    // it.
    if (error != ENOENT) {
      engine::logError(
          "settings: cannot read \"%s\": %s; the defaults play and nothing is "
          "written over it",
          path_.c_str(), std::strerror(error));
      writable_ = false;
    }
    return defaults;
  }
  Json::Value root;
  if (!engine::JsonField::parseObject(text, root)) {
    engine::logWarning("settings: \"%s\" is damaged; it is kept aside and the defaults play",
                       path_.c_str());
    // Writing stays allowed if the damaged file was kept aside; otherwise the next write would
    // destroy it.
    writable_ = file.keepAside();
    return defaults;
  }
  DeviceSettingValues values;
  values.musicVolume = volumeOr(root, "music-volume", defaults.musicVolume);
  values.effectsVolume = volumeOr(root, "effects-volume", defaults.effectsVolume);
  values.fullscreen = engine::JsonField::getBool(root, "fullscreen", defaults.fullscreen);
  const Json::Value& window = engine::JsonField::getObject(root, "window");
  values.windowWidth = sideOr(window, "width", defaults.windowWidth);
  values.windowHeight = sideOr(window, "height", defaults.windowHeight);
  return values;
}

bool SettingsFile::write(const DeviceSettingValues& values) {
  if (!writable_) {
    return false;
  }
  // On a first start the folder may not exist yet, so it is made when there is something to save.
  if (!engine::FileUtils::createDirectories(folder_)) {
    engine::logError("settings: cannot create the folder \"%s\"", folder_.c_str());
    return false;
  }
  Json::Value root(Json::objectValue);
  // Hundredths: a slider's step.
  root["music-volume"] = std::round(values.musicVolume * 100.0) / 100.0;
  root["effects-volume"] = std::round(values.effectsVolume * 100.0) / 100.0;
  root["fullscreen"] = values.fullscreen;
  root["window"]["width"] = values.windowWidth;
  root["window"]["height"] = values.windowHeight;
  // Three digits: 0.7 reads as 0.7, not as the nearest double to it.
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "  ";
  writer["precision"] = 3;
  return engine::AtomicFile(path_).write(Json::writeString(writer, root) + "\n");
}
