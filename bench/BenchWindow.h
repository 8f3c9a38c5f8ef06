#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

// A window with an SDL renderer for the window cases of the drawing
// benchmarks; the case is skipped when no display can be opened. Closes the
// window and the video subsystem when it goes.
class BenchWindow {
 public:
  BenchWindow(benchmark::State& state, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      state.SkipWithError("no display: run under xvfb-run");
      return;
    }
    videoUp_ = true;
    window_ = SDL_CreateWindow("bench", 0, 0, width, height, SDL_WINDOW_SHOWN);
    // No vsync: the frame's own cost is measured, not the wait for the screen.
    renderer_ = window_ != nullptr ? SDL_CreateRenderer(window_, -1, 0) : nullptr;
    if (renderer_ == nullptr) {
      state.SkipWithError("no window renderer");
      return;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    state.SetLabel(info.name);
  }
  ~BenchWindow() {
    if (renderer_ != nullptr) {
      SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
      SDL_DestroyWindow(window_);
    }
    if (videoUp_) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
  }
  BenchWindow(const BenchWindow&) = delete;
  BenchWindow& operator=(const BenchWindow&) = delete;

  bool isOpen() const { return renderer_ != nullptr; }
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool videoUp_ = false;
};
