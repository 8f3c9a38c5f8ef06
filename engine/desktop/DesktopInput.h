#pragma once

#include <cstdint>
#include <map>

#include "engine/base/PointF.h"
#include "engine/input/KeyCode.h"

struct SDL_Window;
typedef struct _SDL_GameController SDL_GameController;
union SDL_Event;

namespace engine {

// Turns the desktop's input into the engine's: the mouse's left button and
// every finger become touches in design coordinates (through the window's
// letterboxing), keys and game-controller buttons become key events, and
// the arrows, W A S D, the direction pad and a flick of the left stick
// also make swipes; the mouse wheel turns over the pointer's place.
// Controllers are opened as they are plugged in.
class DesktopInput {
 public:
  // Without a window, positions are taken as pixels of the frame.
  explicit DesktopInput(SDL_Window* window);
  ~DesktopInput();
  DesktopInput(const DesktopInput&) = delete;
  DesktopInput& operator=(const DesktopInput&) = delete;

  // False when the event is no input.
  bool handleEvent(const SDL_Event& event);
  static KeyCode keyForSdlKey(int32_t sdlKey);
  static KeyCode keyForControllerButton(int button);

 private:
  void handleKeyDown(KeyCode key);
  void handleMouse(const SDL_Event& event);
  void handleWheel(const SDL_Event& event);
  void handleFinger(const SDL_Event& event);
  void handleController(const SDL_Event& event);
  // A stick swipes once when pushed far along an axis, and again only after
  // it came back near the middle.
  void handleStick(int axis, int value);
  // A window point (points, y down) in design space.
  PointF toDesign(float windowX, float windowY) const;
  PointF fingerToDesign(float x, float y) const;
  int touchIdForFinger(int64_t finger);

  SDL_Window* window_;
  std::map<int32_t, SDL_GameController*> controllers_;
  std::map<int64_t, int> fingerTouchIds_;
  int nextFingerTouchId_ = 1;
  bool mouseDown_ = false;
  bool stickEngaged_[2] = {false, false};
};

}  // namespace engine
