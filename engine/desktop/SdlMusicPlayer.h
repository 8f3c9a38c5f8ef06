#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/MusicPlayer.h"

typedef struct _Mix_Music Mix_Music;

namespace engine {

class FileUtils;
class SdlMixer;

// Background music through SDL_mixer: one track at a time, streamed from
// its Ogg file. Tracks stay loaded once preloaded or played. The effects
// volume and the pause of all effects act on the shared effect channels
// (pausing them here is the program's background hold, which leaves the
// effect player's own pauses as they were).
class SdlMusicPlayer : public MusicPlayer {
 public:
  SdlMusicPlayer(std::shared_ptr<SdlMixer> mixer, const FileUtils& files);
  ~SdlMusicPlayer() override;

  void preloadMusic(const std::string& file) override;
  void playMusic(const std::string& file, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  bool isMusicPlaying() const override;
  void setMusicVolume(float volume) override;
  float getMusicVolume() const override { return musicVolume_; }
  void setEffectsVolume(float volume) override;
  float getEffectsVolume() const override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;

 private:
  // Null (logged once per file) when the track cannot be loaded.
  Mix_Music* load(const std::string& file);

  std::shared_ptr<SdlMixer> mixer_;
  const FileUtils& files_;
  std::map<std::string, Mix_Music*> tracks_;
  float musicVolume_ = 1.0f;
};

}  // namespace engine
