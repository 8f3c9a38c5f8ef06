#pragma once

// A line over every scene while the player's progress cannot be saved, so
// a failing disk is not mistaken for a saved game; the next save that works
// takes it away. The progress and the leaderboard are saved apart, so the
// line stays while either of them last failed. A save found damaged at
// launch is said for a while too: the player would otherwise take the
// fresh game for lost progress and never look for the copy kept.
class SaveNotice {
 public:
  static constexpr const char* kText = "Your progress could not be saved";
  static constexpr const char* kKeptAsideText =
      "Your saved game was damaged; a copy is kept in the save folder";
  static constexpr float kKeptAsideSeconds = 8.0f;

  // Shows or hides the line after a save of the progress that failed or
  // worked.
  static void saved(bool ok);
  // The same for the leaderboard.
  static void leaderboardSaved(bool ok);
  // Says for kKeptAsideSeconds that a damaged save was kept aside; a save
  // that fails meanwhile is said instead, being the more urgent.
  static void keptAside();

 private:
  // Bits of what is being said, kept as the line's tag while it is shown.
  enum Shown { Progress = 1, Leaderboard = 2, KeptAside = 4 };
  static void report(int source, bool on);
};
