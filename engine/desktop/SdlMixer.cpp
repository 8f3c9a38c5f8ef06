#include "engine/desktop/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#ifndef __EMSCRIPTEN__
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "engine/base/Log.h"

namespace engine {

namespace {

bool gReportedNoDevice = false;

// Adding 0.5 rounds to the nearest step: with MIX_MAX_VOLUME at 128, 0.7 gives 89.6 and so 90,
// where plain truncation would give 89.
int mixerVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

bool validChannel(int channel) {
  return channel >= 0 && channel < SdlMixer::kChannels;
}

#ifndef __EMSCRIPTEN__
// alsa-lib writes its complaints (no card, no default device) straight to
// stderr in its own shape; they go to the log as the game's own debug lines
// instead, so that a machine without a sound card shows only the one
// "running silent" line, and the details only with the debug level.
__attribute__((format(printf, 5, 6))) void logAlsaError(const char* file, int line,
                                                        const char* function, int error,
                                                        const char* format, ...) {
  char message[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(message, sizeof(message), format, args);
  va_end(args);
  logDebug("audio: ALSA: %s%s%s (%s:%d, %s)", message, error != 0 ? ": " : "",
           error != 0 ? snd_strerror(error) : "", file, line, function);
}

void routeAlsaErrors() {
  static bool routed = false;
  if (!routed) {
    snd_lib_error_set_handler(&logAlsaError);
    routed = true;
  }
}

#else
// A browser plays through its own audio context; there is no alsa-lib.
void routeAlsaErrors() {}
#endif

}  // namespace

std::shared_ptr<SdlMixer> SdlMixer::open() {
  // Comes before the audio start-up, because that is when ALSA reports missing devices.
  routeAlsaErrors();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (!gReportedNoDevice) {
      logWarning("audio: no audio device (%s); running silent", SDL_GetError());
      gReportedNoDevice = true;
    }
    return nullptr;
  }
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    // Sounds are Ogg Vorbis: each one will fail to load and say so.
    logWarning("audio: no Ogg Vorbis decoder: %s", Mix_GetError());
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    if (!gReportedNoDevice) {
      logWarning("audio: no audio device (%s); running silent", Mix_GetError());
      gReportedNoDevice = true;
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  // The constructor is private, which std::make_shared could not reach.
  return std::shared_ptr<SdlMixer>(new SdlMixer());
}

SdlMixer::~SdlMixer() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixer::playChunk(Mix_Chunk* chunk, bool loop, float volume) {
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (!validChannel(channel)) {
    return -1;
  }
  // The channel may carry the settings of an earlier sound, so both are replaced before they are
  // applied. While the hold is on, applyPause pauses the new sound at once.
  volumes_[channel] = volume;
  paused_[channel] = false;
  applyVolume(channel);
  applyPause(channel);
  return channel;
}

bool SdlMixer::isChannelPlaying(int channel) const {
  // A paused channel counts as playing in SDL_mixer, so a paused sound is not taken for an ended
  // one.
  return validChannel(channel) && Mix_Playing(channel) != 0;
}

void SdlMixer::haltChannel(int channel) {
  if (validChannel(channel)) {
    Mix_HaltChannel(channel);
    paused_[channel] = false;
  }
}

void SdlMixer::haltAllChannels() {
  Mix_HaltChannel(-1);
  paused_.fill(false);
}

void SdlMixer::setChannelPaused(int channel, bool paused) {
  if (validChannel(channel)) {
    paused_[channel] = paused;
    applyPause(channel);
  }
}

void SdlMixer::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  for (int channel = 0; channel < kChannels; ++channel) {
    applyVolume(channel);
  }
}

void SdlMixer::setEffectsHeld(bool held) {
  held_ = held;
  for (int channel = 0; channel < kChannels; ++channel) {
    applyPause(channel);
  }
}

void SdlMixer::applyVolume(int channel) {
  // The product is clamped, not the channel's own volume: 2.0 at an effects volume of 0.4 plays at
  // 0.8.
  Mix_Volume(channel, mixerVolume(volumes_[channel] * effectsVolume_));
}

void SdlMixer::applyPause(int channel) {
  // Ending the hold resumes only the channels whose own flag is clear.
  if (held_ || paused_[channel]) {
    Mix_Pause(channel);
  } else {
    Mix_Resume(channel);
  }
}

}  // namespace engine
