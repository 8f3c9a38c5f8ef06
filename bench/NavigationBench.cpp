// How long the way to a scene takes: the launch to the main menu in a
// window (run under Xvfb without a display) beside a bare SDL program that
// opens a window and presents one frame, and the loading scene of each
// target, from its stage entry to event 400, with the loader thread as in a
// window and with the frame-bound delivery of headless runs.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "app/GameApp.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/desktop/DesktopPlatform.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "framework/GameEventListener.h"
#include "framework/LoadingTarget.h"
#include "model/MainModel.h"
#include "scene/LoadingScene.h"

namespace {

std::string saveFolder() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "kova-bench-navigation";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder.string();
}

void pointAtResources(const std::string& save) {
  engine::Director* director = engine::Director::getInstance();
  director->getFileUtils().setResourceRoot(KOVA_RESOURCES_DIR);
  director->getFileUtils().setWritablePath(save);
}

void tearDown() {
  engine::AutoreleasePool::getInstance().drain();
  engine::Director::destroyInstance();
  MainModel::destroyInstance();
  engine::AutoreleasePool::getInstance().drain();
}

// The game's own launch, started at the main menu's loading scene, that
// closes its window once the main menu has been drawn.
class MenuLaunch : public GameApp {
 public:
  MenuLaunch() : GameApp(settings()) {}

  bool applicationDidFinishLaunching() override {
    if (!GameApp::applicationDidFinishLaunching()) {
      return false;
    }
    engine::Director* director = engine::Director::getInstance();
    // Runs after the frame's deliveries: in the frame that swaps the menu
    // in, draws and presents it, after which the program ends. Waiting for
    // the next frame would add one the launch does not need.
    director->getScheduler().scheduleStep(this, -1000, [director](float) {
      if (isMenu(director->getNextScene()) || isMenu(director->getRunningScene())) {
        director->quit();
      }
    });
    return true;
  }
  void applicationWillTerminate() override {
    engine::Director* director = engine::Director::getInstance();
    director->getScheduler().unscheduleStep(this);
    menuDrawn_ = isMenu(director->getRunningScene()) && director->getTotalFrames() > 0;
  }
  bool menuDrawn() const { return menuDrawn_; }

 private:
  static GameAppSettings settings() {
    GameAppSettings settings;
    settings.startTarget = LoadingTarget::MainMenu;
    return settings;
  }
  static bool isMenu(const engine::Scene* scene) {
    return scene != nullptr && dynamic_cast<const LoadingScene*>(scene) == nullptr;
  }

  bool menuDrawn_ = false;
};

// The whole of a bare SDL program that opens a window of the game's size,
// presents one cleared frame and quits: the floor of a launch.
double bareWindowSeconds() {
  const auto start = std::chrono::steady_clock::now();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    return -1.0;
  }
  SDL_Window* window = SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                        1366, 768, SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  const bool shown = renderer != nullptr;
  if (shown) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
  }
  if (window != nullptr) {
    SDL_DestroyWindow(window);
  }
  SDL_Quit();
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  return shown ? spent.count() : -1.0;
}

// The launch and the bare program take turns, so both see the same load;
// the iteration's time is the launch's, ratio is launch over bare.
void BM_LaunchToMainMenuInWindow(benchmark::State& state) {
  const std::string save = saveFolder();
  double launchTotal = 0.0;
  double bareTotal = 0.0;
  for (auto _ : state) {
    const double bare = bareWindowSeconds();
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    bool drawn = false;
    {
      MenuLaunch app;
      engine::DesktopConfig config;
      config.screenSize = engine::SizeF(1366.0f, 768.0f);
      config.maxFrames = 2000;
      engine::DesktopPlatform platform(config);
      pointAtResources(save);
      engine::Director::getInstance()->setAnimationInterval(GameApp::kFrameInterval);
      status = platform.run(app);
      drawn = app.menuDrawn();
      tearDown();
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(spent.count());
    if (status != engine::DesktopPlatform::kExitOk || bare < 0.0) {
      state.SkipWithError(bare < 0.0 ? "no window for the bare program: run under xvfb-run -a"
                                     : "no window: run under xvfb-run -a");
      break;
    }
    if (!drawn) {
      state.SkipWithError("the main menu was never drawn");
      break;
    }
    launchTotal += spent.count();
    bareTotal += bare;
  }
  const double runs = static_cast<double>(state.iterations());
  if (bareTotal > 0.0) {
    state.counters["launch_ms"] = 1000.0 * launchTotal / runs;
    state.counters["bare_ms"] = 1000.0 * bareTotal / runs;
    state.counters["ratio"] = launchTotal / bareTotal;
  }
}
BENCHMARK(BM_LaunchToMainMenuInWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

// A run model standing on a chosen map type, for the run scene's loading.
class MapModel : public MainModel {
 public:
  int getCurrentMapType() const override { return mapType; }
  int mapType = -1;
};

class LoadDone : public engine::RefCounted {
 public:
  bool setUp() { return true; }
  void hear(GameEvent* event) { done = done || event->getEventCode() == EventCode::LoadingDone; }
  bool done = false;
};

// One loading scene of `target` from stage entry to event 400, with the
// caches emptied first; false when it did not finish within 10 s. Frames
// are paced as in a window: each one takes at least the frame interval, so
// the loader thread gets the processor the way it does when playing.
bool loadOnce(MapModel* model, int target) {
  engine::Director* director = engine::Director::getInstance();
  director->getTextureCache().removeAllTextures();
  director->getSpriteFrameCache().removeAllSpriteFrames();
  engine::RefPtr<LoadDone> heard(engine::createWithSetUp<LoadDone>());
  LoadingScene* scene = LoadingScene::create(model, target);
  scene->addEventListener(GameEventListener::create(heard.get(), &LoadDone::hear));
  director->replaceScene(scene);
  const auto start = std::chrono::steady_clock::now();
  const auto interval = std::chrono::duration<double>(GameApp::kFrameInterval);
  while (!heard->done && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
    const auto frameStart = std::chrono::steady_clock::now();
    director->mainLoop(GameApp::kFrameInterval);
    std::this_thread::sleep_until(frameStart + interval);
  }
  return heard->done;
}

void BM_LoadTarget(benchmark::State& state) {
  const std::string save = saveFolder();
  engine::Director* director = engine::Director::getInstance();
  pointAtResources(save);
  director->setDisplay(engine::Display::create("bench", engine::SizeF(1366.0f, 768.0f)));
  director->getDisplay()->setDesignResolutionSize(GameApp::kDesignWidth, GameApp::kDesignHeight,
                                                  engine::ResolutionPolicy::FixedHeight);
  director->getFileUtils().setFolderPrefix("hd/");
  director->getTextureCache().setDeterministicDelivery(state.range(2) != 0);
  director->runWithScene(engine::Scene::create());
  engine::RefPtr<MapModel> model(engine::createWithSetUp<MapModel>());
  model->setFolderPrefix("hd/");
  model->mapType = static_cast<int>(state.range(1));
  const int target = static_cast<int>(state.range(0));
  for (auto _ : state) {
    if (!loadOnce(model.get(), target)) {
      state.SkipWithError("the loading scene never finished");
      break;
    }
  }
  model.reset();
  tearDown();
}
// Arguments: target, map type (for the run), 1 for the headless delivery.
BENCHMARK(BM_LoadTarget)
    ->ArgNames({"target", "map", "headless"})
    ->ArgsProduct({{1, 2, 3, 4, 6}, {-1}, {0, 1}})
    ->ArgsProduct({{5}, {1, 2, 3}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
