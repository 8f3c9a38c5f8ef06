/*
 * Adds one Sound record per accepted play and moves its state as commands arrive. A stopped sound
 * keeps its record, so the queries see the whole history until clear(). Stopped is final: pauseAll
 * and resumeAll touch only Playing and Paused records.
 */
#include "engine/audio/RecordingEffectPlayer.h"

#include <algorithm>

namespace engine {

int RecordingEffectPlayer::play(const std::string& file, bool loop, float volume) {
  // A refused play leaves no record and uses up no id: an accepted, a refused and an accepted play
  // return 0, -1 and 1.
  if (file.empty() ||
      std::find(unplayable_.begin(), unplayable_.end(), file) != unplayable_.end()) {
    return kInvalidId;
  }
  sounds_.push_back(Sound{nextId_, file, loop, volume, State::Playing});
  return nextId_++;
}

void RecordingEffectPlayer::stop(int id) {
  for (Sound& sound : sounds_) {
    if (sound.id == id) {
      sound.state = State::Stopped;
    }
  }
}

void RecordingEffectPlayer::pauseAll() {
  for (Sound& sound : sounds_) {
    if (sound.state == State::Playing) {
      sound.state = State::Paused;
    }
  }
}

void RecordingEffectPlayer::resumeAll() {
  for (Sound& sound : sounds_) {
    if (sound.state == State::Paused) {
      sound.state = State::Playing;
    }
  }
}

void RecordingEffectPlayer::stopAll() {
  for (Sound& sound : sounds_) {
    sound.state = State::Stopped;
  }
}

std::vector<std::string> RecordingEffectPlayer::getPlayedFiles() const {
  std::vector<std::string> files;
  for (const Sound& sound : sounds_) {
    files.push_back(sound.file);
  }
  return files;
}

// The pointer leads into sounds_, so it holds only until the next accepted play, which may move
// the vector's storage, or clear().
const RecordingEffectPlayer::Sound* RecordingEffectPlayer::findSound(int id) const {
  for (const Sound& sound : sounds_) {
    if (sound.id == id) {
      return &sound;
    }
  }
  return nullptr;
}

size_t RecordingEffectPlayer::countActive() const {
  return static_cast<size_t>(std::count_if(
      sounds_.begin(), sounds_.end(), [](const Sound& s) { return s.state != State::Stopped; }));
}

}  // namespace engine
