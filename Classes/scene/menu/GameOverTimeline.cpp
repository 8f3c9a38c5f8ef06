/*
 * Does the arithmetic once, in the constructor: the credited total less the run's souls gives a
 * payout, which the loop splits over the lines while a running clock gives their start times.
 */
#include "scene/menu/GameOverTimeline.h"

#include <algorithm>
#include <cmath>
#include <numeric>

int GameOverTimeline::creditedSouls(int runSouls, int soulBonusSum) {
  // The same single-precision sum as the end of the run, so that the two
  // agree to the soul.
  return static_cast<int>(
      std::ceil(static_cast<float>(runSouls) * (static_cast<float>(soulBonusSum) / 100.0f + 1.0f)));
}

int GameOverTimeline::bonusShare(int runSouls, int soulBonus) {
  return static_cast<int>(
      std::ceil(static_cast<float>(soulBonus) * static_cast<float>(runSouls) / 100.0f));
}

GameOverTimeline::GameOverTimeline(int runSouls, float distance, int highScore,
                                   const std::vector<int>& soulBonuses)
    : runSouls_(runSouls), metres_(static_cast<int>(distance / 100.0f)) {
  // The recorded best already includes this run, so a new best shows up as equality; matching an
  // older best counts too.
  newBest_ = metres_ >= highScore;
  const int bonusSum = std::accumulate(soulBonuses.begin(), soulBonuses.end(), 0);
  const int payout = std::max(0, creditedSouls(runSouls, bonusSum) - runSouls);
  double at = newBest_ ? kFirstBonusAfterBest : kFirstBonusAt;
  int shown = runSouls;
  int added = 0;
  for (size_t i = 0; i < soulBonuses.size(); ++i) {
    const bool last = i + 1 == soulBonuses.size();
    const int left = payout - added;
    // For 101 souls and bonuses 10 and 10 the payout is 122 - 101 = 21, so the lines add 11 and
    // then the remaining 10.
    const int add = last ? left : std::clamp(bonusShare(runSouls, soulBonuses[i]), 0, left);
    added += add;
    shown += add;
    lines_.push_back({soulBonuses[i], add, at, shown});
    at += kBonusSpacing;
  }
  shownTotal_ = shown;
  menuAt_ = at;
}
