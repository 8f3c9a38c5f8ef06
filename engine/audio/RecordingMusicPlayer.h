#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/audio/MusicPlayer.h"

namespace engine {

// Plays nothing and remembers everything, for tests: the calls in order
// ("preload a.ogg", "play a.ogg loop", "play b.ogg once", "stop", "pause",
// "resume", "pause effects", "resume effects") and the state they leave.
class RecordingMusicPlayer : public MusicPlayer {
 public:
  void preloadMusic(const std::string& file) override;
  void playMusic(const std::string& file, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  bool isMusicPlaying() const override { return playing_ && !paused_; }
  void setMusicVolume(float volume) override { musicVolume_ = volume; }
  float getMusicVolume() const override { return musicVolume_; }
  void setEffectsVolume(float volume) override { effectsVolume_ = volume; }
  float getEffectsVolume() const override { return effectsVolume_; }
  void pauseAllEffects() override;
  void resumeAllEffects() override;

  const std::vector<std::string>& getCalls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  // The last track played, also after it was stopped.
  const std::string& getCurrentTrack() const { return track_; }
  bool isLooping() const { return looping_; }
  bool isPaused() const { return paused_; }
  bool areEffectsPaused() const { return effectsPaused_; }
  // Tracks preloaded or played: their data stays loaded.
  const std::set<std::string>& getLoadedTracks() const { return loaded_; }

 private:
  std::vector<std::string> calls_;
  std::set<std::string> loaded_;
  std::string track_;
  bool playing_ = false;
  bool looping_ = false;
  bool paused_ = false;
  bool effectsPaused_ = false;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
};

}  // namespace engine
