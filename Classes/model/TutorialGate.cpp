#include "model/TutorialGate.h"

#include <algorithm>

void TutorialGate::reset() {
  *this = TutorialGate();
}

bool TutorialGate::canPrompt(int tag) const {
  return std::find(promptedTags_.begin(), promptedTags_.end(), tag) == promptedTags_.end();
}

void TutorialGate::count(int tag) {
  promptedTags_.push_back(tag);
  ++count_;
}

int TutorialGate::countObstacle(int tag) {
  count(tag);
  // The fourth prompt asks for wings whatever raised it: showing the power
  // swipe again would hold a player who does as told on a terrain wall.
  static const int kTaught[kPrompts] = {PlayerType::Wings, PlayerType::Tiny, PlayerType::Power,
                                        PlayerType::Wings};
  if (count_ > kPrompts) {
    return 0;
  }
  form_ = kTaught[count_ - 1];
  return form_;
}

int TutorialGate::countTerrain(int tag) {
  count(tag);
  if (count_ != kPrompts) {
    return 0;
  }
  form_ = PlayerType::Wings;
  return form_;
}
