#pragma once

#include <string>

namespace engine {

// The 2-D audio player: any number of sounds at once, each known by the id
// its play returned.
class EffectPlayer {
 public:
  static constexpr int kInvalidId = -1;

  virtual ~EffectPlayer() = default;

  // Returns the sound's id, or kInvalidId when nothing could be played.
  virtual int play(const std::string& file, bool loop, float volume) = 0;
  // Unknown ids are ignored.
  virtual void stop(int id) = 0;
  virtual void pauseAll() = 0;
  virtual void resumeAll() = 0;
  virtual void stopAll() = 0;
};

}  // namespace engine
