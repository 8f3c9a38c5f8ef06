#include "engine/desktop/FullscreenSwitch.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "engine/base/Log.h"

namespace engine {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)

int ignoreXError(::Display*, XErrorEvent*) {
  return 0;
}

// The first window named by `property` of `window`; false when there is
// none (or the window is gone).
bool readWindowProperty(::Display* display, Window window, Atom property, Window& value) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  const bool read = XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type,
                                       &format, &count, &left, &data) == Success &&
                    type == XA_WINDOW && format == 32 && count == 1 && data != nullptr;
  if (read) {
    value = reinterpret_cast<Window*>(data)[0];
  }
  if (data != nullptr) {
    XFree(data);
  }
  return read;
}

bool listsAtom(::Display* display, Window window, Atom property, Atom wanted) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  bool found = false;
  if (XGetWindowProperty(display, window, property, 0, 4096, False, XA_ATOM, &type, &format, &count,
                         &left, &data) == Success &&
      type == XA_ATOM && format == 32 && data != nullptr) {
    const Atom* atoms = reinterpret_cast<Atom*>(data);
    for (unsigned long i = 0; i < count && !found; ++i) {
      found = atoms[i] == wanted;
    }
  }
  if (data != nullptr) {
    XFree(data);
  }
  return found;
}

// A running manager names its own window on the root window and on that
// window itself (the name on the root alone may be left over from one that
// has gone), and lists the fullscreen state among what it supports.
bool x11ManagerHonoursFullscreen(::Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
  const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
  if (check == None || supported == None || fullscreen == None) {
    return false;
  }
  const Window root = DefaultRootWindow(display);
  XSync(display, False);
  // Asking a window that is gone is an X error, not a crash.
  auto* previous = XSetErrorHandler(ignoreXError);
  Window manager = 0;
  Window named = 0;
  const bool running = readWindowProperty(display, root, check, manager) &&
                       readWindowProperty(display, manager, check, named) && named == manager;
  XSync(display, False);
  XSetErrorHandler(previous);
  return running && listsAtom(display, root, supported, fullscreen);
}

#endif

// Whether SDL's desktop fullscreen will really make the window the
// screen's size. Only an X server can lack a manager to do it.
bool managerHonoursFullscreen(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    return x11ManagerHonoursFullscreen(info.info.x11.display);
  }
#else
  (void)window;
#endif
  return true;
}

}  // namespace

FullscreenSwitch::FullscreenSwitch(SDL_Window* window) : window_(window) {}

bool FullscreenSwitch::set(bool on) {
  if (on == on_ || window_ == nullptr) {
    return on == on_;
  }
  if (on) {
    SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
    SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    if (managerHonoursFullscreen(window_)) {
      if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        logWarning("DesktopPlatform: no fullscreen: %s", SDL_GetError());
        return false;
      }
    } else if (!cover()) {
      return false;
    }
  } else if (covering_) {
    uncover();
  } else {
    if (SDL_SetWindowFullscreen(window_, 0) != 0) {
      logWarning("DesktopPlatform: cannot leave fullscreen: %s", SDL_GetError());
      return false;
    }
    SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
  }
  on_ = on;
  return true;
}

void FullscreenSwitch::getWindowedSize(int& width, int& height) const {
  if (on_) {
    width = windowedWidth_;
    height = windowedHeight_;
  } else if (window_ != nullptr) {
    SDL_GetWindowSize(window_, &width, &height);
  }
}

void FullscreenSwitch::setWindowedSize(int width, int height) {
  windowedWidth_ = width;
  windowedHeight_ = height;
}

bool FullscreenSwitch::cover() {
  SDL_Rect screen;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetDisplayBounds(display, &screen) != 0) {
    logWarning("DesktopPlatform: no fullscreen, the screen's size is unknown: %s", SDL_GetError());
    return false;
  }
  SDL_SetWindowBordered(window_, SDL_FALSE);
  SDL_SetWindowPosition(window_, screen.x, screen.y);
  SDL_SetWindowSize(window_, screen.w, screen.h);
  SDL_RaiseWindow(window_);
  covering_ = true;
  return true;
}

void FullscreenSwitch::uncover() {
  SDL_SetWindowBordered(window_, SDL_TRUE);
  SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
  SDL_SetWindowPosition(window_, windowedX_, windowedY_);
  covering_ = false;
}

}  // namespace engine
