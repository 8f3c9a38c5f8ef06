#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/desktop/InputScript.h"

namespace engine {

// Turns an input script into what the desktop's own input path receives:
// SDL events made up as a mouse, a keyboard and a game controller would
// send them, and the stroke of a swipe. Each input is handed out once,
// before its frame runs.
class InputPlayback {
 public:
  struct Step {
    bool swipe = false;
    SwipeDirection direction = SwipeDirection::Up;
    SDL_Event event{};
  };

  explicit InputPlayback(const InputScript& script);

  // The inputs due before `frame` runs, in script order.
  std::vector<Step> take(uint64_t frame);
  bool isFinished() const { return steps_.empty(); }

 private:
  void add(uint64_t frame, const SDL_Event& event);
  void addMouse(uint64_t frame, Uint32 type, int x, int y);
  void addKey(uint64_t frame, Uint32 type, SDL_Keycode key);
  void addPadButton(uint64_t frame, Uint32 type, int button);
  void addAction(const InputAction& action);

  std::multimap<uint64_t, Step> steps_;
};

}  // namespace engine
