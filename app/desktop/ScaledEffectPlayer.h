#pragma once

#include <memory>
#include <string>

#include "engine/audio/EffectPlayer.h"

// Plays every effect through the player it wraps at the volume the game
// asks for times the player's effects setting. Effects already playing
// keep the volume they started with.
class ScaledEffectPlayer : public engine::EffectPlayer {
 public:
  explicit ScaledEffectPlayer(std::unique_ptr<engine::EffectPlayer> player)
      : player_(std::move(player)) {}

  // 0 to 1, for the effects played from now on.
  void setScale(float scale) { scale_ = scale; }

  int play(const std::string& file, bool loop, float volume) override {
    return player_->play(file, loop, volume * scale_);
  }
  void stop(int id) override { player_->stop(id); }
  void pauseAll() override { player_->pauseAll(); }
  void resumeAll() override { player_->resumeAll(); }
  void stopAll() override { player_->stopAll(); }

 private:
  std::unique_ptr<engine::EffectPlayer> player_;
  float scale_ = 1.0f;
};
