#pragma once

namespace engine {

// The keys the engine passes on to the program. Pad buttons arrive as the
// key that does the same job (the direction pad as the arrows, start as
// pause, the back button as back).
enum class KeyCode {
  Unknown,
  Up,
  Down,
  Left,
  Right,
  W,
  A,
  S,
  D,
  Space,
  Enter,
  Escape,
  Back,
  Pause,
  M,
  Tab,
  F11,
};

}  // namespace engine
