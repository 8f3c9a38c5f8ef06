/*
 * Worker threads claim indexes from a shared counter, read and parse without holding the lock,
 * then publish each result in its slot under the mutex and wake the waiting caller. Files may
 * finish out of order; take waits for its own slot, or reads the file itself when there are no
 * threads.
 */
#include "engine/assets/JsonReadAhead.h"

#include <algorithm>
#include <utility>

#include "engine/assets/FileUtils.h"
#include "engine/assets/JsonField.h"

namespace engine {

namespace {

#ifdef __EMSCRIPTEN__
constexpr unsigned kMostThreads = 0;
#else
// Enough to keep ahead of a caller building what each file holds.
constexpr unsigned kMostThreads = 4;
#endif

}  // namespace

JsonReadAhead::JsonReadAhead(std::vector<std::string> paths)
    : paths_(std::move(paths)), slots_(paths_.size()) {
  // hardware_concurrency may return 0 when the count is unknown.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  // Ten paths on two cores get two threads; an empty list gets none.
  const size_t threads = std::min<size_t>({kMostThreads, cores, paths_.size()});
  for (size_t i = 0; i < threads; ++i) {
    threads_.emplace_back([this] { run(); });
  }
}

JsonReadAhead::~JsonReadAhead() {
  // Set before joining, so that no thread starts another file.
  stopping_ = true;
  for (std::thread& thread : threads_) {
    thread.join();
  }
}

bool JsonReadAhead::readOne(const std::string& path, Json::Value& root) {
  std::string text;
  return !path.empty() && FileUtils::readFile(path, text) && JsonField::parseObject(text, root);
}

void JsonReadAhead::run() {
  // The atomic increment gives each index to one thread only.
  for (size_t index = next_++; index < paths_.size() && !stopping_; index = next_++) {
    Json::Value root;
    const bool parsed = readOne(paths_[index], root);
    std::lock_guard<std::mutex> lock(mutex_);
    slots_[index].root.swap(root);
    slots_[index].parsed = parsed;
    slots_[index].done = true;
    doneSignal_.notify_all();
  }
}

bool JsonReadAhead::take(size_t index, Json::Value& root) {
  if (index >= slots_.size()) {
    return false;
  }
  if (threads_.empty()) {
    return readOne(paths_[index], root);
  }
  std::unique_lock<std::mutex> lock(mutex_);
  // The condition also covers a slot finished before the wait began and wakeups meant for other
  // slots.
  doneSignal_.wait(lock, [this, index] { return slots_[index].done; });
  Slot& slot = slots_[index];
  // Swapping leaves the caller's old value in the slot, so a second take would not return the
  // document.
  root.swap(slot.root);
  return slot.parsed;
}

}  // namespace engine
