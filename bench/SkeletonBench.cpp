// Launch cost of the skeleton data cache, and the frame cost of skeleton
// nodes, over the skeletons the build generates.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DataModel.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/SkeletonNode.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "model/MainModel.h"
#include "model/SkeletonDataModel.h"

namespace {

// The run model over the generated resources with the "hd/" pictures and
// the shipped content database read; everything is dropped on leaving.
class Launch {
 public:
  Launch() {
    folder_ = std::filesystem::temp_directory_path() / "kova-bench-skeletons";
    std::filesystem::create_directories(folder_);
    engine::Director* director = engine::Director::getInstance();
    director->getFileUtils().setResourceRoot(KOVA_RESOURCES_DIR);
    director->getFileUtils().setFolderPrefix("hd/");
    director->getFileUtils().setWritablePath(folder_.string());
    MainModel* model = MainModel::getInstance();
    model->setFolderPrefix("hd/");
    model->setStorage(director->getFileUtils(), director->getKeyValueStore());
    model->getDataModel()->loadGameObjects();
  }
  ~Launch() {
    MainModel::destroyInstance();
    engine::Director::destroyInstance();
    engine::AutoreleasePool::getInstance().drain();
    std::filesystem::remove_all(folder_);
  }
  bool ready() const {
    return std::filesystem::exists(std::string(KOVA_RESOURCES_DIR) + "/hd/datas_ani");
  }
  DataModel::GameObjectList* templates() const {
    return MainModel::getInstance()->getGameObjectList();
  }

