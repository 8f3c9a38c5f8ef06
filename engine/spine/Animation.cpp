/*
 * Holds timelines and applies them to a skeleton in stored order, all at one shared time.
 */
#include "engine/spine/Animation.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::spine {

Animation::Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines)
    : name_(std::move(name)), timelines_(std::move(timelines)) {
  for (const std::unique_ptr<Timeline>& timeline : timelines_) {
    duration_ = std::max(duration_, timeline->getDuration());
  }
}

void Animation::apply(Skeleton& skeleton, float time, bool loop) const {
  // A zero duration must skip fmod, which would give NaN. With duration 2, time 5 becomes 1.
  if (loop && duration_ > 0.0f) {
    time = std::fmod(time, duration_);
  }
  for (const std::unique_ptr<Timeline>& timeline : timelines_) {
    timeline->apply(skeleton, time);
  }
}

}  // namespace engine::spine
