#pragma once

#include "engine/input/KeyCode.h"

namespace engine {

// What a key asks of the scene on stage, whichever key or pad button it
// came from: the shortcuts that buttons and scenes answer to, and the
// moves and the press of the keyboard's highlight.
enum class KeyCommand {
  None,
  Back,
  Pause,
  Mute,
  FocusUp,
  FocusDown,
  FocusLeft,
  FocusRight,
  FocusNext,
  Press,
};

class KeyCommands {
 public:
  // With `arrowsMoveFocus` false the arrows ask nothing of the scene and
  // only swipe (a run, where they change the beast's form).
  static KeyCommand forKey(KeyCode key, bool arrowsMoveFocus);
  static bool isFocusMove(KeyCommand command);
};

}  // namespace engine
