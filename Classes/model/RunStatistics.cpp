/*
 * Adds up the distance of a run, in total and per form, and places metres on a scale of
 * milestones. The run's own milestone is handed in through changeMilestone, while the best run's
 * is worked out from its metres.
 */
#include "model/RunStatistics.h"

#include "world/Player.h"

void RunStatistics::reset() {
  *this = RunStatistics();
}

void RunStatistics::add(float distance, int form) {
  // A form of 0 reaches the default case below, so its distance counts in the total only.
  distance_ += distance;
  switch (form) {
    case PlayerType::Wings:
      wingsDistance_ += distance;
      break;
    case PlayerType::Power:
      powerDistance_ += distance;
      break;
    case PlayerType::Tiny:
      tinyDistance_ += distance;
      break;
    default:
      break;
  }
}

float RunStatistics::getFormDistance(int form) const {
  switch (form) {
    case PlayerType::Wings:
      return wingsDistance_;
    case PlayerType::Power:
      return powerDistance_;
    case PlayerType::Tiny:
      return tinyDistance_;
    default:
      return 0.0f;
  }
}

bool RunStatistics::changeMilestone(int milestone) {
  if (milestone == milestone_) {
    return false;
  }
  milestone_ = milestone;
  return true;
}

void RunStatistics::setHighScore(int metres) {
  highScoreMilestone_ = milestoneOf(static_cast<float>(metres));
}

int RunStatistics::milestoneOf(float metres) {
  // Highest first, because the first match is returned: 2500 metres gives 2000, and 499 gives 0.
  static const int kMilestones[] = {4000, 3000, 2000, 1000, 500};
  for (int milestone : kMilestones) {
    if (metres >= static_cast<float>(milestone)) {
      return milestone;
    }
  }
  return 0;
}
