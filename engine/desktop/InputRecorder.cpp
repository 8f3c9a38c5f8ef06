/*
 * Sorts SDL events into script actions and appends each as one line of text. Keys, pad buttons,
 * wheel notches, swipes and quits are written as they arrive, but a left press is held in the
 * shared press state until its release decides between tap and drag. That line carries the frame
 * of the press, so it can follow lines with later frames. Until a file is open, writes are
 * dropped.
 */
#include "engine/desktop/InputRecorder.h"

#include <cstdlib>

namespace engine {

InputRecorder::~InputRecorder() {
  if (file_ != nullptr) {
    std::fclose(file_);
  }
}

bool InputRecorder::open(const std::string& path) {
  file_ = std::fopen(path.c_str(), "w");
  if (file_ == nullptr) {
    return false;
  }
  std::fputs("# kova-running input, played back with --input\n", file_);
  std::fflush(file_);
  return true;
}

void InputRecorder::write(const InputAction& action) {
  if (file_ == nullptr) {
    return;
  }
  std::fprintf(file_, "%s\n", InputScript::format(action).c_str());
  std::fflush(file_);
}

void InputRecorder::record(uint64_t frame, const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        pressed_ = true;
        moved_ = false;
        press_ = InputAction();
        press_.frame = frame;
        press_.x1 = event.button.x;
        press_.y1 = event.button.y;
      }
      break;
    case SDL_MOUSEMOTION:
      // Once set, this stays set: a pointer that leaves its start and comes back before the
      // release still makes a drag.
      moved_ = moved_ || (pressed_ && (event.motion.x != press_.x1 || event.motion.y != press_.y1));
      break;
    case SDL_MOUSEBUTTONUP:
      if (pressed_ && event.button.button == SDL_BUTTON_LEFT) {
        release(frame, event.button.x, event.button.y);
      }
      break;
    case SDL_MOUSEWHEEL:
      recordWheel(frame, event);
      break;
    case SDL_KEYDOWN: {
      const std::string name = InputScript::nameForSdlKey(event.key.keysym.sym);
      // A held key's repeats are dropped, because one script line already stands for a whole press
      // and release.
      if (event.key.repeat == 0 && !name.empty()) {
        InputAction key;
        key.frame = frame;
        key.kind = InputAction::Kind::Key;
        key.key = name;
        write(key);
      }
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN: {
      const std::string name = InputScript::nameForPadButton(event.cbutton.button);
      if (!name.empty()) {
        InputAction pad;
        pad.frame = frame;
        pad.kind = InputAction::Kind::Pad;
        pad.key = name;
        write(pad);
      }
      break;
    }
    case SDL_QUIT: {
      // Closed before `frame` was played, so after the one before it; a
      // close before the first frame is written as after it, the earliest
      // a script can say.
      InputAction quit;
      // Frame 5 gives 4; frames 0 and 1 both give 1, so the unsigned subtraction cannot wrap.
      quit.frame = frame > 1 ? frame - 1 : 1;
      quit.kind = InputAction::Kind::Quit;
      write(quit);
      break;
    }
    default:
      break;
  }
}

void InputRecorder::release(uint64_t frame, int x, int y) {
  pressed_ = false;
  // The release point is compared too, in case no motion event reported the last move.
  moved_ = moved_ || x != press_.x1 || y != press_.y1;
  const uint64_t held = frame - press_.frame;
  // Pressed at 10 and released at 11 is a tap; released at 14 on the same spot is a drag of 4
  // steps with equal ends, which keeps the length of the hold.
  if (!moved_ && held <= 1) {
    press_.kind = InputAction::Kind::Tap;
  } else {
    press_.kind = InputAction::Kind::Drag;
    press_.x2 = x;
    press_.y2 = y;
    // A press moved and released within one frame has held 0, but a drag takes at least 1 step.
    press_.steps = static_cast<int>(held == 0 ? 1 : held);
  }
  write(press_);
}

void InputRecorder::recordWheel(uint64_t frame, const SDL_Event& event) {
  int notches = event.wheel.y;
  if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
    notches = -notches;
  }
  // A script turns the wheel a whole notch at a time; the fractions a
  // touchpad reports are not kept.
  InputAction wheel;
  wheel.frame = frame;
  wheel.kind = InputAction::Kind::Wheel;
  wheel.x1 = event.wheel.mouseX;
  wheel.y1 = event.wheel.mouseY;
  wheel.direction = notches > 0 ? SwipeDirection::Up : SwipeDirection::Down;
  // -3 notches write three down lines; 0, as from a sideways scroll, writes none.
  for (int i = 0; i < std::abs(notches); ++i) {
    write(wheel);
  }
}

void InputRecorder::recordSwipe(uint64_t frame, SwipeDirection direction) {
  InputAction swipe;
  swipe.frame = frame;
  swipe.kind = InputAction::Kind::Swipe;
  swipe.direction = direction;
  write(swipe);
}

}  // namespace engine
