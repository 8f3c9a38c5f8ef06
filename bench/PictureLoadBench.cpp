// The run scene's pictures (its sheets on every map) read from disk into
// pixels by the engine's picture loader, against the floor in the same
// run: each file read into a buffer and copied once. The two take turns over the same files, so
// both find them in the system's cache alike. Counters: pictures, MB,
// load_ms, floor_ms and their ratio.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/Image.h"
#include "engine/assets/TextureLoader.h"
#include "framework/LoadingTarget.h"
#include "scene/ResourceManifest.h"

namespace {

// The run's sheet pictures over every map, each once.
std::vector<std::string> runPictures() {
  engine::FileUtils files;
  files.setResourceRoot(KOVA_RESOURCES_DIR);
  files.setFolderPrefix("hd/");
  std::vector<std::string> paths;
  for (int map = 0; map < 4; ++map) {
    for (const std::string& sheet : ResourceManifest::sheetsForTarget(LoadingTarget::Run, map)) {
      const std::string path = files.fullPathForFilename("hd/" + sheet + ".pvr");
      if (!path.empty() && std::find(paths.begin(), paths.end(), path) == paths.end()) {
        paths.push_back(path);
      }
    }
  }
  return paths;
}

// The least any loader does: one read of the file into a buffer and one
// copy of it into the picture's. Both buffers are kept from file to file,
// so the floor pays for no fresh memory.
size_t readAndCopy(const std::string& path, std::vector<uint8_t>& buffer,
                   std::vector<uint8_t>& pixels) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0) {
    if (fd >= 0) {
      ::close(fd);
    }
    return 0;
  }
  const size_t size = static_cast<size_t>(info.st_size);
  if (buffer.size() < size) {
    buffer.resize(size);
    pixels.resize(size);
  }
  size_t filled = 0;
  while (filled < size) {
    const ssize_t n = ::read(fd, buffer.data() + filled, size - filled);
    if (n <= 0) {
      break;
    }
    filled += static_cast<size_t>(n);
  }
  ::close(fd);
  std::memcpy(pixels.data(), buffer.data(), filled);
  return filled;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void BM_LoadRunPictures(benchmark::State& state) {
  const std::vector<std::string> paths = runPictures();
  if (paths.empty()) {
    state.SkipWithError("no pictures: build the resources first");
    return;
  }
  double loadTotal = 0.0;
  double floorTotal = 0.0;
  double bytes = 0.0;
  std::vector<uint8_t> buffer;
  std::vector<uint8_t> pixels;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (const std::string& path : paths) {
      engine::Image image;
      std::string error;
      if (!engine::TextureLoader::loadImage(path, path, image, error)) {
        state.SkipWithError(error.c_str());
        return;
      }
      benchmark::DoNotOptimize(image.pixels.data());
    }
    loadTotal += millisecondsSince(start);
    start = std::chrono::steady_clock::now();
    bytes = 0.0;
    for (const std::string& path : paths) {
      bytes += static_cast<double>(readAndCopy(path, buffer, pixels));
      benchmark::DoNotOptimize(pixels.data());
    }
    floorTotal += millisecondsSince(start);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["pictures"] = static_cast<double>(paths.size());
  state.counters["MB"] = bytes / 1e6;
  state.counters["load_ms"] = loadTotal / runs;
  state.counters["floor_ms"] = floorTotal / runs;
  state.counters["ratio"] = loadTotal / floorTotal;
}
BENCHMARK(BM_LoadRunPictures)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
