/*
 * Derives the position within an animation, and whether it has run through, from the time played
 * on the track.
 */
#include "engine/spine/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/spine/Animation.h"

namespace engine::spine {

float TrackEntry::getAnimationTime() const {
  const float duration = animation_->getDuration();
  if (loop_) {
    // Guards against fmod by zero, which gives NaN. With a duration of 2, a track time of 5 reads
    // as 1.
    return duration > 0.0f ? std::fmod(trackTime_, duration) : 0.0f;
  }
  return std::min(trackTime_, duration);
}

bool TrackEntry::isComplete() const {
  return trackTime_ >= animation_->getDuration();
}

}  // namespace engine::spine
