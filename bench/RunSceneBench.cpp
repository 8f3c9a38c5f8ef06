// The run scene under load: one frame of a busy run (beast, tsunami, some
// forty world objects, HUD, effects) in the scene and the model with the
// null backend; and frame after frame of the run, each one's triangles
// drawn through the engine and replayed through bare SDL calls, on the
// software backend and in a window with SDL's default renderer (run under
// Xvfb without a display). Counters: objects and nodes on screen,
// triangles a frame, engine_ms, bare_ms and their ratio.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "app/GameApp.h"
#include "app/MainHandler.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/desktop/SdlWindowRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "framework/Controller.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "model/MainModel.h"
#include "platform/RecordingJavaBridge.h"
#include "scene/ResourceManifest.h"
#include "scene/SheetKit.h"
#include "scene/run/GameScene.h"

namespace {

// Shared by the window, the software surface and the bench display, so that the engine's picture
// and the bare replay cover the same number of pixels.
constexpr int kWidth = 1366;
constexpr int kHeight = 768;
constexpr float kTick = GameApp::kFrameInterval;

// Empties the folder before handing it out, so no progress saved by an earlier run changes what
// the next one plays.
std::string saveFolder() {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kova-bench-run";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder.string();
}

// A run in full swing: the model and the scene on the game's content, the
// intro over, a beast that cannot die, the protect effect on.
class BusyRun {
 public:
  // The order matters: paths and display come first, because the model takes its visible size and
  // storage from the director, and storage must be set before loadDatas reads through it. The
  // controller listens to the scene before the model starts, so it is in place for the events of
  // the start. The null renderer lets mainLoop go through a whole frame without putting pixels
  // anywhere.
  BusyRun() {
    engine::Director* director = engine::Director::getInstance();
    director->getFileUtils().setResourceRoot(KOVA_RESOURCES_DIR);
    director->getFileUtils().setWritablePath(saveFolder());
    director->getFileUtils().setFolderPrefix("hd/");
    director->setDisplay(engine::Display::create("bench", engine::SizeF(kWidth, kHeight)));
    director->getDisplay()->setDesignResolutionSize(GameApp::kDesignWidth, GameApp::kDesignHeight,
                                                    engine::ResolutionPolicy::FixedHeight);
    director->setAnimationInterval(kTick);
    director->getTextureCache().setDeterministicDelivery(true);
    director->setRenderer(std::make_unique<engine::NullRenderer>());
    JavaBridge::setInstance(std::make_unique<RecordingJavaBridge>());
    // A fixed seed, so whatever draws from the drand48 family gets the same sequence in every
    // process.
    srand48(3);
    model_ = MainModel::getInstance();
    GameApp::connectModel(model_);
    model_->setFolderPrefix("hd/");
    model_->setVisibleSize(director->getVisibleSize());
    model_->setStorage(director->getFileUtils(), director->getKeyValueStore());
    model_->loadDatas();
    model_->getUser()->setIsTutorialSkipped(true);
    controller_ = Controller::create();
    controller_->setModel(model_);
    controller_->addHandler(MainHandler::create());
    model_->reset();
    model_->prepare();
    sheets_ = std::make_unique<SheetKit>("hd/");
    // Comes after reset and prepare, as the list of sheets depends on the map type the model holds
    // by then, and before the scene is created.
    sheets_->loadNow(ResourceManifest::sheetsForTarget(5, model_->getCurrentMapType()));
    scene_ = GameScene::create(model_);
    controller_->listen(scene_.get());
    director->runWithScene(scene_.get());
    model_->start();
    // Presses the start button from code, since nobody is there to do it.
    scene_->getNodes().startButton->activate();
    // Warm-up: 1500 frames of kTick seconds each, played before any caller starts to measure.
    // keepAlive goes before each step, so the beast is already protected when that step looks for
    // impacts.
    for (int i = 0; i < 1500; ++i) {
      keepAlive();
      director->mainLoop(kTick);
    }
    // Sent after the warm-up, so the effect begins right before the measured frames and not 1500
    // frames earlier.
    model_->fireEvent(
        GameEvent::create(EventCode::ItemEffectStarted, model_->findItemShop(ItemType::Protect)));
  }
  // The scene, sheets and controller are let go by hand, because members would otherwise outlive
  // this body and be released after the director and model are gone. The first drain frees pooled
  // objects while those singletons still stand; the second takes what their teardown put in the
  // pool.
  ~BusyRun() {
    scene_ = nullptr;
    sheets_.reset();
    controller_ = nullptr;
    engine::AutoreleasePool::getInstance().drain();
    engine::Director::destroyInstance();
    MainModel::destroyInstance();
    JavaBridge::setInstance(nullptr);
    engine::AutoreleasePool::getInstance().drain();
  }
  // Sets the flags anew at each call instead of once, so they hold for whichever player the model
  // has at that moment. Having no player is fine and does nothing.
  void keepAlive() {
    if (Player* player = model_->getPlayer()) {
      player->setAllowImpactWithImpediment(false);
      player->setAllowImpactWithMap(false);
    }
  }
  void frame() {
    keepAlive();
    engine::Director::getInstance()->mainLoop(kTick);
  }
  size_t objects() const { return model_->getMapObjectList()->size(); }

