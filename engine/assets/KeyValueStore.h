#pragma once

#include <map>
#include <string>

#include "engine/assets/AtomicFile.h"

namespace engine {

// Strings stored under keys in one file in the player's data directory.
// Every set writes the whole file atomically. A store file that cannot be
// read is kept aside under another name, never overwritten.
class KeyValueStore {
 public:
  static constexpr const char* kFileName = "store.json";

  enum class ReadResult { Missing, Unreadable, Read };
  // Reads the text values of a store file and changes nothing on disk;
  // values that are not text are left out, as the store itself leaves them.
  static ReadResult readValues(const std::string& path, std::map<std::string, std::string>& values);

  explicit KeyValueStore(const std::string& directory);

  std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;
  bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
  // The value is kept in memory even when the write fails (logged, false),
  // so the next successful write stores it.
  bool setStringForKey(const std::string& key, const std::string& value);

  const std::string& getFilePath() const { return file_.getPath(); }
  AtomicFile& getFile() { return file_; }

 private:
  void load();
  bool save();

  AtomicFile file_;
  std::map<std::string, std::string> values_;
};

}  // namespace engine
