#pragma once

// A line over every scene while the player's progress cannot be saved, so
// a failing disk is not mistaken for a saved game; the next save that works
// takes it away. The progress and the leaderboard are saved apart, so the
// line stays while either of them last failed.
class SaveNotice {
 public:
  static constexpr const char* kText = "Your progress could not be saved";

  // Shows or hides the line after a save of the progress that failed or
  // worked.
  static void saved(bool ok);
  // The same for the leaderboard.
  static void leaderboardSaved(bool ok);

 private:
  // Bits of what last failed, kept as the line's tag while it is shown.
  enum Failed { Progress = 1, Leaderboard = 2 };
  static void report(int source, bool ok);
};
