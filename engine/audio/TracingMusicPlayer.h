#pragma once

#include <memory>
#include <string>

#include "engine/audio/MusicPlayer.h"

namespace engine {

// Hands every command to the player it wraps and writes one log line for
// each: "music play FILE loop", "music stop", "music volume 0.5", ...
// A volume set to the value it already has is not a command worth a line:
// the game sets both volumes on every event.
class TracingMusicPlayer : public MusicPlayer {
 public:
  explicit TracingMusicPlayer(std::unique_ptr<MusicPlayer> player);

  void preloadMusic(const std::string& file) override;
  void playMusic(const std::string& file, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  bool isMusicPlaying() const override { return player_->isMusicPlaying(); }
  void setMusicVolume(float volume) override;
  float getMusicVolume() const override { return player_->getMusicVolume(); }
  void setEffectsVolume(float volume) override;
  float getEffectsVolume() const override { return player_->getEffectsVolume(); }
  void pauseAllEffects() override;
  void resumeAllEffects() override;

 private:
  std::unique_ptr<MusicPlayer> player_;
};

}  // namespace engine
