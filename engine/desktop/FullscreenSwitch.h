#pragma once

struct SDL_Window;

namespace engine {

// Switches a window between its own size and the whole screen, and
// remembers the size and place it had so that switching back restores
// them. Under a window manager, SDL's desktop fullscreen asks the manager
// to do it. An X server with no manager that honours that request leaves
// the window as it was while SDL takes it for the screen's size, so the
// frame would be drawn for a screen the window does not cover: there the
// switch covers the screen with the window itself, borderless, and every
// size the window then reports is one it really has.
class FullscreenSwitch {
 public:
  explicit FullscreenSwitch(SDL_Window* window);

  bool isOn() const { return on_; }
  // False when the window could not change; it is then as it was.
  bool set(bool on);
  // The window's size when not fullscreen: its size now, or the size it
  // had when it went fullscreen.
  void getWindowedSize(int& width, int& height) const;
  // While fullscreen, the size the window gets back when it leaves.
  void setWindowedSize(int width, int height);

 private:
  bool cover();
  void uncover();

  SDL_Window* window_;
  bool on_ = false;
  // The screen is covered by the window itself, not by SDL's fullscreen.
  bool covering_ = false;
  int windowedX_ = 0;
  int windowedY_ = 0;
  int windowedWidth_ = 0;
  int windowedHeight_ = 0;
};

}  // namespace engine
