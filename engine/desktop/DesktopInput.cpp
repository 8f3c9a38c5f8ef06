/*
 * Turns SDL events into the engine's touches, key presses, swipes and wheel turns, and hands them
 * to the director's event dispatcher. handleEvent sorts events by type; mouse, wheel and finger
 * positions then pass through toDesign, while keyboard keys and controller buttons meet in
 * handleKeyDown, which may add a swipe to the key press. State kept between events pairs them up:
 * whether the mouse button is down, which touch id each finger holds, which stick axes are engaged
 * and which controllers are open.
 */
#include "engine/desktop/DesktopInput.h"

#include <SDL.h>

#include "engine/core/Director.h"
#include "engine/core/Letterbox.h"
#include "engine/input/SwipeGesture.h"

namespace engine {

namespace {

// Finger ids start at 1, so a mouse touch and a finger touch can be in progress together without
// sharing an id.
constexpr int kMouseTouchId = 0;
// Stick positions, out of 32767, that engage and release a stick swipe.
constexpr int kStickEngage = 24000;
constexpr int kStickRelease = 8000;

// Looked up on each call rather than stored, because destroyInstance frees the dispatcher along
// with its director.
EventDispatcher& dispatcher() {
  return Director::getInstance()->getEventDispatcher();
}

}  // namespace

DesktopInput::DesktopInput(SDL_Window* window) : window_(window) {}

DesktopInput::~DesktopInput() {
  for (auto& entry : controllers_) {
    SDL_GameControllerClose(entry.second);
  }
}

// Takes SDL key codes, which follow the keyboard layout, not the physical key positions. Keys
// without a case give Unknown, which the callers drop.
KeyCode DesktopInput::keyForSdlKey(int32_t sdlKey) {
  switch (sdlKey) {
    case SDLK_UP:
      return KeyCode::Up;
    case SDLK_DOWN:
      return KeyCode::Down;
    case SDLK_LEFT:
      return KeyCode::Left;
    case SDLK_RIGHT:
      return KeyCode::Right;
    case SDLK_w:
      return KeyCode::W;
    case SDLK_a:
      return KeyCode::A;
    case SDLK_s:
      return KeyCode::S;
    case SDLK_d:
      return KeyCode::D;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Enter;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_AC_BACK:
    case SDLK_BACKSPACE:
      return KeyCode::Back;
    case SDLK_p:
    case SDLK_PAUSE:
      return KeyCode::Pause;
    case SDLK_m:
      return KeyCode::M;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_F11:
      return KeyCode::F11;
    default:
      return KeyCode::Unknown;
  }
}

// Buttons become keys, so the pad needs no handling of its own in the dispatcher: Start acts as
// Pause, B as Back and A as Enter.
KeyCode DesktopInput::keyForControllerButton(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return KeyCode::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return KeyCode::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return KeyCode::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return KeyCode::Right;
    case SDL_CONTROLLER_BUTTON_START:
      return KeyCode::Pause;
    case SDL_CONTROLLER_BUTTON_BACK:
    case SDL_CONTROLLER_BUTTON_B:
      return KeyCode::Back;
    case SDL_CONTROLLER_BUTTON_A:
      return KeyCode::Enter;
    default:
      return KeyCode::Unknown;
  }
}

// Window point to design point, in three steps: take off the letterbox bars, flip y to grow
// upwards, divide by the scale. With a 720x1280 frame in a 1440x1280 window the bars are 360 wide,
// so (460, 280) is pixel (100, 280); at scale 2 that gives (50, 500). Points on the bars are not
// clamped and land outside the picture. Without a display the point comes back unchanged.
PointF DesktopInput::toDesign(float windowX, float windowY) const {
  const Display* display = Director::getInstance()->getDisplay();
  if (display == nullptr) {
    return PointF(windowX, windowY);
  }
  const SizeF frame = display->getFrameSize();
  PointF pixel(windowX, windowY);
  if (window_ != nullptr) {
    int width = 0;
    int height = 0;
    // Asked on every call, so a resized window needs no notice here. This size is in the same
    // units as SDL's mouse positions, which may differ from drawable pixels.
    SDL_GetWindowSize(window_, &width, &height);
    pixel = Letterbox(frame, SizeF(static_cast<float>(width), static_cast<float>(height)))
                .toPicture(pixel);
  }
  const float scale = display->getScale();
  return PointF(pixel.x / scale, (frame.height - pixel.y) / scale);
}

PointF DesktopInput::fingerToDesign(float x, float y) const {
  // Fingers come as fractions of the window.
  SizeF window;
  if (window_ != nullptr) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    window = SizeF(static_cast<float>(width), static_cast<float>(height));
  } else if (const Display* display = Director::getInstance()->getDisplay()) {
    window = display->getFrameSize();
  }
  return toDesign(x * window.width, y * window.height);
}

// Gives a finger the same small id from its first event until handleFinger erases it on release.
// Numbering restarts only when no finger is left, so an id still in use is never given out twice:
// fingers A and B get 1 and 2; if A lifts, C gets 3; once all have lifted, the next gets 1 again.
int DesktopInput::touchIdForFinger(int64_t finger) {
  auto found = fingerTouchIds_.find(finger);
  if (found != fingerTouchIds_.end()) {
    return found->second;
  }
  if (fingerTouchIds_.empty()) {
    nextFingerTouchId_ = 1;
  }
  const int id = nextFingerTouchId_++;
  fingerTouchIds_.emplace(finger, id);
  return id;
}

