#pragma once

#include <cstdint>
#include <string>

#include "engine/base/SizeF.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class Application;
class Display;

struct DesktopConfig {
  // No window: frames are drawn by a renderer in memory and every frame
  // advances time by exactly the frame interval.
  bool headless = false;
  // The screen size in pixels; zero means the size the game asks for.
  SizeF screenSize;
  // Quit after this many frames; zero runs until the window closes.
  uint64_t maxFrames = 0;
  // When set, the last frame is written there as a PNG on the way out,
  // drawn through the software backend.
  std::string screenshotPath;
};

// Runs an application on a Linux desktop through SDL: makes the window (or
// none when headless), calls the launch, and loops until the window is
// closed or the frame budget is spent.
class DesktopPlatform {
 public:
  static constexpr float kMaxFrameTime = 0.05f;
  // Exit statuses of run.
  static constexpr int kExitOk = 0;
  static constexpr int kExitLaunchFailed = 1;
  static constexpr int kExitNoWindow = 2;
  static constexpr int kExitScreenshotFailed = 3;

  explicit DesktopPlatform(DesktopConfig config);
  ~DesktopPlatform();
  DesktopPlatform(const DesktopPlatform&) = delete;
  DesktopPlatform& operator=(const DesktopPlatform&) = delete;

  int run(Application& application);

 private:
  bool openHeadless(Display* display);
  bool openWindow(Display* display);
  void loop(Application& application);
  bool writeScreenshot();
  // False when the program should quit.
  bool pumpEvents(Application& application);

  DesktopConfig config_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  bool videoStarted_ = false;
  bool windowFailed_ = false;
};

}  // namespace engine
