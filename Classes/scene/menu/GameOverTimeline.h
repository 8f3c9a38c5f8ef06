#pragma once

#include <vector>

// What the game over screen shows after a run, and when: the metres and
// souls counting up, the new best, one bonus line per selected beast and
// finally the buttons. Worked out once from the run's figures, so the
// scene only turns it into actions. Times are seconds from the start of
// the show.
//
// The bonus lines together add exactly what the run paid on top of its
// souls: each line adds its own share rounded up, except that the lines
// never add more than the payout, and the last line brings the shown total
// to it. So the total on screen is the rise of the balance.
class GameOverTimeline {
 public:
  static constexpr float kCountSeconds = 1.0f;
  static constexpr int kCountSteps = 20;
  // The new-best mark: the high score grows after this, the mark after the next.
  static constexpr float kHighScoreDelay = 1.0f;
  static constexpr float kBestMarkDelay = 1.4f;
  static constexpr double kFirstBonusAt = 1.0;
  static constexpr double kFirstBonusAfterBest = 1.9;
  // From a line's appearance to the next line's.
  static constexpr double kBonusSpacing = 1.4;
  static constexpr float kMenuFadeSeconds = 1.5f;

  struct BonusLine {
    int soulBonus;  // percent
    int add;        // souls the line adds, as it reads ("+ add")
    double showAt;
    int shownSoulsAfter;
  };

  // `runSouls` is the run's soul sum, `distance` in model units (100 to the
  // metre), `highScore` the recorded best in metres (already updated by the
  // end of the run), `soulBonuses` those of the selected beasts in list order.
  GameOverTimeline(int runSouls, float distance, int highScore,
                   const std::vector<int>& soulBonuses);

  // What the end of the run credits: the souls raised by the summed bonus,
  // rounded up.
  static int creditedSouls(int runSouls, int soulBonusSum);
  // One beast's share of the bonus, rounded up.
  static int bonusShare(int runSouls, int soulBonus);

  int getMetres() const { return metres_; }
  int getRunSouls() const { return runSouls_; }
  bool isNewBest() const { return newBest_; }
  const std::vector<BonusLine>& getBonusLines() const { return lines_; }
  // The souls shown once every line has added its part.
  int getShownTotal() const { return shownTotal_; }
  double getMenuAt() const { return menuAt_; }

 private:
  int runSouls_ = 0;
  int metres_ = 0;
  bool newBest_ = false;
  std::vector<BonusLine> lines_;
  int shownTotal_ = 0;
  double menuAt_ = 0.0;
};
