/*
 * Keeps string settings in one JSON file, loaded on construction and written whole at each change.
 * Strings live in values_ and members of other kinds in others_, so that saving puts back what
 * this class does not interpret; a key is in only one of the two. Loading also decides whether the
 * file may be written. When it may not, every save fails, though values set in memory can still be
 * read.
 */
#include "engine/assets/KeyValueStore.h"

#include <cerrno>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/JsonField.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

using ReadResult = KeyValueStore::ReadResult;

ReadResult parseFile(const std::string& path, std::map<std::string, std::string>& values,
                     Json::Value& others, int& error) {
  std::string text;
  if (!FileUtils::readFile(path, text, &error)) {
    // Only ENOENT counts as missing. A folder, a link to nothing or a refused permission is
    // Unopenable, which keeps load from treating the file as a fresh start.
    return error == ENOENT ? ReadResult::Missing : ReadResult::Unopenable;
  }
  Json::Value root;
  if (!JsonField::parseObject(text, root)) {
    return ReadResult::Unreadable;
  }
  for (const std::string& key : root.getMemberNames()) {
    if (root[key].isString()) {
      values[key] = root[key].asString();
    } else {
      others[key] = root[key];
    }
  }
  return ReadResult::Read;
}

// Length of the UTF-8 sequence `text` starts at `i` with, 0 when invalid:
// no overlong forms, no surrogates, nothing past U+10FFFF.
size_t utf8Length(const std::string& text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    return 1;
  }
  size_t length = 0;
  // The range allowed for the second byte. Some lead bytes narrow it below; later bytes may use
  // all of 0x80 to 0xBF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // 0xC0 and 0xC1 could only begin overlong forms, so they fall through to the invalid case.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // E0 80 80 is refused here as overlong, and ED A0 80 because it would be the surrogate U+D800.
    low = lead == 0xE0 ? 0xA0 : 0x80;
    high = lead == 0xED ? 0x9F : 0xBF;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    low = lead == 0xF0 ? 0x90 : 0x80;
    high = lead == 0xF4 ? 0x8F : 0xBF;
  } else {
    return 0;
  }
  // The length is tested first, so a sequence cut off at the end of the text is never read past
  // it.
  if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) {
    return 0;
  }
  for (size_t k = i + 2; k < i + length; ++k) {
    if (byte(k) < 0x80 || byte(k) > 0xBF) {
      return 0;
    }
  }
  return length;
}

// The name a key has once written to the file and read again.
std::string writtenForm(const std::string& key) {
  Json::Value object(Json::objectValue);
  object[key] = Json::Value();
  Json::Value back;
  // Goes through the same writer and parser as the real file. If that fails, the key is returned
  // as it is, which the caller takes as no change.
  if (!JsonField::parseObject(JsonField::writeCompact(object), back) || back.size() != 1) {
    return key;
  }
  return back.getMemberNames().front();
}

}  // namespace

KeyValueStore::KeyValueStore(const std::string& directory) : file_(directory + "/" + kFileName) {
  load();
}

std::string KeyValueStore::getStringForKey(const std::string& key,
                                           const std::string& defaultValue) const {
  auto found = values_.find(key);
  return found == values_.end() ? defaultValue : found->second;
}

std::string KeyValueStore::getOtherValueForKey(const std::string& key) const {
  const Json::Value* value = JsonField::find(others_, key.c_str());
  return value == nullptr ? "" : JsonField::writeCompact(*value);
}

bool KeyValueStore::hasKey(const std::string& key) const {
  return values_.count(key) != 0 || others_.isMember(key);
}

bool KeyValueStore::setStringForKey(const std::string& key, const std::string& value) {
  // The value stays in memory even when saving fails, and a later save that succeeds will write
  // it.
  values_[key] = value;
  // Without this, a key that held a number, say, would stay in both maps.
  others_.removeMember(key);
  return save();
}

KeyValueStore::ReadResult KeyValueStore::readValues(const std::string& path,
                                                    std::map<std::string, std::string>& values,
                                                    std::map<std::string, std::string>* others) {
  Json::Value otherValues(Json::objectValue);
  int error = 0;
  const ReadResult result = parseFile(path, values, otherValues, error);
  if (others != nullptr) {
    // Values of other kinds are handed over as JSON text, so the number 5 arrives as "5".
    for (const std::string& key : otherValues.getMemberNames()) {
      (*others)[key] = JsonField::writeCompact(otherValues[key]);
    }
  }
  return result;
}

bool KeyValueStore::keepsExactly(const std::string& value) {
  for (size_t i = 0; i < value.size();) {
    const size_t length = utf8Length(value, i);
    if (length == 0) {
      return false;
    }
    // Steps over a whole sequence of one to four bytes, so the loop always ends; an empty value
    // passes.
    i += length;
  }
  return true;
}

void KeyValueStore::load() {
  file_.removeStaleTemporary();
  int error = 0;
  switch (parseFile(file_.getPath(), values_, others_, error)) {
    // A missing file is an empty store that may be written, just like one that was read.
    case ReadResult::Missing:
    case ReadResult::Read:
      return;
    case ReadResult::Unopenable:
      // Reading it as "no save" would store a new document over the
      // player's progress at the first write.
      logError("KeyValueStore: cannot read \"%s\": %s; nothing will be saved over it",
               file_.getPath().c_str(), FileUtils::describeReadError(error).c_str());
      writable_ = false;
      return;
    case ReadResult::Unreadable:
      // Saving is allowed only if the damaged file could be kept aside; otherwise the next save
      // would replace the only copy.
      writable_ = file_.keepAside();
      keptAside_ = writable_;
      return;
  }
}

void KeyValueStore::dropKeysWrittenAsOthers() {
  // The names are copied first because the loop below erases from both maps.
  std::vector<std::string> keys = others_.getMemberNames();
  for (const auto& entry : values_) {
    keys.push_back(entry.first);
  }
  for (const std::string& key : keys) {
    if (keepsExactly(key)) {
      continue;
    }
    const std::string written = writtenForm(key);
    // Two keys would otherwise end up under one name in the file, and the damaged one could
    // replace the good one's value. A damaged key that clashes with nothing is kept.
    if (written != key && hasKey(written)) {
      logWarning("KeyValueStore: dropping a damaged key that would be written as \"%s\"",
                 written.c_str());
      values_.erase(key);
      others_.removeMember(key);
    }
  }
}

bool KeyValueStore::save() {
  if (!writable_) {
    logError("KeyValueStore: not saving over \"%s\", which could not be read",
             file_.getPath().c_str());
    return false;
  }
  // Must run before the document is built, since it removes entries from both maps.
  dropKeysWrittenAsOthers();
  // Starting from the other members carries them into the new file, which replaces the old one's
  // contents entirely.
  Json::Value root = others_;
  for (const auto& entry : values_) {
    root[entry.first] = entry.second;
  }
  if (!file_.write(JsonField::writeCompact(root))) {
    logError("KeyValueStore: could not save \"%s\"", file_.getPath().c_str());
    return false;
  }
  return true;
}

}  // namespace engine
