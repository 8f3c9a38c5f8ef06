/*
 * Switches one slot to the attachment keyed at the found frame, with no blending between keys.
 */
#include "engine/spine/AttachmentTimeline.h"

#include "engine/spine/Skeleton.h"

namespace engine::spine {

void AttachmentTimeline::addFrame(float time, const std::string& attachmentName) {
  frames_.push_back(Frame{time, attachmentName});
}

void AttachmentTimeline::apply(Skeleton& skeleton, float time) const {
  const int frame = findFrame(frames_, time);
  if (frame < 0) {
    return;
  }
  // The name is looked up again on every apply, so the same key follows whichever skin the
  // skeleton is using at that moment.
  const std::string& name = frames_[static_cast<size_t>(frame)].attachmentName;
  skeleton.getSlots()[static_cast<size_t>(slot_)].setAttachment(
      name.empty() ? nullptr : skeleton.getAttachment(slot_, name));
}

}  // namespace engine::spine
