#pragma once

#include <array>
#include <memory>

struct Mix_Chunk;

namespace engine {

// The audio device, opened once through SDL_mixer, and the state of its
// effect channels that both players share: the effects volume the music
// player sets scales every channel, and the program's background hold
// keeps the effects quiet without losing which of them the effect player
// itself had paused. Used on the main thread only.
class SdlMixer {
 public:
  static constexpr int kChannels = 32;

  // Null when no audio device can be opened; that is logged once per
  // process, and the program runs silent.
  static std::shared_ptr<SdlMixer> open();
  ~SdlMixer();
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  // The channel it plays on, or -1 when every channel is busy.
  int playChunk(Mix_Chunk* chunk, bool loop, float volume);
  bool isChannelPlaying(int channel) const;
  void haltChannel(int channel);
  void haltAllChannels();
  // The effect player's own pause of one channel.
  void setChannelPaused(int channel, bool paused);

  void setEffectsVolume(float volume);
  float getEffectsVolume() const { return effectsVolume_; }
  // While held, every effect channel is paused.
  void setEffectsHeld(bool held);

 private:
  SdlMixer() = default;
  void applyVolume(int channel);
  void applyPause(int channel);

  std::array<float, kChannels> volumes_{};
  std::array<bool, kChannels> paused_{};
  float effectsVolume_ = 1.0f;
  bool held_ = false;
};

}  // namespace engine
