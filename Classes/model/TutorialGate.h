#pragma once

#include <vector>

#include "world/Player.h"

// The tutorial's prompts: the first run of a new player stops at each of
// the first obstacles and at the first terrain edge, and shows the form
// that passes it. The gate counts the prompts, knows the form the current
// one awaits, and lets every object raise one prompt at most, however long
// it stays in the world.
class TutorialGate {
 public:
  // Wings, tiny, power, then wings again over the terrain.
  static constexpr int kPrompts = 4;

  void reset();
  // True when the object with this tag has not raised a prompt yet.
  bool canPrompt(int tag) const;
  // An obstacle reached the prompt line: the first four teach wings, tiny,
  // power and wings. Returns the form this prompt unlocks, or 0 past the
  // fourth, whose prompt shows the last form again.
  int countObstacle(int tag);
  // A terrain edge reached the prompt line: the fourth prompt teaches wings
  // again. Returns the form it unlocks, or 0 when it raises no prompt.
  int countTerrain(int tag);
  // The swipe the current prompt waits for.
  bool isAwaited(int form) const { return count_ >= 1 && form == form_; }

  // Every prompt has been raised: the player has seen the whole tutorial.
  bool isComplete() const { return count_ >= kPrompts; }
  int getCount() const { return count_; }
  int getForm() const { return form_; }

 private:
  void count(int tag);

  int count_ = 0;
  int form_ = PlayerType::Power;
  std::vector<int> promptedTags_;
};
