#pragma once

#include <memory>
#include <string>

#include "engine/audio/EffectPlayer.h"

namespace engine {

// Hands every command to the player it wraps and writes one log line for
// each: "effect play FILE -> ID" (with "loop" after the file for a loop),
// "effect stop ID", "effect pause-all", "effect resume-all",
// "effect stop-all".
class TracingEffectPlayer : public EffectPlayer {
 public:
  explicit TracingEffectPlayer(std::unique_ptr<EffectPlayer> player);

  int play(const std::string& file, bool loop, float volume) override;
  void stop(int id) override;
  void pauseAll() override;
  void resumeAll() override;
  void stopAll() override;

 private:
  std::unique_ptr<EffectPlayer> player_;
};

}  // namespace engine