 private:
  // Borrowed: the model is a singleton, ended by destroyInstance in the destructor and not by this
  // pointer.
  MainModel* model_ = nullptr;
  engine::RefPtr<Controller> controller_;
  std::unique_ptr<SheetKit> sheets_;
  engine::RefPtr<GameScene> scene_;
};

// Building the run, warm-up included, happens before the loop and is not timed. The object count
// changes as the run moves on, so it is summed after each frame and averaged.
void BM_BusyRunFrame(benchmark::State& state) {
  BusyRun run;
  double objects = 0.0;
  for (auto _ : state) {
    run.frame();
    objects += static_cast<double>(run.objects());
  }
  state.counters["objects"] = objects / static_cast<double>(state.iterations());
  // A single reading after the last frame, not an average. It has to be taken while the run is
  // alive, since its scene's nodes are what is counted.
  state.counters["nodes"] = static_cast<double>(engine::Node::getLiveCount());
}
BENCHMARK(BM_BusyRunFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// What a frame hands to the renderer, kept to be drawn again by hand.
class RecordingRenderer : public engine::Renderer {
 public:
  // The texture is a borrowed pointer, so a batch must be used before the scene can let that
  // texture go; compare replays it right after recording.
  struct Batch {
    const engine::Texture* texture;
    engine::BlendMode blend;
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
  };
  void beginFrame(const engine::ColorRGBA&, float designToPixels) override {
    scale_ = designToPixels;
    batches.clear();
  }
  void endFrame() override {}
  // Joins a call to the last batch if texture and blend match. Earlier batches are not searched,
  // even for a match, because moving triangles forward would change what covers what.
  void drawTriangles(const engine::Texture* texture, const engine::Vertex* vertices,
                     int vertexCount, const int* indices, int indexCount,
                     engine::BlendMode blend) override {
    if (batches.empty() || batches.back().texture != texture || batches.back().blend != blend) {
      batches.push_back({texture, blend, {}, {}});
    }
    Batch& batch = batches.back();
    // Indices count from the start of their own call, so they are shifted by the vertices already
    // in the batch, read before the insert. Two quads in one batch: the first keeps 0 1 2 2 1 3,
    // the second gets base 4 and becomes 4 5 6 6 5 7.
    const int base = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), vertices, vertices + vertexCount);
    for (int i = 0; i < indexCount; ++i) {
      batch.indices.push_back(base + indices[i]);
    }
  }
  void drawQuad(const engine::Texture* texture, const engine::Vertex corners[4],
                engine::BlendMode blend) override {
    // Two triangles sharing the edge between corners 1 and 2, so a quad counts as two triangles.
    static const int kQuad[] = {0, 1, 2, 2, 1, 3};
    drawTriangles(texture, corners, 4, kQuad, 6, blend);
  }
  void pushScissor(const engine::RectF&) override {}
  void popScissor() override {}
  float scale() const { return scale_; }

