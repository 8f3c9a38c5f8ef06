#include "engine/desktop/DesktopPlatform.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/desktop/DesktopInput.h"
#include "engine/desktop/FullscreenSwitch.h"
#include "engine/desktop/InputPlayback.h"
#include "engine/desktop/InputRecorder.h"
#include "engine/desktop/LetterboxRenderer.h"
#include "engine/desktop/QuitSignals.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {

namespace {

bool isSet(const char* name) {
  const char* value = SDL_getenv(name);
  return value != nullptr && value[0] != '\0';
}

// SDL falls back to drivers that open no window anyone sees; the game
// would then run invisibly until killed. They count only when asked for.
bool isRealVideoDriver() {
  if (isSet("SDL_VIDEODRIVER")) {
    return true;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && SDL_strcmp(driver, "offscreen") != 0 &&
         SDL_strcmp(driver, "dummy") != 0 && SDL_strcmp(driver, "evdev") != 0;
}

// With no display named and no runtime folder no driver SDL would pick
// by itself can open a window; asking it anyway only has the Wayland
// library print its own complaint about XDG_RUNTIME_DIR ahead of ours.
bool noDisplayToTry() {
  return !isSet("SDL_VIDEODRIVER") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") &&
         !isSet("XDG_RUNTIME_DIR");
}

void reportNoWindow(const char* reason) {
  std::fprintf(stderr,
               "kova-running: cannot open a window (%s).\n"
               "Run with --headless to play without a display, or name a video driver\n"
               "in SDL_VIDEODRIVER (x11, wayland, kmsdrm).\n",
               reason);
}

}  // namespace

DesktopPlatform::DesktopPlatform(DesktopConfig config) : config_(config) {}

DesktopPlatform::~DesktopPlatform() {
  if (Director* director = Director::getInstanceIfAlive()) {
    director->getScheduler().unscheduleStep(this);
  }
  input_.reset();
  fullscreen_.reset();
  playback_.reset();
  recorder_.reset();
  if (sdlRenderer_ != nullptr) {
    // The director's backend draws with this SDL renderer; it goes first.
    if (Director* director = Director::getInstanceIfAlive()) {
      director->setRenderer(nullptr);
    }
    windowRenderer_ = nullptr;
    SDL_DestroyRenderer(sdlRenderer_);
  }
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
  }
  if (videoStarted_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
  }
}

bool DesktopPlatform::openHeadless(Display* display) {
  if (config_.screenSize.width > 0.0f && config_.screenSize.height > 0.0f) {
    display->setFrameSize(config_.screenSize);
  }
  Director::getInstance()->setRenderer(std::make_unique<NullRenderer>());
  if (displayOpenObserver_) {
    displayOpenObserver_();
  }
  return true;
}

bool DesktopPlatform::openWindow(Display* display) {
  if (config_.screenSize.width > 0.0f && config_.screenSize.height > 0.0f) {
    display->setFrameSize(config_.screenSize);
  }
  const ContextAttributes& bits = Display::getContextAttributes();
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);
  const SizeF size = display->getFrameSize();
  window_ =
      SDL_CreateWindow(display->getTitle().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(size.width), static_cast<int>(size.height),
                       SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) {
    logError("DesktopPlatform: SDL_CreateWindow failed: %s", SDL_GetError());
    windowFailed_ = true;
    return false;
  }
  sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (sdlRenderer_ == nullptr) {
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (sdlRenderer_ == nullptr) {
    logError("DesktopPlatform: SDL_CreateRenderer failed: %s", SDL_GetError());
    windowFailed_ = true;
    return false;
  }
  auto renderer = std::make_unique<LetterboxRenderer>(window_, sdlRenderer_, size);
  // A screenshot draws the textures again through the software backend.
  renderer->setReleasesUploadedPixels(config_.screenshotPath.empty());
  windowRenderer_ = renderer.get();
  Director::getInstance()->setRenderer(std::move(renderer));
  input_ = std::make_unique<DesktopInput>(window_);
  fullscreen_ = std::make_unique<FullscreenSwitch>(window_);
  if (config_.fullscreen) {
    fullscreen_->set(true);
  }
  if (displayOpenObserver_) {
    displayOpenObserver_();
  }
  return true;
}

bool DesktopPlatform::isFullscreen() const {
  return fullscreen_ && fullscreen_->isOn();
}

bool DesktopPlatform::setFullscreen(bool on) {
  return fullscreen_ && fullscreen_->set(on);
}

SizeF DesktopPlatform::getWindowedSize() const {
  int width = 0;
  int height = 0;
  if (fullscreen_) {
    fullscreen_->getWindowedSize(width, height);
  }
  return SizeF(static_cast<float>(width), static_cast<float>(height));
}