// Listeners hear the key before the swipe it stands for. The swipe is a complete stroke, so
// releasing the key has nothing to finish.
void DesktopInput::handleKeyDown(KeyCode key) {
  if (key == KeyCode::Unknown) {
    return;
  }
  dispatcher().dispatchKeyPressed(key);
  SwipeDirection direction;
  if (SwipeGesture::directionForKey(key, direction)) {
    dispatcher().dispatchSwipe(direction);
  }
}

void DesktopInput::handleController(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    // For an added device `which` is a device index, but for a removed one it is an instance id.
    // The map is therefore keyed by the instance id, fetched here from the opened controller.
    if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
      const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
      controllers_.emplace(id, controller);
    }
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    auto found = controllers_.find(event.cdevice.which);
    if (found != controllers_.end()) {
      SDL_GameControllerClose(found->second);
      controllers_.erase(found);
    }
  } else if (event.type == SDL_CONTROLLERAXISMOTION) {
    handleStick(event.caxis.axis, event.caxis.value);
  } else if (event.type == SDL_CONTROLLERBUTTONDOWN) {
    handleKeyDown(keyForControllerButton(event.cbutton.button));
  } else {
    // Only button releases reach this branch, since handleEvent passes no other controller events.
    const KeyCode key = keyForControllerButton(event.cbutton.button);
    if (key != KeyCode::Unknown) {
      dispatcher().dispatchKeyReleased(key);
    }
  }
}

void DesktopInput::handleMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    // Motion without the left button held is no touch, so hovering is dropped.
    if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID) {
      dispatcher().dispatchTouchMoved(kMouseTouchId, toDesign(static_cast<float>(event.motion.x),
                                                              static_cast<float>(event.motion.y)));
    }
    return;
  }
  // Fingers arrive on their own; SDL's mouse copies of them are skipped.
  if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) {
    return;
  }
  const PointF at =
      toDesign(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
  mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
  if (mouseDown_) {
    dispatcher().dispatchTouchBegan(kMouseTouchId, at);
  } else {
    dispatcher().dispatchTouchEnded(kMouseTouchId, at);
  }
}

void DesktopInput::handleWheel(const SDL_Event& event) {
  // Touchpads report fractions of a notch; older mice only whole notches.
  float amount =
      event.wheel.preciseY != 0.0f ? event.wheel.preciseY : static_cast<float>(event.wheel.y);
  // SDL reports reversed values when the system flips scrolling; negating them gives the same sign
  // for the same wheel turn.
  if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
    amount = -amount;
  }
  // A purely sideways scroll has no vertical amount and ends here.
  if (amount == 0.0f || event.wheel.which == SDL_TOUCH_MOUSEID) {
    return;
  }
  dispatcher().dispatchMouseScroll(
      toDesign(static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY)),
      amount);
}

void DesktopInput::handleFinger(const SDL_Event& event) {
  const int id = touchIdForFinger(event.tfinger.fingerId);
  const PointF at = fingerToDesign(event.tfinger.x, event.tfinger.y);
  if (event.type == SDL_FINGERDOWN) {
    dispatcher().dispatchTouchBegan(id, at);
  } else if (event.type == SDL_FINGERMOTION) {
    dispatcher().dispatchTouchMoved(id, at);
  } else {
    dispatcher().dispatchTouchEnded(id, at);
    // Erased after the dispatch, so the end carries the id the touch began with and SDL may reuse
    // the finger id for a new touch.
    fingerTouchIds_.erase(event.tfinger.fingerId);
  }
}

// Makes one swipe per push of the left stick, each axis on its own. The gap between the two
// thresholds stops a trembling stick from repeating: 10000 does nothing, 25000 swipes, 12000 stays
// engaged, 5000 releases, and the next 25000 swipes again.
void DesktopInput::handleStick(int axis, int value) {
  if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) {
    return;
  }
  bool& engaged = stickEngaged_[axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1];
  if (engaged) {
    engaged = value <= -kStickRelease || value >= kStickRelease;
    return;
  }
  if (value > -kStickEngage && value < kStickEngage) {
    return;
  }
  engaged = true;
  // The stick's y grows downwards.
  const bool negative = value < 0;
  const SwipeDirection direction = axis == SDL_CONTROLLER_AXIS_LEFTX
                                       ? (negative ? SwipeDirection::Left : SwipeDirection::Right)
                                       : (negative ? SwipeDirection::Up : SwipeDirection::Down);
  dispatcher().dispatchSwipe(direction);
}

// True means the event type belongs to input, even if nothing was dispatched for it, as with a key
// that has no mapping.
bool DesktopInput::handleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      handleMouse(event);
      return true;
    case SDL_MOUSEWHEEL:
      handleWheel(event);
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      handleFinger(event);
      return true;
    case SDL_KEYDOWN:
      // Repeats of a held key are dropped, so holding an arrow gives one press and at most one
      // swipe.
      if (event.key.repeat == 0) {
        handleKeyDown(keyForSdlKey(event.key.keysym.sym));
      }
      return true;
    case SDL_KEYUP:
      if (keyForSdlKey(event.key.keysym.sym) != KeyCode::Unknown) {
        dispatcher().dispatchKeyReleased(keyForSdlKey(event.key.keysym.sym));
      }
      return true;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      handleController(event);
      return true;
    default:
      return false;
  }
}

}  // namespace engine
