#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/desktop/LetterboxRenderer.h"

namespace {

// A window of SDL's offscreen video driver, drawn in software, so the
// picture that reaches the window can be read back without a display.
class LetterboxRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The window's own pixels, not a GL stand-in for them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      GTEST_SKIP() << "no offscreen video driver: " << SDL_GetError();
    }
    window_ = SDL_CreateWindow("letterbox", 0, 0, 400, 100, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    if (renderer_ != nullptr) {
      SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
      SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    unsetenv("SDL_VIDEODRIVER");
  }

  // The red channel of a window pixel.
  int red(int x, int y) const {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    Uint32 pixel = 0;
    SDL_LockSurface(surface);
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    SDL_memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_UnlockSurface(surface);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return r;
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(LetterboxRendererTest, FrameIsShownCentredWithBarsBeside) {
  // A 200 x 100 frame in a window twice as wide: bars of 100 on each side.
  engine::LetterboxRenderer renderer(window_, renderer_, engine::SizeF(200.0f, 100.0f));
  renderer.beginFrame(engine::ColorRGBA(255, 0, 0, 255), 1.0f);
  renderer.endFrame();
  EXPECT_FALSE(renderer.drawsDirectly());
  EXPECT_EQ(red(50, 50), 0);
  EXPECT_EQ(red(105, 50), 255);
  EXPECT_EQ(red(295, 50), 255);
  EXPECT_EQ(red(350, 50), 0);
}

TEST_F(LetterboxRendererTest, AWindowOfTheFramesSizeIsDrawnStraightAndLetterboxedOnceResized) {
  engine::LetterboxRenderer renderer(window_, renderer_, engine::SizeF(400.0f, 100.0f));
  renderer.beginFrame(engine::ColorRGBA(255, 0, 0, 255), 1.0f);
  renderer.endFrame();
  EXPECT_TRUE(renderer.drawsDirectly());
  EXPECT_EQ(red(5, 50), 255);
  EXPECT_EQ(red(395, 50), 255);

  // Twice the height: the frame is scaled to 800 wide, so it fills the
  // width and bars of 50 lie above and below.
  SDL_SetWindowSize(window_, 400, 200);
  renderer.invalidateFrame();
  renderer.beginFrame(engine::ColorRGBA(255, 0, 0, 255), 1.0f);
  renderer.endFrame();
  EXPECT_FALSE(renderer.drawsDirectly());
  EXPECT_EQ(red(200, 25), 0);
  EXPECT_EQ(red(200, 100), 255);
  EXPECT_EQ(red(200, 175), 0);
}

}  // namespace
