#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Image.h"

namespace engine {

// A few threads of its own that read and decode picture files, so that
// loading a scene's sheets does not stall the frame. It only turns files
// into pixel buffers: each result goes to the `deliver` function, called on
// a loader thread, one result at a time and in the order the files were
// asked for, which must hand it over to the main thread. The threads start
// with the first request and are joined when the loader is destroyed.
class TextureLoader {
 public:
  // `error` is empty on success; otherwise it says why the file could not be
  // read or decoded, for the main thread to log.
  using Deliver =
      std::function<void(const std::string& name, const std::string& error, Image image)>;

  explicit TextureLoader(Deliver deliver);
  ~TextureLoader();
  TextureLoader(const TextureLoader&) = delete;
  TextureLoader& operator=(const TextureLoader&) = delete;

  // `path` is the resolved file; empty for a file that does not exist.
  void request(const std::string& name, const std::string& path);
  // Blocks until every request made so far has been delivered, or until
  // `timeout` has passed; true when nothing is left under way.
  bool waitUntilIdle(std::chrono::steady_clock::duration timeout);

  // Reads and decodes one file; safe on any thread, never logs.
  static bool loadImage(const std::string& name, const std::string& path, Image& image,
                        std::string& error);

 private:
  struct Job {
    std::string name;
    std::string path;
    // Its place among the requests, which is its place among the deliveries.
    uint64_t turn = 0;
  };
  void run();

  Deliver deliver_;
  std::mutex mutex_;
  std::condition_variable wake_;
  // Signalled at each delivery.
  std::condition_variable turn_;
  std::deque<Job> jobs_;
  uint64_t requested_ = 0;
  uint64_t delivered_ = 0;
  bool quitting_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
