#pragma once

#include <memory>
#include <string>

#include "engine/audio/MusicPlayer.h"

// Plays through the player it wraps at the volumes the game asks for times
// the player's own settings: the game's switches set full or no volume,
// the settings say how loud full is. What the game reads back is what it
// asked for.
class ScaledMusicPlayer : public engine::MusicPlayer {
 public:
  explicit ScaledMusicPlayer(std::unique_ptr<engine::MusicPlayer> player);

  // 0 to 1; heard at once on the track that plays.
  void setScales(float music, float effects);

  void preloadMusic(const std::string& file) override { player_->preloadMusic(file); }
  void playMusic(const std::string& file, bool loop) override { player_->playMusic(file, loop); }
  void stopMusic() override { player_->stopMusic(); }
  void pauseMusic() override { player_->pauseMusic(); }
  void resumeMusic() override { player_->resumeMusic(); }
  bool isMusicPlaying() const override { return player_->isMusicPlaying(); }
  void setMusicVolume(float volume) override;
  float getMusicVolume() const override { return musicVolume_; }
  void setEffectsVolume(float volume) override;
  float getEffectsVolume() const override { return effectsVolume_; }
  void pauseAllEffects() override { player_->pauseAllEffects(); }
  void resumeAllEffects() override { player_->resumeAllEffects(); }

 private:
  std::unique_ptr<engine::MusicPlayer> player_;
  float musicScale_ = 1.0f;
  float effectsScale_ = 1.0f;
  float musicVolume_;
  float effectsVolume_;
};
