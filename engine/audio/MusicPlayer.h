#pragma once

#include <string>

namespace engine {

// The background-music player: one streamed track at a time, plus the
// engine's simple effect channel whose volume and pause state it keeps.
class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;

  virtual void preloadMusic(const std::string& file) = 0;
  virtual void playMusic(const std::string& file, bool loop) = 0;
  // Stops the track; its data stays loaded for a later play.
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual bool isMusicPlaying() const = 0;
  virtual void setMusicVolume(float volume) = 0;
  virtual float getMusicVolume() const = 0;
  virtual void setEffectsVolume(float volume) = 0;
  virtual float getEffectsVolume() const = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
};

}  // namespace engine
