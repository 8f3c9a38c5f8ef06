#include "engine/assets/KeyValueStore.h"

#include <json/json.h>

#include <cstdio>
#include <memory>

#include "engine/assets/FileUtils.h"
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

void KeyValueStore::load() {
  file_.removeStaleTemporary();
  std::string text;
  if (!FileUtils::readFile(file_.getPath(), text)) {
    return;
  }
  Json::Value root;
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors) || !root.isObject()) {
    std::string aside = file_.getPath() + ".unreadable";
    for (int n = 1; FileUtils::readFile(aside, text); ++n) {
      aside = file_.getPath() + ".unreadable." + std::to_string(n);
    }
    std::rename(file_.getPath().c_str(), aside.c_str());
    log("KeyValueStore: \"%s\" is unreadable, kept as \"%s\"", file_.getPath().c_str(),
        aside.c_str());
    return;
  }
  for (const std::string& key : root.getMemberNames()) {
    if (root[key].isString()) {
      values_[key] = root[key].asString();
    } else {
      log("KeyValueStore: ignoring non-text value under \"%s\"", key.c_str());
    }
  }
}

bool KeyValueStore::save() {
  Json::Value root(Json::objectValue);
  for (const auto& entry : values_) {
    root[entry.first] = entry.second;
  }
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  if (!file_.write(Json::writeString(builder, root))) {
    log("KeyValueStore: could not save \"%s\"", file_.getPath().c_str());
    return false;
  }
  return true;
}

}  // namespace engine
