#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/desktop/InputScript.h"

namespace engine {

// Writes the input a player gives as an input script, so that a session can
// be played again with the same seed. A press and release without a move
// one frame apart is a tap, any other press a drag from where it started to
// where it ended; presses of the keys and pad buttons scripts know, and the
// closing of the window, are written as they come. Each line is flushed as written.
class InputRecorder {
 public:
  InputRecorder() = default;
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // False when the file cannot be written.
  bool open(const std::string& path);
  bool isOpen() const { return file_ != nullptr; }
  // `frame` is the frame the event comes before.
  void record(uint64_t frame, const SDL_Event& event);
  void recordSwipe(uint64_t frame, SwipeDirection direction);

 private:
  void write(const InputAction& action);
  void release(uint64_t frame, int x, int y);
  void recordWheel(uint64_t frame, const SDL_Event& event);

  std::FILE* file_ = nullptr;
  bool pressed_ = false;
  bool moved_ = false;
  InputAction press_;
};

}  // namespace engine