 private:
  std::filesystem::path folder_;
};

using Getter = SkeletonDataModel::SkeletonData* (SkeletonDataModel::*)() const;

// The 32 handles in order: tsunami, beasts 01 to 15, six effects, ten
// obstacles.
const Getter kHandles[] = {
    &SkeletonDataModel::getSKDataTsunami,
    &SkeletonDataModel::getSKDataBeast01,
    &SkeletonDataModel::getSKDataBeast02,
    &SkeletonDataModel::getSKDataBeast03,
    &SkeletonDataModel::getSKDataBeast04,
    &SkeletonDataModel::getSKDataBeast05,
    &SkeletonDataModel::getSKDataBeast06,
    &SkeletonDataModel::getSKDataBeast07,
    &SkeletonDataModel::getSKDataBeast08,
    &SkeletonDataModel::getSKDataBeast09,
    &SkeletonDataModel::getSKDataBeast10,
    &SkeletonDataModel::getSKDataBeast11,
    &SkeletonDataModel::getSKDataBeast12,
    &SkeletonDataModel::getSKDataBeast13,
    &SkeletonDataModel::getSKDataBeast14,
    &SkeletonDataModel::getSKDataBeast15,
    &SkeletonDataModel::getSKDataEffectDie,
    &SkeletonDataModel::getSKDataEffectProtect,
    &SkeletonDataModel::getSKDataEffectInvisible,
    &SkeletonDataModel::getSKDataEffectTranform,
    &SkeletonDataModel::getSKDataEffectItemDestroyed,
    &SkeletonDataModel::getSKDataEffectResume,
    &SkeletonDataModel::getSKDataImpediment01,
    &SkeletonDataModel::getSKDataImpediment03,
    &SkeletonDataModel::getSKDataImpediment11,
    &SkeletonDataModel::getSKDataImpediment13,
    &SkeletonDataModel::getSKDataImpediment14,
    &SkeletonDataModel::getSKDataImpediment15,
    &SkeletonDataModel::getSKDataImpediment21,
    &SkeletonDataModel::getSKDataImpediment23,
    &SkeletonDataModel::getSKDataImpediment24,
    &SkeletonDataModel::getSKDataImpediment26,
};

int loadedHandles(const SkeletonDataModel& cache) {
  int loaded = 0;
  for (const Getter getter : kHandles) {
    loaded += (cache.*getter)() != nullptr ? 1 : 0;
  }
  return loaded;
}

// Every skeleton of the game read as at launch: 22 fixed ones and the
// animated obstacles of the content database.
void BM_LoadAllSkeletons(benchmark::State& state) {
  Launch launch;
  if (!launch.ready()) {
    state.SkipWithError("no generated skeletons in the resources folder");
    return;
  }
  int loaded = 0;
  for (auto _ : state) {
    engine::RefPtr<SkeletonDataModel> cache = SkeletonDataModel::create();
    cache->setFolderPrefix("hd/");
    cache->loadDatas(launch.templates());
    loaded = loadedHandles(*cache);
    cache.reset();
    engine::AutoreleasePool::getInstance().drain();
  }
  state.counters["handles"] = loaded;
}
BENCHMARK(BM_LoadAllSkeletons)->Unit(benchmark::kMillisecond);

// The skeletons of a run on screen at once: the tsunami first, then the
// beasts, effects and obstacles in turn.
std::vector<SkeletonDataModel::SkeletonData*> frameSkeletons(const SkeletonDataModel& cache) {
  // The tsunami, three beasts, the protect and invisible effects and five
  // obstacles.
  std::vector<SkeletonDataModel::SkeletonData*> all;
  for (const size_t handle : {0, 1, 6, 11, 17, 18, 22, 23, 24, 25, 26}) {
    all.push_back((cache.*kHandles[handle])());
  }
  std::vector<SkeletonDataModel::SkeletonData*> nodes(1, all.front());
  for (size_t i = 1; nodes.size() < 20; ++i) {
    nodes.push_back(all[1 + i % (all.size() - 1)]);
  }
  return nodes;
}

// One frame of 20 skeleton nodes looping their first animation: update,
// pose, and draw through `renderer`. `report` runs before the director goes.
void runFrames(benchmark::State& state, std::unique_ptr<engine::Renderer> renderer,
               const std::function<void()>& report) {
  Launch launch;
  if (!launch.ready()) {
    state.SkipWithError("no generated skeletons in the resources folder");
    return;
  }
  engine::Director* director = engine::Director::getInstance();
  director->setDisplay(engine::Display::create("bench", engine::SizeF(1024.0f, 768.0f)));
  director->setRenderer(std::move(renderer));
  SkeletonDataModel* cache = MainModel::getInstance()->getSkeletonDataModel();
  cache->loadDatas(launch.templates());
  engine::Scene* scene = engine::Scene::create();
  const std::vector<SkeletonDataModel::SkeletonData*> skeletons = frameSkeletons(*cache);
  for (size_t i = 0; i < skeletons.size(); ++i) {
    engine::SkeletonNode* node = engine::SkeletonNode::createWithData(skeletons[i]);
    node->setPosition(static_cast<float>(50 * i), static_cast<float>(100 + 20 * (i % 5)));
    if (skeletons[i] != nullptr && !skeletons[i]->getAnimations().empty()) {
      node->setAnimation(1, skeletons[i]->getAnimations().front()->getName(), true);
    }
    scene->addChild(node);
  }
  director->runWithScene(scene);
  director->mainLoop(0.01f);
  for (auto _ : state) {
    director->mainLoop(0.01f);
  }
  report();
}

void BM_Frame20SkeletonsNullRenderer(benchmark::State& state) {
  auto renderer = std::make_unique<engine::NullRenderer>();
  const engine::NullRenderer* counter = renderer.get();
  runFrames(state, std::move(renderer),
            [&] { state.counters["triangles"] = counter->getTriangleCount(); });
}
BENCHMARK(BM_Frame20SkeletonsNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_Frame20SkeletonsSoftwareRenderer(benchmark::State& state) {
  runFrames(state, std::make_unique<engine::SoftwareRenderer>(1024, 768), [] {});
}
BENCHMARK(BM_Frame20SkeletonsSoftwareRenderer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
