#include "engine/desktop/FullscreenSwitch.h"

#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros (None, Bool) would change its names.
#include <SDL.h>
#include <SDL_syswm.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

// A bare X server of its own, with no window manager: the one place where
// SDL's fullscreen leaves the window as it was while taking it for the
// screen's size.
class FullscreenSwitchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!startServer()) {
      GTEST_SKIP() << "no Xvfb to test with";
    }
    setenv("SDL_VIDEODRIVER", "x11", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ =
        SDL_CreateWindow("fullscreen", 100, 50, 800, 600, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    settle();
  }
  void TearDown() override {
    if (window_ != nullptr) {
      SDL_DestroyWindow(window_);
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    unsetenv("SDL_VIDEODRIVER");
    if (server_ > 0) {
      ::kill(server_, SIGTERM);
      ::waitpid(server_, nullptr, 0);
    }
  }

  // An X server of this test's own, once it takes connections. A number
  // whose lock file is free may still be held by a server another sandbox
  // started (the connection's socket name is shared, the lock file not):
  // this one then stops at once, and the next number is tried.
  bool startServer() {
    if (::access("/usr/bin/Xvfb", X_OK) != 0) {
      return false;
    }
    for (int number = 400 + static_cast<int>(::getpid() % 200), tries = 0; tries < 20;
         ++number, ++tries) {
      const std::string display = ":" + std::to_string(number);
      if (::access(("/tmp/.X" + std::to_string(number) + "-lock").c_str(), F_OK) != 0 &&
          startServerOn(display)) {
        setenv("DISPLAY", display.c_str(), 1);
        return true;
      }
    }
    return false;
  }

  bool startServerOn(const std::string& display) {
    server_ = ::fork();
    if (server_ == 0) {
      ::execl("/usr/bin/Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1600x900x24", "-nolisten",
              "tcp", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    bool answered = false;
    for (int i = 0; server_ > 0 && i < 300 && !answered; ++i) {
      if (::Display* connection = XOpenDisplay(display.c_str())) {
        XCloseDisplay(connection);
        answered = true;
      } else {
        SDL_Delay(10);
      }
    }
    // Whoever answered, this server must still be there to be the one.
    SDL_Delay(200);
    if (server_ > 0 && answered && ::waitpid(server_, nullptr, WNOHANG) == 0) {
      return true;
    }
    if (server_ > 0) {
      ::kill(server_, SIGTERM);
      ::waitpid(server_, nullptr, 0);
    }
    server_ = 0;
    return false;
  }

  // Lets the X server and SDL catch up with what was asked.
  void settle() {
    for (int i = 0; i < 20; ++i) {
      SDL_PumpEvents();
      SDL_Delay(10);
    }
  }

  // The window's size as the X server has it, not as SDL believes it.
  SDL_Rect realGeometry() const {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_Rect rect{0, 0, 0, 0};
    if (SDL_GetWindowWMInfo(window_, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
      XWindowAttributes attributes;
      XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes);
      Window child = 0;
      XTranslateCoordinates(info.info.x11.display, info.info.x11.window,
                            DefaultRootWindow(info.info.x11.display), 0, 0, &rect.x, &rect.y,
                            &child);
      rect.w = attributes.width;
      rect.h = attributes.height;
    }
    return rect;
  }

  pid_t server_ = 0;
  SDL_Window* window_ = nullptr;
};

TEST_F(FullscreenSwitchTest, WithoutAWindowManagerTheWindowReallyCoversTheScreenAndComesBack) {
  engine::FullscreenSwitch fullscreen(window_);
  const SDL_Rect before = realGeometry();
  ASSERT_EQ(before.w, 800);

  ASSERT_TRUE(fullscreen.set(true));
  settle();
  const SDL_Rect covering = realGeometry();
  EXPECT_EQ(covering.x, 0);
  EXPECT_EQ(covering.y, 0);
  EXPECT_EQ(covering.w, 1600);
  EXPECT_EQ(covering.h, 900);
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  EXPECT_EQ(width, covering.w) << "what SDL reports is what the window has";
  EXPECT_EQ(height, covering.h);
  fullscreen.getWindowedSize(width, height);
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 600);

  ASSERT_TRUE(fullscreen.set(false));
  settle();
  const SDL_Rect back = realGeometry();
  EXPECT_EQ(back.w, before.w);
  EXPECT_EQ(back.h, before.h);
  EXPECT_EQ(back.x, before.x);
  EXPECT_EQ(back.y, before.y);
  EXPECT_FALSE(fullscreen.isOn());
}

TEST_F(FullscreenSwitchTest, ASizeChosenWhileFullscreenIsTheOneItComesBackTo) {
  engine::FullscreenSwitch fullscreen(window_);
  ASSERT_TRUE(fullscreen.set(true));
  settle();
  fullscreen.setWindowedSize(1024, 768);
  ASSERT_TRUE(fullscreen.set(false));
  settle();
  const SDL_Rect back = realGeometry();
  EXPECT_EQ(back.w, 1024);
  EXPECT_EQ(back.h, 768);
}

}  // namespace