void DesktopPlatform::setWindowedSize(const SizeF& size) {
  if (window_ == nullptr || !fullscreen_) {
    return;
  }
  const int width = static_cast<int>(size.width);
  const int height = static_cast<int>(size.height);
  if (fullscreen_->isOn()) {
    fullscreen_->setWindowedSize(width, height);
  } else {
    SDL_SetWindowSize(window_, width, height);
  }
}

int DesktopPlatform::run(Application& application) {
  int status = kExitOk;
  if (!start(application, status)) {
    return status;
  }
  while (step(application)) {
  }
  return finish(application);
}

bool DesktopPlatform::start(Application& application, int& status) {
  // Ours before SDL starts, which would otherwise take SIGINT and SIGTERM
  // for itself and leave SIGHUP to end the program unsaved.
  quitSignals_ = std::make_unique<QuitSignals>();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (!launch(application, status)) {
    quitSignals_.reset();
    return false;
  }
  frameStart_ = SDL_GetPerformanceCounter();
  return true;
}

bool DesktopPlatform::launch(Application& application, int& status) {
  Director* director = Director::getInstance();
  if (!config_.recordPath.empty()) {
    recorder_ = std::make_unique<InputRecorder>();
    if (!recorder_->open(config_.recordPath)) {
      std::fprintf(stderr, "kova-running: cannot write the input record \"%s\".\n",
                   config_.recordPath.c_str());
      status = kExitNoRecordFile;
      return false;
    }
  }
  if (config_.script) {
    playback_ = std::make_unique<InputPlayback>(*config_.script);
  }
  if (config_.headless) {
    director->setDisplayOpener([this](Display* display) { return openHeadless(display); });
  } else {
    if (noDisplayToTry()) {
      reportNoWindow("no display");
      status = kExitNoWindow;
      return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      reportNoWindow(SDL_GetError());
      status = kExitNoWindow;
      return false;
    }
    videoStarted_ = true;
    if (!isRealVideoDriver()) {
      reportNoWindow("no display");
      status = kExitNoWindow;
      return false;
    }
    director->setDisplayOpener([this](Display* display) { return openWindow(display); });
  }
  const bool launched = application.applicationDidFinishLaunching();
  AutoreleasePool::getInstance().drain();
  if (windowFailed_ || (!config_.headless && window_ == nullptr)) {
    reportNoWindow(SDL_GetError());
    status = kExitNoWindow;
    return false;
  }
  if (!launched) {
    status = kExitLaunchFailed;
    return false;
  }
  if (!config_.headless) {
    prepareFirstFrame();
  }
  return true;
}

int DesktopPlatform::finish(Application& application) {
  if (closed_) {
    application.applicationWillTerminate();
  }
  if (!config_.screenshotPath.empty() && !writeScreenshot()) {
    return kExitScreenshotFailed;
  }
  const int signal = QuitSignals::received();
  quitSignals_.reset();
  return signal != 0 ? kExitSignalled + signal : kExitOk;
}

void DesktopPlatform::prepareFirstFrame() {
  // A headless run delivers what the launch asked for at the first frame; a
  // window gives the loader up to a frame's time to finish it, so a quick
  // load opens on its target instead of a loading scene shown for a frame.
  Director* director = Director::getInstance();
  const std::chrono::duration<float> frame(director->getAnimationInterval());
  director->getTextureCache().waitForLoads(
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame));
  // The controller scan holds back nothing the first frame shows: it comes
  // in the second, and the devices already plugged in arrive as events.
  director->getScheduler().scheduleStep(this, 0, [this, director](float) {
    if (director->getTotalFrames() == 0) {
      return;
    }
    director->getScheduler().unscheduleStep(this);
    // Without controller support the keyboard still plays.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
      logWarning("DesktopPlatform: no game controllers: %s", SDL_GetError());
    }
  });
}

bool DesktopPlatform::writeScreenshot() {
  Director* director = Director::getInstance();
  const Display* display = director->getDisplay();
  if (display == nullptr) {
    std::fprintf(stderr, "kova-running: no frame was drawn for the screenshot.\n");
    return false;
  }
  // The scene as the last frame left it, drawn again in memory: headless
  // frames go through the null backend, which keeps no pixels.
  const SizeF size = display->getFrameSize();
  SoftwareRenderer renderer(static_cast<int>(size.width), static_cast<int>(size.height));
  director->drawSceneTo(renderer);
  if (!renderer.isReady() || !renderer.savePng(config_.screenshotPath)) {
    std::fprintf(stderr, "kova-running: cannot write the screenshot \"%s\".\n",
                 config_.screenshotPath.c_str());
    return false;
  }
  return true;
}

