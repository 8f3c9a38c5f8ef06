#pragma once

#include <json/json.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Reads and parses a list of JSON files on a few threads of its own, so
// that a caller building something from each in turn spends no time
// parsing. The threads only read and parse: they never log; a file that
// could not be read or parsed is reported as such, for the caller to read
// again the usual way and log why. Where threads cannot be had (the
// browser build), a file is read when it is taken.
class JsonReadAhead {
 public:
  // `paths` are resolved files; an empty one counts as unreadable.
  explicit JsonReadAhead(std::vector<std::string> paths);
  // Waits for the threads, which stop after the file each is reading.
  ~JsonReadAhead();
  JsonReadAhead(const JsonReadAhead&) = delete;
  JsonReadAhead& operator=(const JsonReadAhead&) = delete;

  // The document of paths[index], moved into `root`, once it is parsed;
  // false when it could not be read or is no JSON object. Each index is
  // taken once.
  bool take(size_t index, Json::Value& root);

 private:
  struct Slot {
    bool done = false;
    bool parsed = false;
    Json::Value root;
  };
  static bool readOne(const std::string& path, Json::Value& root);
  void run();

  std::vector<std::string> paths_;
  std::vector<Slot> slots_;
  std::atomic<size_t> next_{0};
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::condition_variable doneSignal_;
  std::vector<std::thread> threads_;
};

}  // namespace engine
