#include "engine/assets/TextureLoader.h"

#include "engine/assets/FileUtils.h"

namespace engine {

TextureLoader::TextureLoader(Deliver deliver) : deliver_(std::move(deliver)) {}

TextureLoader::~TextureLoader() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    quitting_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) {
    thread_.join();
  }
}

void TextureLoader::request(const std::string& name, const std::string& path) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(Job{name, path});
    ++pending_;
    if (!thread_.joinable()) {
      thread_ = std::thread([this] { run(); });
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
    loadImage(job.name, job.path, image, error);
    deliver_(job.name, error, std::move(image));
    std::lock_guard<std::mutex> lock(mutex_);
    if (--pending_ == 0) {
      idle_.notify_all();
    }
  }
}

bool TextureLoader::waitUntilIdle(std::chrono::steady_clock::duration timeout) {
  std::unique_lock<std::mutex> lock(mutex_);
  return idle_.wait_for(lock, timeout, [this] { return pending_ == 0; });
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
