#pragma once

#include <json/json.h>

#include <map>
#include <string>

#include "engine/assets/AtomicFile.h"

namespace engine {

// Strings stored under keys in one file in the player's data directory.
// Every set writes the whole file atomically. A store file that cannot be
// read is never overwritten: a damaged one is kept aside under another name,
// and one that cannot be opened at all leaves the store unable to save.
// Values that are not text are kept as they are, for whoever reads them.
class KeyValueStore {
 public:
  static constexpr const char* kFileName = "store.json";

  enum class ReadResult { Missing, Unopenable, Unreadable, Read };
  // Reads a store file and changes nothing on disk: its text values, and
  // when asked for, the others as compact JSON. Only a file that does not
  // exist is Missing; one that exists but cannot be read is Unopenable.
  static ReadResult readValues(const std::string& path, std::map<std::string, std::string>& values,
                               std::map<std::string, std::string>* others = nullptr);
  // True when a value reads back from the file byte for byte: the file is
  // JSON, whose writer replaces bytes that are not UTF-8.
  static bool keepsExactly(const std::string& value);

  explicit KeyValueStore(const std::string& directory);

  std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;
  // The compact JSON of a value that is not text; "" when the key holds
  // text or nothing.
  std::string getOtherValueForKey(const std::string& key) const;
  bool hasKey(const std::string& key) const;
  // The value is kept in memory even when the write fails (logged, false),
  // so the next successful write stores it.
  bool setStringForKey(const std::string& key, const std::string& value);
  // False when the store file exists but could not be read or kept aside.
  bool isWritable() const { return writable_; }
  // True when the file found at the start could not be read and was kept
  // aside, so the store began empty.
  bool wasKeptAside() const { return keptAside_; }

  const std::string& getFilePath() const { return file_.getPath(); }
  AtomicFile& getFile() { return file_; }

 private:
  void load();
  // A damaged key (bytes that are not UTF-8) reaches the file in another
  // form; where that form is another key's, the damaged one is dropped, or
  // its value would replace that key's at the next read.
  void dropKeysWrittenAsOthers();
  bool save();

  AtomicFile file_;
  std::map<std::string, std::string> values_;
  Json::Value others_{Json::objectValue};
  bool writable_ = true;
  bool keptAside_ = false;
};

}  // namespace engine
