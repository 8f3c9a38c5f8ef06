// One frame of a busy scene drawn through the engine and, in the same run,
// the same triangles through bare SDL calls, on the software backend and in
// a window with SDL's default renderer (run under Xvfb without a display).
// The counters engine_ms and bare_ms are the mean cost of one frame; ratio
// is engine over bare.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/desktop/SdlWindowRenderer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SoftwareRenderer.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kSprites = 300;
constexpr int kLabels = 20;
constexpr int kFrameSide = 96;
// Five cells of kFrameSide fill a row (5 * 96 = 480), which the 25 cells used in addSprites() rely
// on.
constexpr int kSheetSide = 480;

// Pixels with soft alpha, so that blending does real work.
engine::Image makePicture(int width, int height, uint8_t hue, bool opaque) {
  engine::Image image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &image.pixels[(static_cast<size_t>(y) * width + x) * 4];
      p[0] = static_cast<uint8_t>(x * 255 / width);
      p[1] = hue;
      p[2] = static_cast<uint8_t>(y * 255 / height);
      // Alpha climbs from 96 to 255 along the diagonal and starts again: x + y = 159 gives 255,
      // 160 gives 96.
      p[3] = opaque ? 255 : static_cast<uint8_t>(96 + (x + y) % 160);
    }
  }
  return image;
}

// What both paths draw: one textured rectangle in screen pixels.
struct Rect {
  // Index into Frame::textures; BareFrame keeps its device textures in the same order.
  int texture;
  // x and y are the top-left corner, with y growing downwards, unlike the positions in the scene.
  float x, y, w, h;
  float u0, v0, u1, v1;
  SDL_Color color;
};

// The scene as the engine holds it, and its triangles for bare SDL.
struct Frame {
  // 0 is the background, 1 and 2 are the sheets, and addLabels() appends one for each label.
  // Rect::texture depends on this order.
  std::vector<engine::RefPtr<engine::Texture>> textures;
  // Kept in the order in which the nodes are added to the scene, so that both paths blend the same
  // things over each other.
  std::vector<Rect> rects;
  engine::RefPtr<engine::Scene> scene;
};

// Adds each sprite twice, as a node and as a Rect with the same place, tint and sheet cell. The
// scene and textures 1 and 2 must be there already.
void addSprites(Frame& frame) {
  for (int i = 0; i < kSprites; ++i) {
    // The first half from one sheet, the rest from the other, as layers are.
    const int sheet = i < kSprites / 2 ? 1 : 2;
    // Cell 7 is column 2, row 1, so u0 = 192 / 480 = 0.4 and v0 = 96 / 480 = 0.2.
    const int cell = i % 25;
    const float u0 = static_cast<float>((cell % 5) * kFrameSide) / kSheetSide;
    const float v0 = static_cast<float>((cell / 5) * kFrameSide) / kSheetSide;
    const float side = static_cast<float>(kFrameSide) / kSheetSide;
    engine::SpriteFrame* spriteFrame = engine::SpriteFrame::create(
        frame.textures[static_cast<size_t>(sheet)].get(),
        engine::RectF(u0 * kSheetSide, v0 * kSheetSide, kFrameSide, kFrameSide), false,
        engine::PointF(), engine::SizeF(kFrameSide, kFrameSide));
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(spriteFrame);
    // The steps of 37 and 53 scatter the sprites, and the remainder keeps a whole frame on the
    // canvas: i = 30 gives 1110 % 928 = 182.
    const float x = static_cast<float>((i * 37) % (kWidth - kFrameSide));
    const float y = static_cast<float>((i * 53) % (kHeight - kFrameSide));
    // The remainders keep the channels within a byte. Alpha stays between 180 and 254, so no
    // sprite is fully opaque.
    const SDL_Color tint{static_cast<uint8_t>(155 + i % 100), 200,
                         static_cast<uint8_t>(255 - i % 90), static_cast<uint8_t>(180 + i % 75)};
    sprite->setAnchorPoint(engine::PointF(0.0f, 0.0f));
    sprite->setPosition(x, y);
    sprite->setColor(engine::ColorRGBA(tint.r, tint.g, tint.b));
    sprite->setOpacity(tint.a);
    frame.scene->addChild(sprite);
    // Turns the bottom-left corner with y upwards into the top-left corner with y downwards: y =
    // 100 becomes 768 - 100 - 96 = 572.
    frame.rects.push_back({sheet, x, kHeight - y - kFrameSide, kFrameSide, kFrameSide, u0, v0,
                           u0 + side, v0 + side, tint});
  }
}

