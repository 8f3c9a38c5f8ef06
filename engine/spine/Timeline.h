#pragma once

#include <algorithm>
#include <vector>

namespace engine::spine {

class Skeleton;

// One keyed property of an animation. Applying it poses the skeleton from
// its setup pose: before the first key it leaves the skeleton as it is,
// after the last key it holds that key's value.
class Timeline {
 public:
  virtual ~Timeline() = default;

  virtual void apply(Skeleton& skeleton, float time) const = 0;
  // The time of the last key.
  virtual float getDuration() const = 0;

 protected:
  // The last frame whose time is at or before `time`; -1 before the first.
  template <typename Frame>
  static int findFrame(const std::vector<Frame>& frames, float time) {
    auto after = std::upper_bound(frames.begin(), frames.end(), time,
                                  [](float t, const Frame& frame) { return t < frame.time; });
    return static_cast<int>(after - frames.begin()) - 1;
  }
  template <typename Frame>
  static float lastTime(const std::vector<Frame>& frames) {
    return frames.empty() ? 0.0f : frames.back().time;
  }
};

}  // namespace engine::spine
