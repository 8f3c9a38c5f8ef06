/*
 * Expands a script's high-level actions into timed SDL events and direct swipes, all at
 * construction. Each action becomes one or more steps filed in steps_ under the frame they come
 * before. DesktopPlatform then calls take with the number of the coming frame and sends the events
 * down the same path as real input. Since take removes what it returns, frames are meant to be
 * asked for in rising order.
 */
#include "engine/desktop/InputPlayback.h"

namespace engine {

InputPlayback::InputPlayback(const InputScript& script) {
  for (const InputAction& action : script.getActions()) {
    addAction(action);
  }
}

void InputPlayback::addAction(const InputAction& action) {
  const uint64_t frame = action.frame;
  switch (action.kind) {
    case InputAction::Kind::Tap:
      // The release comes a frame after the press, so the game plays one frame with the button
      // held.
      addMouse(frame, SDL_MOUSEBUTTONDOWN, action.x1, action.y1);
      addMouse(frame + 1, SDL_MOUSEBUTTONUP, action.x1, action.y1);
      break;
    case InputAction::Kind::Drag:
      addMouse(frame, SDL_MOUSEBUTTONDOWN, action.x1, action.y1);
      for (int k = 1; k <= action.steps; ++k) {
        // Offsets are truncated toward zero: from x1 = 100 to x2 = 0 in 3 steps, the first move
        // lands on 100 - 33 = 67. The last has t = 1 and lands on the end point, in the frame of
        // the release. With zero steps the loop, and so the division, is skipped.
        const float t = static_cast<float>(k) / static_cast<float>(action.steps);
        addMouse(frame + k, SDL_MOUSEMOTION,
                 action.x1 + static_cast<int>(static_cast<float>(action.x2 - action.x1) * t),
                 action.y1 + static_cast<int>(static_cast<float>(action.y2 - action.y1) * t));
      }
      addMouse(frame + action.steps, SDL_MOUSEBUTTONUP, action.x2, action.y2);
      break;
    case InputAction::Kind::Swipe: {
      Step step;
      // A swipe carries no SDL event; the flag makes the platform dispatch the direction itself.
      step.swipe = true;
      step.direction = action.direction;
      steps_.emplace(frame, step);
      break;
    }
    case InputAction::Kind::Wheel: {
      SDL_Event event{};
      event.type = SDL_MOUSEWHEEL;
      event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
      // Any direction other than Up turns the wheel down.
      event.wheel.y = action.direction == SwipeDirection::Up ? 1 : -1;
      event.wheel.preciseY = static_cast<float>(event.wheel.y);
      event.wheel.mouseX = action.x1;
      event.wheel.mouseY = action.y1;
      add(frame, event);
      break;
    }
    case InputAction::Kind::Key: {
      int32_t key = SDLK_UNKNOWN;
      InputScript::sdlKeyForName(action.key, key);
      addKey(frame, SDL_KEYDOWN, key);
      addKey(frame, SDL_KEYUP, key);
      break;
    }
    case InputAction::Kind::Pad: {
      int button = SDL_CONTROLLER_BUTTON_INVALID;
      InputScript::padButtonForName(action.key, button);
      addPadButton(frame, SDL_CONTROLLERBUTTONDOWN, button);
      addPadButton(frame, SDL_CONTROLLERBUTTONUP, button);
      break;
    }
    case InputAction::Kind::Quit: {
      // "N quit" plays frame N, then closes: the close comes before the next.
      SDL_Event event{};
      event.type = SDL_QUIT;
      add(frame + 1, event);
      break;
    }
  }
}

void InputPlayback::add(uint64_t frame, const SDL_Event& event) {
  Step step;
  step.event = event;
  steps_.emplace(frame, step);
}

void InputPlayback::addMouse(uint64_t frame, Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  // SDL_Event is a union, so only the member that matches the type may be filled.
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = SDL_BUTTON_LMASK;
  } else {
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
  }
  add(frame, event);
}

void InputPlayback::addKey(uint64_t frame, Uint32 type, SDL_Keycode key) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  add(frame, event);
}

void InputPlayback::addPadButton(uint64_t frame, Uint32 type, int button) {
  SDL_Event event{};
  event.type = type;
  event.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.cbutton.button = static_cast<Uint8>(button);
  add(frame, event);
}

std::vector<InputPlayback::Step> InputPlayback::take(uint64_t frame) {
  std::vector<Step> due;
  // Takes steps of earlier frames too, so a skipped frame number delays its input instead of
  // losing it.
  auto end = steps_.upper_bound(frame);
  for (auto it = steps_.begin(); it != end; ++it) {
    due.push_back(it->second);
  }
  steps_.erase(steps_.begin(), end);
  return due;
}

}  // namespace engine