void addLabels(Frame& frame) {
  for (int i = 0; i < kLabels; ++i) {
    engine::Label* label = engine::Label::createWithTTF("Souls " + std::to_string(1000 + i * 137),
                                                        "ComicNeue-Bold.otf", 28.0f);
    // Five rows of four: label 6 is column 2, row 1, and stands at (520, 180).
    const float x = 20.0f + (i % 4) * 250.0f;
    const float y = 40.0f + (i / 4) * 140.0f;
    label->setAnchorPoint(engine::PointF(0.0f, 0.0f));
    label->setPosition(x, y);
    frame.scene->addChild(label);
    const engine::SizeF size = label->getContentSize();
    // The label's texture goes in before its Rect, so that size() - 1 is its index; the first
    // label gets 3.
    frame.textures.emplace_back(label->getTexture());
    frame.rects.push_back({static_cast<int>(frame.textures.size() - 1), x,
                           kHeight - y - size.height, size.width, size.height, 0.0f, 0.0f, 1.0f,
                           1.0f, SDL_Color{255, 255, 255, 255}});
  }
}

// Sets up the display, then the textures, background, sprites and labels in the order the Rect
// indices need, and makes the scene the running one. The caller releases frame.scene and destroys
// the director afterwards.
Frame buildFrame() {
  engine::Director* director = engine::Director::getInstance();
  director->getFileUtils().setResourceRoot("/usr/share/fonts/opentype/comic-neue");
  engine::Display* display = engine::Display::create("bench", engine::SizeF(kWidth, kHeight));
  // Design size and screen size are equal, so a scene unit is a pixel and the Rects need no
  // scaling.
  display->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::FixedHeight);
  director->setDisplay(display);
  Frame frame;
  frame.scene = engine::Scene::create();
  frame.textures.emplace_back(
      engine::Texture::create("bg", makePicture(kWidth, kHeight, 40, true)));
  frame.textures.emplace_back(
      engine::Texture::create("sheet1", makePicture(kSheetSide, kSheetSide, 120, false)));
  frame.textures.emplace_back(
      engine::Texture::create("sheet2", makePicture(kSheetSide, kSheetSide, 220, false)));
  engine::Sprite* background = engine::Sprite::createWithSpriteFrame(
      engine::SpriteFrame::createWithTexture(frame.textures[0].get()));
  background->setAnchorPoint(engine::PointF(0.0f, 0.0f));
  frame.scene->addChild(background);
  frame.rects.push_back(
      {0, 0.0f, 0.0f, kWidth, kHeight, 0.0f, 0.0f, 1.0f, 1.0f, SDL_Color{255, 255, 255, 255}});
  addSprites(frame);
  addLabels(frame);
  director->runWithScene(frame.scene.get());
  // Drained only now, when `frame` holds its references to the scene and the textures.
  engine::AutoreleasePool::getInstance().drain();
  return frame;
}

