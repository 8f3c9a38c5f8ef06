#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/SizeF.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {

class Application;
class DesktopInput;
class Display;
class FullscreenSwitch;
class InputPlayback;
class InputRecorder;
class InputScript;
class QuitSignals;
class SdlRenderer;

struct DesktopConfig {
  // No window: frames are drawn by a renderer in memory and every frame
  // advances time by exactly the frame interval.
  bool headless = false;
  // The screen size in pixels; zero means the size the game asks for.
  SizeF screenSize;
  // The window opens fullscreen.
  bool fullscreen = false;
  // Quit after this many frames; zero runs until the window closes.
  uint64_t maxFrames = 0;
  // When set, the last frame is written there as a PNG on the way out,
  // drawn through the software backend.
  std::string screenshotPath;
  // Played into the input path, each action before its frame; null for
  // none.
  std::shared_ptr<const InputScript> script;
  // When set, the player's input is written there as a script.
  std::string recordPath;
  // The host calls step once for each of its own frames (a browser's
  // animation frames): a step then never waits, neither for the rest of
  // the frame interval nor for the window to come back.
  bool hostPacesFrames = false;
};

// Runs an application on a Linux desktop through SDL: makes the window (or
// none when headless), calls the launch, and loops until the window is
// closed, the frame budget is spent, the game quits (Director::quit) or a
// signal asks it to end; the application hears the last two as a closing.
// The window can be resized (the picture keeps its shape, letterboxed into
// the size the window really has) and made fullscreen with F11 or
// Alt+Enter. Losing the focus or being minimised sends the application to
// the background, which stops the frame loop; the loop then sleeps until
// the window comes back.
class DesktopPlatform {
 public:
  static constexpr float kMaxFrameTime = 0.05f;
  // Exit statuses of run.
  static constexpr int kExitOk = 0;
  static constexpr int kExitLaunchFailed = 1;
  static constexpr int kExitNoWindow = 2;
  static constexpr int kExitScreenshotFailed = 3;
  static constexpr int kExitNoRecordFile = 2;
  // Plus the signal's number, when SIGTERM, SIGINT or SIGHUP closed the
  // game (after its exit save, as a closed window does).
  static constexpr int kExitSignalled = 128;

  explicit DesktopPlatform(DesktopConfig config);
  ~DesktopPlatform();
  DesktopPlatform(const DesktopPlatform&) = delete;
  DesktopPlatform& operator=(const DesktopPlatform&) = delete;

  // The whole launch: start, the steps until the last frame, finish.
  int run(Application& application);
  // Opens the display and calls the launch; false when the program ends
  // there, with `status`.
  bool start(Application& application, int& status);
  // Plays one frame, or, while the frame loop is stopped, handles the
  // events that may start it again; false once the game is over.
  bool step(Application& application);
  // After the last step: says a closing to the application when it was
  // closed, writes the screenshot and returns the exit status.
  int finish(Application& application);
  // Handles every waiting SDL event; false when the program should quit.
  // Does nothing until SDL's events are started.
  bool pumpEvents(Application& application);
  bool isFullscreen() const;
  // False when there is no window or it could not change.
  bool setFullscreen(bool on);
  // The window's size in pixels when it is not fullscreen, resized by hand
  // or not; zero without a window.
  SizeF getWindowedSize() const;
  // Gives the window that size, or, while fullscreen, the size it gets back.
  void setWindowedSize(const SizeF& size);
  // Called within the launch once the display is open: the window, or
  // none when headless.
  void setDisplayOpenObserver(std::function<void()> observer) {
    displayOpenObserver_ = std::move(observer);
  }

 private:
  // Everything start does within the quit signals' watch.
  bool launch(Application& application, int& status);
  bool openHeadless(Display* display);
  bool openWindow(Display* display);
  // Sleeps out what is left of the frame interval after a frame.
  void waitForNextFrame();
  // A window's last steps before its first frame: the pictures the launch
  // asked for, and the controllers after it.
  void prepareFirstFrame();
  bool writeScreenshot();
  // False when the event asks to quit.
  bool handleEvent(const SDL_Event& event, Application& application);
  void handleWindowEvent(const SDL_Event& event, Application& application);
  // F11 and Alt+Enter toggle fullscreen; true when the event is the
  // platform's alone (the Enter of Alt+Enter).
  bool handleFullscreenKey(const SDL_Event& event);
  // Sleeps while the frame loop is stopped, unless the host paces the
  // frames; false when the program should quit.
  bool waitWhileStopped(Application& application);
  // Hands the script's inputs due before the next frame to the input path;
  // false when the script quits.
  bool playScript(Application& application);

  DesktopConfig config_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<DesktopInput> input_;
  std::unique_ptr<InputPlayback> playback_;
  std::unique_ptr<InputRecorder> recorder_;
  // The frame the input handled now comes before, counted from 1.
  uint64_t nextFrame_ = 1;
  // The director's renderer while there is a window.
  SdlRenderer* windowRenderer_ = nullptr;
  bool videoStarted_ = false;
  bool windowFailed_ = false;
  std::unique_ptr<FullscreenSwitch> fullscreen_;
  std::function<void()> displayOpenObserver_;
  std::unique_ptr<QuitSignals> quitSignals_;
  // The frames played and when the last one began, in SDL's counter.
  uint64_t frames_ = 0;
  uint64_t frameStart_ = 0;
  // A quit ended the frames, not their budget.
  bool closed_ = false;
};

}  // namespace engine
