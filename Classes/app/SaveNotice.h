#pragma once

// A line over every scene while the player's progress cannot be saved, so
// a failing disk is not mistaken for a saved game; the next save that works
// takes it away.
class SaveNotice {
 public:
  static constexpr const char* kText = "Your progress could not be saved";

  // Shows or hides the line after a save that failed or worked.
  static void saved(bool ok);
};
