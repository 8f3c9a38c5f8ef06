/*
 * Reads and decodes picture files on up to three threads and hands the results out in request
 * order. Each request gets a turn number and joins a queue; a thread takes the front job, loads it
 * with the mutex released, then waits until the count of deliveries reaches that number. The mutex
 * guards the queue, both counters and the quit flag.
 */
#include "engine/assets/TextureLoader.h"

#include <algorithm>

#include "engine/assets/FileUtils.h"

namespace engine {

namespace {

// A scene's sheets are read a few at a time: one large picture then holds
// back no smaller one behind it.
constexpr unsigned kMostThreads = 3;

}  // namespace

TextureLoader::TextureLoader(Deliver deliver) : deliver_(std::move(deliver)) {}

TextureLoader::~TextureLoader() {
  {
    // Set under the lock so that no thread can test the flag, miss the wake-up and sleep on. Jobs
    // still queued are dropped undelivered.
    std::lock_guard<std::mutex> lock(mutex_);
    quitting_ = true;
  }
  wake_.notify_all();
  turn_.notify_all();
  for (std::thread& thread : threads_) {
    thread.join();
  }
}

void TextureLoader::request(const std::string& name, const std::string& path) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(Job{name, path, requested_++});
    if (threads_.empty()) {
      // hardware_concurrency may return 0 when the count is unknown; max keeps at least one
      // thread.
      const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
      for (unsigned i = 0; i < std::min(kMostThreads, cores); ++i) {
        threads_.emplace_back([this] { run(); });
      }
    }
  }
  wake_.notify_one();
}

void TextureLoader::run() {
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return quitting_ || !jobs_.empty(); });
      if (quitting_) {
        return;
      }
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    Image image;
    std::string error;
    // A failed load still takes its turn below; skipping it would leave every later job waiting.
    loadImage(job.name, job.path, image, error);
    std::unique_lock<std::mutex> lock(mutex_);
    // Read side by side, handed over in the order asked for.
    turn_.wait(lock, [this, &job] { return quitting_ || delivered_ == job.turn; });
    if (quitting_) {
      return;
    }
    lock.unlock();
    deliver_(job.name, error, std::move(image));
    lock.lock();
    // Counted only after the delivery returns, so the next turn cannot overlap it though the mutex
    // is free meanwhile.
    ++delivered_;
    turn_.notify_all();
  }
}

bool TextureLoader::waitUntilIdle(std::chrono::steady_clock::duration timeout) {
  std::unique_lock<std::mutex> lock(mutex_);
  return turn_.wait_for(lock, timeout, [this] { return delivered_ == requested_; });
}

bool TextureLoader::loadImage(const std::string& name, const std::string& path, Image& image,
                              std::string& error) {
  if (path.empty()) {
    error = "TextureCache: missing picture \"" + name + "\"";
    return false;
  }
  std::vector<uint8_t> bytes;
  if (!FileUtils::readFile(path, bytes)) {
    error = "TextureCache: cannot read \"" + path + "\"";
    return false;
  }
  return decodeImage(std::move(bytes), name, image, error);
}

}  // namespace engine
