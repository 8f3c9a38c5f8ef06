// Launch cost of the content database and the player save.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/DataModel.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"

namespace {

const char* const kMapIds[] = {
    "8f5d7eae-93cd-44fc-9d85-9b8a3deaccd5", "17ab713e-7cf3-4ee5-984c-bee0adfabc44",
    "8bf08b1f-f0e1-44b6-b2ee-56dd5fe63b48", "ea0b9cbc-7c4e-4c0d-887b-ce89ba86359b"};

// A content file of the shipped game's shape, somewhat larger: 100
// prototypes of two boxes, and per map 30 regions of 80 placed objects.
std::string syntheticContent() {
  std::string text = "{\"game-objects\":[";
  const int kPrototypes = 100;
  for (int i = 0; i < kPrototypes; ++i) {
    char entry[400];
    std::snprintf(entry, sizeof(entry),
                  "%s{\"code\":\"object_%d\",\"width\":%d,\"height\":%d,\"id\":\"proto-%04d\","
                  "\"type\":%d,\"bounding-boxes\":[{\"x\":0,\"y\":0,\"width\":40.5,\"height\":60},"
                  "{\"x\":10,\"y\":60,\"width\":20,\"height\":30}]}",
                  i > 0 ? "," : "", i, 80 + i, 60 + i, i, i % 5 + 1);
    text += entry;
  }
  text += "],\"map-games\":[";
  for (int m = 0; m < 4; ++m) {
    text += std::string(m > 0 ? "," : "") + "{\"id\":\"" + kMapIds[m] + "\"}";
  }
  text += "],\"map-regions\":[";
  for (int r = 0; r < 4 * 30; ++r) {
    text += std::string(r > 0 ? "," : "") + "{\"map-id\":\"" + kMapIds[r % 4] +
            "\",\"id\":" + std::to_string(r) +
            ",\"milestone\":0,\"type\":" + std::to_string(r % 4) + ",\"game-objects\":[";
    for (int o = 0; o < 80; ++o) {
      char entry[120];
      std::snprintf(entry, sizeof(entry), "%s{\"x\":%d,\"y\":%d,\"id\":\"proto-%04d\"}",
                    o > 0 ? "," : "", o * 50, 120 + o % 7, (r * 13 + o * 7) % kPrototypes);
      text += entry;
    }
    text += "]}";
  }
  return text + "]}";
}

// A director whose save lives in a fresh folder, and whose resources too
// unless a resources folder is given.
class Workspace {
 public:
  explicit Workspace(const std::string& content, const std::string& resources = "") {
    folder_ = std::filesystem::temp_directory_path() / "kova-bench-content";
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / DataModel::kContentFile) << content;
    engine::FileUtils& files = engine::Director::getInstance()->getFileUtils();
    files.setResourceRoot(resources.empty() ? folder_.string() : resources);
    files.setWritablePath(folder_.string());
  }
  ~Workspace() {
    engine::Director::destroyInstance();
    engine::AutoreleasePool::getInstance().drain();
    std::filesystem::remove_all(folder_);
  }

 private:
  std::filesystem::path folder_;
};

// A new data model on the director's files and store.
engine::RefPtr<DataModel> newDataModel() {
  engine::Director* director = engine::Director::getInstance();
  engine::RefPtr<DataModel> model = DataModel::create();
  model->setStorage(&director->getFileUtils(), &director->getKeyValueStore());
  return model;
}

// Both content loaders; returns how many objects the regions place.
size_t loadContent() {
  engine::RefPtr<DataModel> model = newDataModel();
  model->loadGameObjects();
  model->loadMapGames();
  size_t placed = 0;
  for (const engine::RefPtr<MapGame>& map : *model->getMapGameList()) {
    for (const engine::RefPtr<MapRegion>& region : *map->getMapRegionList()) {
      placed += region->getMapObjectList()->size();
    }
  }
  model.reset();
  engine::AutoreleasePool::getInstance().drain();
  return placed;
}

void BM_LoadContentDatabase(benchmark::State& state) {
  const std::string content = syntheticContent();
  Workspace workspace(content);
  size_t placed = 0;
  for (auto _ : state) {
    placed = loadContent();
  }
  state.counters["placed"] = static_cast<double>(placed);
  state.counters["bytes"] = static_cast<double>(content.size());
}
BENCHMARK(BM_LoadContentDatabase)->Unit(benchmark::kMillisecond);

// The content the build generates, when it is there.
void BM_LoadShippedContent(benchmark::State& state) {
  const std::string shipped = std::string(KOVA_RESOURCES_DIR) + "/" + DataModel::kContentFile;
  if (!std::filesystem::exists(shipped)) {
    state.SkipWithError("no generated db.json in the resources folder");
    return;
  }
  Workspace workspace("{}", KOVA_RESOURCES_DIR);
  size_t placed = 0;
  for (auto _ : state) {
    placed = loadContent();
  }
  state.counters["placed"] = static_cast<double>(placed);
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(shipped));
}
BENCHMARK(BM_LoadShippedContent)->Unit(benchmark::kMillisecond);

// Reading the stored document back into the catalogues, as every launch after
// the first does.
void BM_LoadSave(benchmark::State& state) {
  Workspace workspace("{}");
  {
    engine::RefPtr<DataModel> first = newDataModel();
    first->loadDatas();
  }
  for (auto _ : state) {
    engine::RefPtr<DataModel> model = newDataModel();
    model->loadItemShops();
    model->loadAchievements();
    model->loadBeasts();
    model->loadUser();
    model.reset();
    engine::AutoreleasePool::getInstance().drain();
  }
}
BENCHMARK(BM_LoadSave)->Unit(benchmark::kMicrosecond);

// One save: read, rewrite and store the document, written to disk atomically.
void BM_SaveDatas(benchmark::State& state) {
  Workspace workspace("{}");
  engine::RefPtr<DataModel> model = newDataModel();
  model->loadDatas();
  int souls = 0;
  for (auto _ : state) {
    model->getUser()->setSoulTotal(++souls);
    model->saveDatas();
  }
  model.reset();
}
BENCHMARK(BM_SaveDatas)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
