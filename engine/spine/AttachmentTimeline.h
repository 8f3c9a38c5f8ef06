#pragma once

#include <string>
#include <vector>

#include "engine/spine/Timeline.h"

namespace engine::spine {

// Keys of what a slot shows; the attachment changes at each key and holds
// until the next. An empty name hides the slot.
class AttachmentTimeline : public Timeline {
 public:
  explicit AttachmentTimeline(int slot) : slot_(slot) {}

  // Keys must arrive in time order.
  void addFrame(float time, const std::string& attachmentName);
  void apply(Skeleton& skeleton, float time) const override;
  float getDuration() const override { return lastTime(frames_); }

 private:
  struct Frame {
    float time;
    std::string attachmentName;
  };

  int slot_;
  std::vector<Frame> frames_;
};

}  // namespace engine::spine
