/*
 * Plays sound files on the mixer's channels and names each playing sound by an id. Two tables tie
 * ids and channels together: play fills both, and channelOf accepts an id only where they agree
 * and the channel still sounds. Loaded chunks stay cached until the destructor frees them.
 */
#include "engine/desktop/SdlEffectPlayer.h"

#include <SDL_mixer.h>

#include <limits>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

SdlEffectPlayer::SdlEffectPlayer(std::shared_ptr<SdlMixer> mixer, const FileUtils& files)
    : mixer_(std::move(mixer)), files_(files) {
  idOnChannel_.fill(kInvalidId);
}

SdlEffectPlayer::~SdlEffectPlayer() {
  // Chunks may be freed only once no channel plays them.
  mixer_->haltAllChannels();
  for (auto& entry : chunks_) {
    if (entry.second != nullptr) {
      Mix_FreeChunk(entry.second);
    }
  }
}

Mix_Chunk* SdlEffectPlayer::load(const std::string& file) {
  auto found = chunks_.find(file);
  if (found != chunks_.end()) {
    return found->second;
  }
  const std::string path = files_.fullPathForFilename(file);
  Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
  if (chunk == nullptr) {
    logWarning("audio: cannot load the sound \"%s\"%s%s", file.c_str(), path.empty() ? "" : ": ",
               path.empty() ? "" : Mix_GetError());
  }
  // A failed load is cached as null, so later plays of the file return at once without another
  // attempt.
  chunks_.emplace(file, chunk);
  return chunk;
}

int SdlEffectPlayer::play(const std::string& file, bool loop, float volume) {
  Mix_Chunk* chunk = load(file);
  if (chunk == nullptr) {
    return kInvalidId;
  }
  const int channel = mixer_->playChunk(chunk, loop, volume);
  if (channel < 0) {
    logDebug("audio: no free channel for \"%s\"", file.c_str());
    return kInvalidId;
  }
  // The channel's former sound has ended, so its id goes. If id 7 ended on channel 3 and id 8
  // starts there, 7 is dropped, which keeps the map from growing with every play.
  channelOfId_.erase(idOnChannel_[channel]);
  const int id = nextId_;
  // Ids run up to the largest int and then start again at zero.
  nextId_ = nextId_ == std::numeric_limits<int>::max() ? 0 : nextId_ + 1;
  idOnChannel_[channel] = id;
  channelOfId_[id] = channel;
  return id;
}

int SdlEffectPlayer::channelOf(int id) const {
  auto found = channelOfId_.find(id);
  if (found == channelOfId_.end() || idOnChannel_[found->second] != id ||
      !mixer_->isChannelPlaying(found->second)) {
    return -1;
  }
  return found->second;
}

void SdlEffectPlayer::stop(int id) {
  const int channel = channelOf(id);
  if (channel >= 0) {
    mixer_->haltChannel(channel);
    idOnChannel_[channel] = kInvalidId;
  }
  channelOfId_.erase(id);
}

void SdlEffectPlayer::setAllPaused(bool paused) {
  for (int channel = 0; channel < SdlMixer::kChannels; ++channel) {
    // A sound that has ended by itself still has its id here, so its channel may get a pause flag;
    // playChunk clears that flag when the next sound starts.
    if (idOnChannel_[channel] != kInvalidId) {
      mixer_->setChannelPaused(channel, paused);
    }
  }
}

void SdlEffectPlayer::pauseAll() {
  setAllPaused(true);
}

void SdlEffectPlayer::resumeAll() {
  setAllPaused(false);
}

void SdlEffectPlayer::stopAll() {
  mixer_->haltAllChannels();
  idOnChannel_.fill(kInvalidId);
  channelOfId_.clear();
}

}  // namespace engine
