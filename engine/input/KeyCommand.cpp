/*
 * Maps keys to commands in two passes: first the keys whose meaning is fixed, then the arrows,
 * which count only if the caller lets them move the focus.
 */
#include "engine/input/KeyCommand.h"

namespace engine {

KeyCommand KeyCommands::forKey(KeyCode key, bool arrowsMoveFocus) {
  switch (key) {
    case KeyCode::Escape:
    case KeyCode::Back:
      return KeyCommand::Back;
    case KeyCode::Pause:
      return KeyCommand::Pause;
    case KeyCode::M:
      return KeyCommand::Mute;
    case KeyCode::Tab:
      return KeyCommand::FocusNext;
    case KeyCode::Enter:
    case KeyCode::Space:
      return KeyCommand::Press;
    default:
      break;
  }
  // With the flag false, Up gives None while Tab still gives FocusNext; W, A, S and D give None
  // either way.
  if (!arrowsMoveFocus) {
    return KeyCommand::None;
  }
  switch (key) {
    case KeyCode::Up:
      return KeyCommand::FocusUp;
    case KeyCode::Down:
      return KeyCommand::FocusDown;
    case KeyCode::Left:
      return KeyCommand::FocusLeft;
    case KeyCode::Right:
      return KeyCommand::FocusRight;
    default:
      return KeyCommand::None;
  }
}

// Tab's FocusNext counts as a move, Press does not.
bool KeyCommands::isFocusMove(KeyCommand command) {
  return command == KeyCommand::FocusUp || command == KeyCommand::FocusDown ||
         command == KeyCommand::FocusLeft || command == KeyCommand::FocusRight ||
         command == KeyCommand::FocusNext;
}

}  // namespace engine
