#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/SwipeGesture.h"

namespace engine {

// One line of an input script.
struct InputAction {
  enum class Kind { Tap, Drag, Swipe, Wheel, Key, Pad, Quit };

  // Frames count from 1, the first frame after the launch.
  uint64_t frame = 0;
  Kind kind = Kind::Tap;
  // Window pixels from the top-left: the tap or the wheel's pointer, or
  // where a drag starts and where it ends.
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  // The frames a drag takes, at least 1.
  int steps = 0;
  // A swipe's stroke, or which way the wheel turns (up or down).
  SwipeDirection direction = SwipeDirection::Up;
  // A key's or a pad button's name as scripts write it ("escape", "f11",
  // "a").
  std::string key;
};

// Scripted input for the desktop program, one action a line; "#" starts a
// comment and blank lines are ignored:
//   FRAME tap X Y                  press at FRAME, release at the next frame
//   FRAME drag X1 Y1 X2 Y2 N       press, move over N frames, release
//   FRAME swipe up|down|left|right the stroke the arrow keys make
//   FRAME wheel X Y up|down        one notch of the mouse wheel, the pointer
//                                  at X Y
//   FRAME key NAME                 press and release a key (see keyNames)
//   FRAME pad NAME                 press and release a game controller's
//                                  button (see padButtonNames)
//   FRAME quit                     as if the window were closed after
//                                  FRAME
class InputScript {
 public:
  // False with `error` set to "FILE:LINE: message" for the first bad line;
  // `fileName` is only used in that message.
  static bool parse(const std::string& text, const std::string& fileName, InputScript& script,
                    std::string& error);
  // Reads and parses a file; "FILE: cannot be read" when it cannot be read.
  static bool load(const std::string& path, InputScript& script, std::string& error);
  // The line that plays `action` again.
  static std::string format(const InputAction& action);
  // The keys a script may press.
  static std::vector<std::string> keyNames();
  // The SDL key of a script's key name; false for a name scripts do not use.
  static bool sdlKeyForName(const std::string& name, int32_t& key);
  // The script's name of an SDL key; empty for a key scripts cannot press.
  static std::string nameForSdlKey(int32_t key);
  // The same for the buttons of a game controller (SDL_GameControllerButton).
  static std::vector<std::string> padButtonNames();
  static bool padButtonForName(const std::string& name, int& button);
  static std::string nameForPadButton(int button);

  // In the order of the file.
  const std::vector<InputAction>& getActions() const { return actions_; }

 private:
  std::vector<InputAction> actions_;
};

}  // namespace engine
