#pragma once

#include <string>
#include <vector>

#include "engine/audio/EffectPlayer.h"

namespace engine {

// Plays nothing and remembers every sound, for tests. Ids count from 0 in
// the order of the plays; an empty file name or one set unplayable gets
// kInvalidId, as a missing file would.
class RecordingEffectPlayer : public EffectPlayer {
 public:
  enum class State { Playing, Paused, Stopped };

  struct Sound {
    int id;
    std::string file;
    bool loop;
    float volume;
    State state;
  };

  int play(const std::string& file, bool loop, float volume) override;
  void stop(int id) override;
  void pauseAll() override;
  void resumeAll() override;
  void stopAll() override;

  void setUnplayable(const std::string& file) { unplayable_.push_back(file); }
  // Every sound played, in order, with its state now.
  const std::vector<Sound>& getSounds() const { return sounds_; }
  // The files played, in order.
  std::vector<std::string> getPlayedFiles() const;
  // Null for ids never returned.
  const Sound* findSound(int id) const;
  // The sounds playing or paused now.
  size_t countActive() const;
  void clear() { sounds_.clear(); }

 private:
  std::vector<Sound> sounds_;
  std::vector<std::string> unplayable_;
  int nextId_ = 0;
};

}  // namespace engine
