// The cost of one frame of the run model, and how fast whole runs play
// headless.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "app/MainHandler.h"
#include "desktop/RunSimulator.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "framework/Controller.h"
#include "model/MainModel.h"
#include "platform/RecordingJavaBridge.h"

namespace {

// Clones placed by each fillWorld, which then adds one map block, making 201 objects.
const int kLiveObjects = 200;

// A headless director on the fixture content, with a fresh save folder.
class Workspace {
 public:
  // Files, display and bridge are set up before the model is first asked for, and storage is set
  // before loadDatas reads through it. The fixed seed makes the drand48 sequence repeat.
  Workspace() {
    folder_ = std::filesystem::temp_directory_path() / "kova-bench-run";
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    engine::Director* director = engine::Director::getInstance();
    director->getFileUtils().setResourceRoot(KOVA_FIXTURES_DIR "/run");
    director->getFileUtils().setWritablePath(folder_.string());
    engine::Display* display = engine::Display::create("bench", engine::SizeF(1366.0f, 768.0f));
    display->setDesignResolutionSize(1024.0f, 768.0f, engine::ResolutionPolicy::FixedHeight);
    director->setDisplay(display);
    director->setAnimationInterval(RunSimulator::kTick);
    JavaBridge::setInstance(std::make_unique<RecordingJavaBridge>());
    // The per-region progress lines would swamp the figures.
    previousSink_ = engine::setLogSink([](const std::string&) {});
    srand48(1);
    model_ = MainModel::getInstance();
    GameApp::connectModel(model_);
    model_->setVisibleSize(director->getVisibleSize());
    model_->setStorage(director->getFileUtils(), director->getKeyValueStore());
    model_->loadDatas();
  }
  // The log sink is put back after the teardown, so lines logged while the model and director go
  // are muted as well. The save folder is removed once nothing is left to write to it.
  ~Workspace() {
    MainModel::destroyInstance();
    JavaBridge::setInstance(nullptr);
    engine::Director::destroyInstance();
    engine::AutoreleasePool::getInstance().drain();
    engine::setLogSink(previousSink_);
    std::filesystem::remove_all(folder_);
  }
  MainModel* model() const { return model_; }

 private:
  std::filesystem::path folder_;
  MainModel* model_ = nullptr;
  engine::LogSink previousSink_;
};

// Spreads clones of every prototype ahead of the beast, the last map block
// far enough away that no region is appended.
void fillWorld(MainModel* model) {
  engine::RefList<GameObject>* world = model->getMapObjectList();
  world->clear();
  const DataModel::GameObjectList* prototypes = model->getGameObjectList();
  for (int i = 0; i < kLiveObjects; ++i) {
    // Goes round the prototypes: with 12 of them, clone 12 is of prototype 0 again. The list must
    // not be empty, or the remainder divides by zero.
    GameObject* clone = prototypes->at(static_cast<size_t>(i) % prototypes->size())->clone();
    // Places the clones from x 1500 to 1500 + 35 * 199 = 8465.
    clone->setX(1500.0f + 35.0f * static_cast<float>(i));
    clone->setTag(model->getTag());
    world->pushBack(clone);
  }
  // Relies on the fixture: the first object in the first region of the jungle map has to be a map
  // block, as the cast is not checked.
  MapBlock* last = static_cast<MapBlock*>(model->findMap(MapType::Jungle)
                                              ->getMapRegionList()
                                              ->at(0)
                                              ->getMapObjectList()
                                              ->at(0)
                                              ->clone());
  last->setX(1.0e7f);
  world->pushBack(last);
  // The same block is in the world and named as the last one, so the model finds the map's end at
  // its far x.
  model->setLastMapBlock(last);
}

// Takes the model from reset to startGame by direct calls, with no scene or controller involved.
void BM_MainModelStep(benchmark::State& state) {
  Workspace workspace;
  MainModel* model = workspace.model();
  model->getUser()->setIsTutorialSkipped(true);
  model->reset();
  model->prepare();
  model->start();
  model->cutScene();
  model->startGame();
  int frames = 0;
  for (auto _ : state) {
    // Refills before frames 0, 100, 200 and so on, with the clock stopped, since stepping may move
    // objects or take them out of the world.
    if (frames++ % 100 == 0) {
      state.PauseTiming();
      fillWorld(model);
      state.ResumeTiming();
    }
    model->step(RunSimulator::kTick);
  }
  // Counted after the last step, so it shows the world one to 100 steps after a refill.
  state.counters["objects"] = static_cast<double>(model->getMapObjectList()->size());
}
BENCHMARK(BM_MainModelStep);

void BM_SimulatedRuns(benchmark::State& state) {
  Workspace workspace;
  engine::RefPtr<Controller> controller = Controller::create();
  controller->setModel(workspace.model());
  controller->addHandler(MainHandler::create());
  engine::RefPtr<RunSimulator> simulator = RunSimulator::create(controller.get(), 0.25f);
  double simulated = 0.0;
  for (auto _ : state) {
    simulated += simulator->playRun().seconds;
  }
  // The rate divides the simulated seconds by the measured time: 600 simulated seconds in 2
  // measured ones show as 300.
  state.counters["simulated_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  // Let go before the drain, while the controller and the workspace's model still exist.
  simulator.reset();
  engine::AutoreleasePool::getInstance().drain();
}
// The count is fixed, so the figure covers 20 runs however fast the machine is.
BENCHMARK(BM_SimulatedRuns)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
