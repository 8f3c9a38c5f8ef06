/*
 * Plays one music track at a time through SDL_mixer's global music functions and caches each track
 * by file name. preloadMusic and playMusic share load, so a preloaded track starts without another
 * file lookup. Calls about effects go on to the shared mixer object.
 */
#include "engine/desktop/SdlMusicPlayer.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/desktop/SdlMixer.h"

namespace engine {

SdlMusicPlayer::SdlMusicPlayer(std::shared_ptr<SdlMixer> mixer, const FileUtils& files)
    : mixer_(std::move(mixer)), files_(files) {}

SdlMusicPlayer::~SdlMusicPlayer() {
  // Music stops before its track is freed. mixer_ is released only after this body, so the device
  // is still open here.
  Mix_HaltMusic();
  for (auto& entry : tracks_) {
    if (entry.second != nullptr) {
      Mix_FreeMusic(entry.second);
    }
  }
}

Mix_Music* SdlMusicPlayer::load(const std::string& file) {
  auto found = tracks_.find(file);
  if (found != tracks_.end()) {
    return found->second;
  }
  const std::string path = files_.fullPathForFilename(file);
  Mix_Music* music = path.empty() ? nullptr : Mix_LoadMUS(path.c_str());
  if (music == nullptr) {
    logWarning("audio: cannot load the music \"%s\"%s%s", file.c_str(), path.empty() ? "" : ": ",
               path.empty() ? "" : Mix_GetError());
  }
  // A track that failed is remembered too, so it is reported only once.
  tracks_.emplace(file, music);
  return music;
}

void SdlMusicPlayer::preloadMusic(const std::string& file) {
  load(file);
}

void SdlMusicPlayer::playMusic(const std::string& file, bool loop) {
  Mix_Music* music = load(file);
  // A track that cannot be loaded leaves the current music playing.
  if (music == nullptr) {
    return;
  }
  Mix_HaltMusic();
  if (Mix_PlayMusic(music, loop ? -1 : 0) != 0) {
    logWarning("audio: cannot play the music \"%s\": %s", file.c_str(), Mix_GetError());
  }
}

void SdlMusicPlayer::stopMusic() {
  Mix_HaltMusic();
}

void SdlMusicPlayer::pauseMusic() {
  Mix_PauseMusic();
}

void SdlMusicPlayer::resumeMusic() {
  Mix_ResumeMusic();
}

bool SdlMusicPlayer::isMusicPlaying() const {
  // SDL_mixer counts paused music as playing, so the pause needs its own test.
  return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void SdlMusicPlayer::setMusicVolume(float volume) {
  // The clamped value is kept, so getMusicVolume returns 1 after a call with 1.5.
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  Mix_VolumeMusic(static_cast<int>(musicVolume_ * MIX_MAX_VOLUME + 0.5f));
}

void SdlMusicPlayer::setEffectsVolume(float volume) {
  mixer_->setEffectsVolume(volume);
}

float SdlMusicPlayer::getEffectsVolume() const {
  return mixer_->getEffectsVolume();
}

void SdlMusicPlayer::pauseAllEffects() {
  mixer_->setEffectsHeld(true);
}

void SdlMusicPlayer::resumeAllEffects() {
  mixer_->setEffectsHeld(false);
}

}  // namespace engine
