/*
 * Keeps the volumes asked for apart from the scales, so that either can change without losing the
 * other.
 */
#include "desktop/ScaledMusicPlayer.h"

ScaledMusicPlayer::ScaledMusicPlayer(std::unique_ptr<engine::MusicPlayer> player)
    : player_(std::move(player)),
      musicVolume_(player_->getMusicVolume()),
      effectsVolume_(player_->getEffectsVolume()) {}

// With 0.5 asked for, a scale of 0.4 plays at 0.2, and a later scale of 1 brings back 0.5.
void ScaledMusicPlayer::setScales(float music, float effects) {
  musicScale_ = music;
  effectsScale_ = effects;
  player_->setMusicVolume(musicVolume_ * musicScale_);
  player_->setEffectsVolume(effectsVolume_ * effectsScale_);
}

void ScaledMusicPlayer::setMusicVolume(float volume) {
  musicVolume_ = volume;
  player_->setMusicVolume(volume * musicScale_);
}

void ScaledMusicPlayer::setEffectsVolume(float volume) {
  effectsVolume_ = volume;
  player_->setEffectsVolume(volume * effectsScale_);
}
