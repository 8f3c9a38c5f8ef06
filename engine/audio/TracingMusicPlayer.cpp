/*
 * Logs a command, then forwards it to the owned player_, which is used without a null check. No
 * playback state is kept here: the volume setters ask the wrapped player for its current value to
 * decide whether to log.
 */
#include "engine/audio/TracingMusicPlayer.h"

#include "engine/base/Log.h"

namespace engine {

TracingMusicPlayer::TracingMusicPlayer(std::unique_ptr<MusicPlayer> player)
    : player_(std::move(player)) {}

void TracingMusicPlayer::preloadMusic(const std::string& file) {
  log("music preload %s", file.c_str());
  player_->preloadMusic(file);
}

void TracingMusicPlayer::playMusic(const std::string& file, bool loop) {
  log("music play %s %s", file.c_str(), loop ? "loop" : "once");
  player_->playMusic(file, loop);
}

void TracingMusicPlayer::stopMusic() {
  log("music stop");
  player_->stopMusic();
}

void TracingMusicPlayer::pauseMusic() {
  log("music pause");
  player_->pauseMusic();
}

void TracingMusicPlayer::resumeMusic() {
  log("music resume");
  player_->resumeMusic();
}

void TracingMusicPlayer::setMusicVolume(float volume) {
  // The comparison must come before the set, which would overwrite the old value. It is exact:
  // going from 0.5 to 0.5 logs nothing, the smallest difference logs a line.
  if (volume != player_->getMusicVolume()) {
    log("music volume %g", static_cast<double>(volume));
  }
  // Forwarded even when unchanged; only the log line is skipped.
  player_->setMusicVolume(volume);
}

void TracingMusicPlayer::setEffectsVolume(float volume) {
  if (volume != player_->getEffectsVolume()) {
    log("music effects-volume %g", static_cast<double>(volume));
  }
  player_->setEffectsVolume(volume);
}

void TracingMusicPlayer::pauseAllEffects() {
  log("music pause-effects");
  player_->pauseAllEffects();
}

void TracingMusicPlayer::resumeAllEffects() {
  log("music resume-effects");
  player_->resumeAllEffects();
}

}  // namespace engine
