#pragma once

#include "engine/audio/EffectPlayer.h"

namespace engine {

// Plays nothing, for silent runs.
class NullEffectPlayer : public EffectPlayer {
 public:
  int play(const std::string&, bool, float) override { return kInvalidId; }
  void stop(int) override {}
  void pauseAll() override {}
  void resumeAll() override {}
  void stopAll() override {}
};

}  // namespace engine
