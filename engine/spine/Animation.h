#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/spine/Timeline.h"

namespace engine::spine {

class Skeleton;

// A named set of timelines. Its duration is the time of its latest key.
// Owned by the skeleton data.
class Animation {
 public:
  Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines);

  const std::string& getName() const { return name_; }
  float getDuration() const { return duration_; }
  size_t getTimelineCount() const { return timelines_.size(); }
  // Poses the skeleton at `time` seconds; a looping animation wraps the
  // time over its duration, a one-shot one holds its last pose after it.
  void apply(Skeleton& skeleton, float time, bool loop) const;

 private:
  std::string name_;
  std::vector<std::unique_ptr<Timeline>> timelines_;
  float duration_ = 0.0f;
};

}  // namespace engine::spine
