#include "engine/assets/KeyValueStore.h"

#include <json/json.h>

#include <cstdio>

#include "engine/assets/FileUtils.h"
#include "engine/assets/JsonField.h"
#include "engine/base/Log.h"

namespace engine {

KeyValueStore::KeyValueStore(const std::string& directory) : file_(directory + "/" + kFileName) {
  load();
}

std::string KeyValueStore::getStringForKey(const std::string& key,
                                           const std::string& defaultValue) const {
  auto found = values_.find(key);
  return found == values_.end() ? defaultValue : found->second;
}

bool KeyValueStore::setStringForKey(const std::string& key, const std::string& value) {
  values_[key] = value;
  return save();
}

KeyValueStore::ReadResult KeyValueStore::readValues(const std::string& path,
                                                    std::map<std::string, std::string>& values) {
  std::string text;
  if (!FileUtils::readFile(path, text)) {
    return ReadResult::Missing;
  }
  Json::Value root;
  if (!JsonField::parseObject(text, root)) {
    return ReadResult::Unreadable;
  }
  for (const std::string& key : root.getMemberNames()) {
    if (root[key].isString()) {
      values[key] = root[key].asString();
    } else {
      log("KeyValueStore: ignoring non-text value under \"%s\"", key.c_str());
    }
  }
  return ReadResult::Read;
}

void KeyValueStore::load() {
  file_.removeStaleTemporary();
  if (readValues(file_.getPath(), values_) != ReadResult::Unreadable) {
    return;
  }
  std::string aside = file_.getPath() + ".unreadable";
  std::string text;
  for (int n = 1; FileUtils::readFile(aside, text); ++n) {
    aside = file_.getPath() + ".unreadable." + std::to_string(n);
  }
  std::rename(file_.getPath().c_str(), aside.c_str());
  log("KeyValueStore: \"%s\" is unreadable, kept as \"%s\"", file_.getPath().c_str(),
      aside.c_str());
}

bool KeyValueStore::save() {
  Json::Value root(Json::objectValue);
  for (const auto& entry : values_) {
    root[entry.first] = entry.second;
  }
  if (!file_.write(JsonField::writeCompact(root))) {
    log("KeyValueStore: could not save \"%s\"", file_.getPath().c_str());
    return false;
  }
  return true;
}

}  // namespace engine
