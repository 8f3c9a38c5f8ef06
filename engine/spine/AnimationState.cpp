/*
 * Keeps one entry per track number and moves playback in two separate steps: update advances the
 * clocks, and apply poses the skeleton from them without changing them.
 */
#include "engine/spine/AnimationState.h"

#include "engine/base/Log.h"
#include "engine/spine/Animation.h"

namespace engine::spine {

TrackEntry* AnimationState::setAnimation(int track, const std::string& name, bool loop) {
  // Without skeleton data the name counts as unknown.
  const Animation* animation = data_ ? data_->findAnimation(name) : nullptr;
  if (animation == nullptr) {
    logWarning("AnimationState: no animation \"%s\"", name.c_str());
    return nullptr;
  }
  return setAnimation(track, *animation, loop);
}

TrackEntry* AnimationState::setAnimation(int track, const Animation& animation, bool loop) {
  if (track < 0) {
    logWarning("AnimationState: no track %d", track);
    return nullptr;
  }
  // The negative check comes first because this lookup inserts a missing track. The entry is
  // filled at once, so update and apply never meet a null one. Replacing an entry destroys the old
  // one, and pointers to it returned earlier become invalid.
  std::unique_ptr<TrackEntry>& entry = tracks_[track];
  entry = std::make_unique<TrackEntry>(animation, loop);
  return entry.get();
}

TrackEntry* AnimationState::getCurrent(int track) const {
  auto found = tracks_.find(track);
  return found == tracks_.end() ? nullptr : found->second.get();
}

void AnimationState::clearTracks() {
  tracks_.clear();
}

void AnimationState::update(float dt) {
  for (auto& track : tracks_) {
    TrackEntry& entry = *track.second;
    entry.setTrackTime(entry.getTrackTime() + dt * timeScale_ * entry.getTimeScale());
  }
}

void AnimationState::apply(Skeleton& skeleton) const {
  for (const auto& track : tracks_) {
    const TrackEntry& entry = *track.second;
    // Passing false makes the animation use the entry's time as given, without wrapping it.
    entry.getAnimation().apply(skeleton, entry.getAnimationTime(), false);
  }
}

}  // namespace engine::spine
