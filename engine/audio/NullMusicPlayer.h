/*
 * Keeps just enough state for the getters to answer: play and stop flip one flag, and the volume
 * setters overwrite two floats that start at 1.
 */
#pragma once

#include "engine/audio/MusicPlayer.h"

namespace engine {

// Plays nothing but keeps the player's state, for silent runs.
class NullMusicPlayer : public MusicPlayer {
 public:
  void preloadMusic(const std::string&) override {}
  void playMusic(const std::string&, bool) override { playing_ = true; }
  void stopMusic() override { playing_ = false; }
  // Pausing leaves playing_ alone, so isMusicPlaying() stays true after it, while
  // RecordingMusicPlayer reports false until the track is resumed.
  void pauseMusic() override {}
  void resumeMusic() override {}
  bool isMusicPlaying() const override { return playing_; }
  void setMusicVolume(float volume) override { musicVolume_ = volume; }
  float getMusicVolume() const override { return musicVolume_; }
  void setEffectsVolume(float volume) override { effectsVolume_ = volume; }
  float getEffectsVolume() const override { return effectsVolume_; }
  void pauseAllEffects() override {}
  void resumeAllEffects() override {}

 private:
  bool playing_ = false;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
};

}  // namespace engine