  std::vector<Batch> batches;

 private:
  float scale_ = 1.0f;
};

// SDL has no ready-made screen mode, so it is composed: source plus destination times one minus
// source. A source of 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
SDL_BlendMode sdlBlend(engine::BlendMode blend) {
  switch (blend) {
    case engine::BlendMode::Additive:
      return SDL_BLENDMODE_ADD;
    case engine::BlendMode::Multiply:
      return SDL_BLENDMODE_MOD;
    case engine::BlendMode::Screen:
      return SDL_ComposeCustomBlendMode(
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, SDL_BLENDOPERATION_ADD,
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    case engine::BlendMode::Normal:
    default:
      return SDL_BLENDMODE_BLEND;
  }
}

// The recorded triangles in screen pixels, with a device texture of each
// texture they use, drawn with one SDL_RenderGeometry a batch. Device
// textures are kept across frames by texture id (never reused) and dropped
// once a frame no longer uses them.
class BareReplay {
 public:
  explicit BareReplay(SDL_Renderer* renderer) : renderer_(renderer) {}
  // Has to run while the SDL renderer exists, as destroying a renderer frees its textures too. In
  // compare the replay is a local, so it goes before the caller's renderer does.
  ~BareReplay() {
    for (auto& [id, device] : devices_) {
      SDL_DestroyTexture(device.texture);
    }
  }
  BareReplay(const BareReplay&) = delete;
  BareReplay& operator=(const BareReplay&) = delete;

  // Does all the conversion and uploading ahead of time, so that draw holds little but SDL calls.
  // The frame number goes up first, so textures touched below carry the new number.
  void record(const RecordingRenderer& recorded) {
    ++frame_;
    batches_.clear();
    const float s = recorded.scale();
    for (const auto& batch : recorded.batches) {
      Batch out;
      out.texture = deviceTexture(batch.texture);
      out.blend = sdlBlend(batch.blend);
      for (const engine::Vertex& v : batch.vertices) {
        // Design y grows upwards and SDL's downwards, hence the flip before scaling: a vertex 100
        // units below the design top lands at pixel row 150 with a scale of 1.5.
        out.vertices.push_back({{v.position.x * s, (GameApp::kDesignHeight - v.position.y) * s},
                                {v.color.r, v.color.g, v.color.b, v.color.a},
                                {v.texCoord.x, v.texCoord.y}});
      }
      out.indices = batch.indices;
      batches_.push_back(std::move(out));
    }
    // Runs after the batches are rebuilt, so a texture with an older number is in none of them and
    // can be destroyed. One last used in frame 7 goes while frame 8 is recorded.
    for (auto it = devices_.begin(); it != devices_.end();) {
      if (it->second.frame != frame_) {
        SDL_DestroyTexture(it->second.texture);
        it = devices_.erase(it);
      } else {
        ++it;
      }
    }
  }
  // The triangles SDL took.
  size_t draw() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    size_t drawn = 0;
    for (const Batch& batch : batches_) {
      if (batch.texture != nullptr) {
        SDL_SetTextureBlendMode(batch.texture, batch.blend);
      }
      // A batch counts if SDL returns 0, with three indices to a triangle. A refused batch leaves
      // the total short, which compare then notices.
      if (SDL_RenderGeometry(renderer_, batch.texture, batch.vertices.data(),
                             static_cast<int>(batch.vertices.size()), batch.indices.data(),
                             static_cast<int>(batch.indices.size())) == 0) {
        drawn += batch.indices.size() / 3;
      }
    }
    return drawn;
  }

 private:
  struct Batch {
    SDL_Texture* texture;
    SDL_BlendMode blend;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };
  struct Device {
    SDL_Texture* texture;
    uint64_t frame;
  };
  // Uploads a texture the first time its id is met and afterwards just marks it as used in this
  // frame. Null stays null, which SDL_RenderGeometry takes as plain vertex colours.
  SDL_Texture* deviceTexture(const engine::Texture* texture) {
    if (texture == nullptr) {
      return nullptr;
    }
    auto found = devices_.find(texture->getId());
    if (found != devices_.end()) {
      found->second.frame = frame_;
      return found->second.texture;
    }
    const engine::Image& image = texture->getImage();
    SDL_Texture* device = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888,
                                            SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    // The pitch is four bytes a pixel with no padding between rows, so the image's pixels must be
    // packed that way.
    SDL_UpdateTexture(device, nullptr, image.pixels.data(), image.width * 4);
    devices_[texture->getId()] = Device{device, frame_};
    return device;
  }

  SDL_Renderer* renderer_;
  std::map<uint64_t, Device> devices_;
  std::vector<Batch> batches_;
  uint64_t frame_ = 0;
};

