#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/EffectPlayer.h"
#include "engine/desktop/SdlMixer.h"

namespace engine {

class FileUtils;

// The 2-D effect player on SDL_mixer's channels. Each play gets a new id;
// an id stays valid until its sound ends or is stopped, so a stale id can
// never stop a newer sound that took over its channel. Sounds are decoded
// once and kept.
class SdlEffectPlayer : public EffectPlayer {
 public:
  SdlEffectPlayer(std::shared_ptr<SdlMixer> mixer, const FileUtils& files);
  ~SdlEffectPlayer() override;

  int play(const std::string& file, bool loop, float volume) override;
  void stop(int id) override;
  void pauseAll() override;
  void resumeAll() override;
  void stopAll() override;

 private:
  // Null (logged once per file) when the sound cannot be loaded.
  Mix_Chunk* load(const std::string& file);
  // The channel of a sound still playing, or -1.
  int channelOf(int id) const;
  void setAllPaused(bool paused);

  std::shared_ptr<SdlMixer> mixer_;
  const FileUtils& files_;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::array<int, SdlMixer::kChannels> idOnChannel_;
  std::map<int, int> channelOfId_;
  int nextId_ = 0;
};

}  // namespace engine
