/*
 * Turns each playback command into a line of text in calls_ and then updates the flags, so a
 * command that changes no state is still recorded. Volume changes leave no line.
 */
#include "engine/audio/RecordingMusicPlayer.h"

namespace engine {

void RecordingMusicPlayer::preloadMusic(const std::string& file) {
  calls_.push_back("preload " + file);
  loaded_.insert(file);
}

void RecordingMusicPlayer::playMusic(const std::string& file, bool loop) {
  calls_.push_back("play " + file + (loop ? " loop" : " once"));
  loaded_.insert(file);
  track_ = file;
  playing_ = true;
  looping_ = loop;
  paused_ = false;
}

void RecordingMusicPlayer::stopMusic() {
  calls_.push_back("stop");
  playing_ = false;
  paused_ = false;
}

void RecordingMusicPlayer::pauseMusic() {
  calls_.push_back("pause");
  // With no track playing, a pause leaves paused_ false, so isPaused() is true only for a track
  // that was started and not stopped.
  paused_ = playing_;
}

void RecordingMusicPlayer::resumeMusic() {
  calls_.push_back("resume");
  paused_ = false;
}

void RecordingMusicPlayer::pauseAllEffects() {
  calls_.push_back("pause effects");
  effectsPaused_ = true;
}

void RecordingMusicPlayer::resumeAllEffects() {
  calls_.push_back("resume effects");
  effectsPaused_ = false;
}

}  // namespace engine