// Runs the work once and times it on the steady clock, which does not jump when the system time is
// set.
double millisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Each round steps the run one frame (not timed), records what the frame
// draws, and then draws it through the engine and through bare SDL,
// alternating so that both see the same machine load. The engine's
// renderer draws every frame, changed or not, and both sides must draw the
// same triangles, more than none, or the measurement is refused.
void compare(benchmark::State& state, BusyRun& run, engine::SdlRenderer& engineRenderer,
             SDL_Renderer* bareTarget, const std::function<void()>& finish) {
  engine::Director* director = engine::Director::getInstance();
  engineRenderer.setSkipsUnchangedFrames(false);
  RecordingRenderer recorded;
  // Lives across the rounds, so device textures carry over from one frame to the next.
  BareReplay bare(bareTarget);
  double engineTotal = 0.0;
  double bareTotal = 0.0;
  double triangles = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    // The run is stepped here and nowhere else in the round, so the recording and the engine's
    // drawing below see the same state of the scene.
    run.frame();
    director->drawSceneTo(recorded);
    bare.record(recorded);
    state.ResumeTiming();
    // The renderer's count is a running total, so the round's share is a difference: 12000 before
    // and 15000 after means 3000 triangles.
    const uint64_t before = engineRenderer.getTrianglesDrawn();
    engineTotal += millisecondsOf([&] {
      director->drawSceneTo(engineRenderer);
      // Part of the timed work on each side, because SDL may queue draw calls and carry them out
      // later.
      finish();
    });
    size_t bareDrawn = 0;
    bareTotal += millisecondsOf([&] {
      bareDrawn = bare.draw();
      finish();
    });
    const uint64_t engineDrawn = engineRenderer.getTrianglesDrawn() - before;
    if (engineDrawn == 0 || bareDrawn == 0 || engineDrawn != bareDrawn) {
      state.SkipWithError(("the sides drew different triangles: engine " +
                           std::to_string(engineDrawn) + ", bare " + std::to_string(bareDrawn))
                              .c_str());
      return;
    }
    triangles += static_cast<double>(bareDrawn);
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["triangles"] = triangles / frames;
  // The library's own time covers the two sides together, so these counters split it. A ratio of
  // 1.2 means the engine took a fifth longer than bare SDL.
  state.counters["engine_ms"] = engineTotal / frames;
  state.counters["bare_ms"] = bareTotal / frames;
  state.counters["ratio"] = engineTotal / bareTotal;
}

void BM_RunFrameSoftware(benchmark::State& state) {
  BusyRun run;
  engine::SoftwareRenderer engineRenderer(kWidth, kHeight);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  compare(state, run, engineRenderer, renderer, [renderer] { SDL_RenderFlush(renderer); });
  // The renderer draws into the surface, so it goes first.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_RunFrameSoftware)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_RunFrameWindow(benchmark::State& state) {
  const BenchWindow bench(state, kWidth, kHeight);
  if (!bench.isOpen()) {
    return;
  }
  SDL_Window* window = bench.window();
  SDL_Renderer* renderer = bench.renderer();
  {
    // The inner scope ends the run and the engine's renderer while the window and SDL renderer,
    // which belong to the bench window, are still open.
    BusyRun run;
    engine::SdlWindowRenderer engineRenderer(window, renderer);
    compare(state, run, engineRenderer, renderer, [renderer] { SDL_RenderPresent(renderer); });
  }
}
BENCHMARK(BM_RunFrameWindow)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