// The same rectangles by hand: one SDL_RenderGeometry per run of one
// texture, each rectangle split so that its second triangle holds the
// top-left and bottom-right corners.
class BareFrame {
 public:
  // Copies the rectangles and uploads the pixels up front, so that draw() does no uploads and
  // needs nothing more from the Frame.
  BareFrame(SDL_Renderer* renderer, const Frame& frame) : renderer_(renderer), rects_(frame.rects) {
    for (const auto& texture : frame.textures) {
      const engine::Image& image = texture->getImage();
      // ABGR8888 names a packed 32-bit value; on a little-endian machine its bytes lie in memory
      // as R, G, B, A, the order makePicture() writes.
      SDL_Texture* device = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888,
                                              SDL_TEXTUREACCESS_STATIC, image.width, image.height);
      SDL_UpdateTexture(device, nullptr, image.pixels.data(), image.width * 4);
      SDL_SetTextureBlendMode(device, SDL_BLENDMODE_BLEND);
      textures_.push_back(device);
    }
  }
  // Must run before the renderer is destroyed, because SDL_DestroyRenderer() frees the textures
  // made with it.
  ~BareFrame() {
    for (SDL_Texture* texture : textures_) {
      SDL_DestroyTexture(texture);
    }
  }

  void draw() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    size_t i = 0;
    // Only neighbours are joined, so the draw order stays. Background, two sheets and 20 labels
    // with a texture index each make 23 calls.
    while (i < rects_.size()) {
      vertices_.clear();
      indices_.clear();
      const int texture = rects_[i].texture;
      for (; i < rects_.size() && rects_[i].texture == texture; ++i) {
        add(rects_[i]);
      }
      SDL_RenderGeometry(renderer_, textures_[static_cast<size_t>(texture)], vertices_.data(),
                         static_cast<int>(vertices_.size()), indices_.data(),
                         static_cast<int>(indices_.size()));
    }
  }

 private:
  void add(const Rect& r) {
    const int base = static_cast<int>(vertices_.size());
    vertices_.push_back({{r.x, r.y}, r.color, {r.u0, r.v0}});
    vertices_.push_back({{r.x + r.w, r.y}, r.color, {r.u1, r.v0}});
    vertices_.push_back({{r.x + r.w, r.y + r.h}, r.color, {r.u1, r.v1}});
    vertices_.push_back({{r.x, r.y + r.h}, r.color, {r.u0, r.v1}});
    // The corners go clockwise from the top left. For the second rectangle of a batch base is 4,
    // and the indices are 4, 5, 6, 4, 6, 7.
    for (int index : {0, 1, 2, 0, 2, 3}) {
      indices_.push_back(base + index);
    }
  }

  SDL_Renderer* renderer_;
  std::vector<Rect> rects_;
  std::vector<SDL_Texture*> textures_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

double millisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Engine and bare frames alternate, so both see the same machine load.
void compare(benchmark::State& state, engine::Renderer& engineRenderer, BareFrame& bare,
             const std::function<void()>& finishBare) {
  engine::Director* director = engine::Director::getInstance();
  double engineTotal = 0.0;
  double bareTotal = 0.0;
  for (auto _ : state) {
    engineTotal += millisecondsOf([&] { director->drawSceneTo(engineRenderer); });
    // finishBare() is inside the timed part because SDL may only queue the geometry; the cost of
    // carrying it out would otherwise be missed.
    bareTotal += millisecondsOf([&] {
      bare.draw();
      finishBare();
    });
  }
  // The benchmark's own time covers both paths together; these counters split it. Totals of 300 ms
  // and 200 ms over 100 frames give 3, 2 and a ratio of 1.5.
  const double frames = static_cast<double>(state.iterations());
  state.counters["engine_ms"] = engineTotal / frames;
  state.counters["bare_ms"] = bareTotal / frames;
  state.counters["ratio"] = engineTotal / bareTotal;
}

void BM_FrameSoftware(benchmark::State& state) {
  Frame frame = buildFrame();
  engine::SoftwareRenderer engineRenderer(kWidth, kHeight);
  // The same frame again and again: each one must be drawn to be measured.
  engineRenderer.setSkipsUnchangedFrames(false);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    // The inner block ends the life of `bare`, and with it the textures, before the renderer goes.
    BareFrame bare(renderer, frame);
    compare(state, engineRenderer, bare, [renderer] { SDL_RenderFlush(renderer); });
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  frame.scene.reset();
  engine::Director::destroyInstance();
}
BENCHMARK(BM_FrameSoftware)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_FrameWindow(benchmark::State& state) {
  // Declared first, so the window and its renderer outlive everything built in the block below.
  const BenchWindow bench(state, kWidth, kHeight);
  if (!bench.isOpen()) {
    // BenchWindow has already marked the case as skipped.
    return;
  }
  SDL_Window* window = bench.window();
  SDL_Renderer* renderer = bench.renderer();
  {
    Frame frame = buildFrame();
    engine::SdlWindowRenderer engineRenderer(window, renderer);
    engineRenderer.setSkipsUnchangedFrames(false);
    {
      BareFrame bare(renderer, frame);
      // Both paths draw to this one window; the bare one ends its frame by presenting it.
      compare(state, engineRenderer, bare, [renderer] { SDL_RenderPresent(renderer); });
    }
    frame.scene.reset();
    engine::Director::destroyInstance();
  }
}
BENCHMARK(BM_FrameWindow)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