bool DesktopPlatform::step(Application& application) {
  if (config_.maxFrames != 0 && frames_ >= config_.maxFrames) {
    return false;
  }
  Director* director = Director::getInstance();
  nextFrame_ = frames_ + 1;
  if (!pumpEvents(application) || !playScript(application)) {
    closed_ = true;
    return false;
  }
  if (!config_.headless && !director->isAnimating()) {
    if (!waitWhileStopped(application)) {
      closed_ = true;
      return false;
    }
    // The time spent in the background is no frame time.
    frameStart_ = SDL_GetPerformanceCounter();
    return true;
  }
  float dt = director->getAnimationInterval();
  if (!config_.headless) {
    const uint64_t now = SDL_GetPerformanceCounter();
    dt = static_cast<float>((now - frameStart_) /
                            static_cast<double>(SDL_GetPerformanceFrequency()));
    frameStart_ = now;
    if (dt > kMaxFrameTime) {
      dt = kMaxFrameTime;
    }
  }
  director->mainLoop(dt);
  ++frames_;
  if (director->isQuitRequested()) {
    closed_ = true;
    return false;
  }
  if (!config_.headless && !config_.hostPacesFrames) {
    waitForNextFrame();
  }
  return true;
}

void DesktopPlatform::waitForNextFrame() {
  // With vsync the present already waited; otherwise sleep out the rest of
  // the frame interval.
  const double spent = (SDL_GetPerformanceCounter() - frameStart_) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
  const double wait = Director::getInstance()->getAnimationInterval() - spent;
  if (wait > 0.0) {
    SDL_Delay(static_cast<Uint32>(wait * 1000.0));
  }
}

bool DesktopPlatform::playScript(Application& application) {
  if (!playback_) {
    return true;
  }
  for (const InputPlayback::Step& step : playback_->take(nextFrame_)) {
    if (step.swipe) {
      // A scripted swipe bypasses handleEvent, so it is recorded here; scripted events are
      // recorded there, like real ones.
      if (recorder_) {
        recorder_->recordSwipe(nextFrame_, step.direction);
      }
      Director::getInstance()->getEventDispatcher().dispatchSwipe(step.direction);
    } else if (!handleEvent(step.event, application)) {
      // A scripted quit ends the loop just as closing the window does.
      return false;
    }
  }
  return true;
}

bool DesktopPlatform::waitWhileStopped(Application& application) {
  if (config_.hostPacesFrames) {
    // The next step handles what came meanwhile.
    return true;
  }
  while (!Director::getInstance()->isAnimating()) {
    SDL_WaitEventTimeout(nullptr, 100);
    if (!pumpEvents(application)) {
      return false;
    }
  }
  return true;
}

bool DesktopPlatform::pumpEvents(Application& application) {
  if (QuitSignals::received() != 0) {
    return false;
  }
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
    return true;
  }
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (!handleEvent(event, application)) {
      return false;
    }
  }
  return true;
}

bool DesktopPlatform::handleEvent(const SDL_Event& event, Application& application) {
  // Recording comes first so that quits and swallowed keys are in the record too.
  if (recorder_) {
    recorder_->record(nextFrame_, event);
  }
  if (event.type == SDL_QUIT) {
    return false;
  }
  if (event.type == SDL_WINDOWEVENT) {
    handleWindowEvent(event, application);
    return true;
  }
  if (handleFullscreenKey(event)) {
    return true;
  }
  // Scripted events can arrive in a headless run, where openWindow never made the input; with no
  // window, positions count as frame pixels.
  if (!input_) {
    input_ = std::make_unique<DesktopInput>(window_);
  }
  input_->handleEvent(event);
  return true;
}

void DesktopPlatform::handleWindowEvent(const SDL_Event& event, Application& application) {
  Director* director = Director::getInstance();
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      // A finger or button held as the focus goes would never be lifted.
      director->getEventDispatcher().cancelAllTouches();
      // Minimizing can bring both of these events; the check sends the application to the
      // background only once.
      if (director->isAnimating()) {
        application.applicationDidEnterBackground();
      }
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // What the window showed may be gone, though the frame is the same.
      if (windowRenderer_ != nullptr) {
        windowRenderer_->invalidateFrame();
      }
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      // Focus and restore can likewise come together, and only the first finds the director
      // stopped.
      if (!director->isAnimating()) {
        application.applicationWillEnterForeground();
      }
      break;
    default:
      break;
  }
}

bool DesktopPlatform::handleFullscreenKey(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) {
    return false;
  }
  const SDL_Keycode key = event.key.keysym.sym;
  const bool altEnter = key == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT) != 0;
  if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && (key == SDLK_F11 || altEnter)) {
    setFullscreen(!isFullscreen());
  }
  // F11 is the program's key too; the Enter of Alt+Enter, pressed or
  // released, must not reach it as a confirmation.
  return altEnter;
}

}  // namespace engine
