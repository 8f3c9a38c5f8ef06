/*
 * Replaces the skeleton's whole draw order with the one keyed at the found frame, in one step.
 */
#include "engine/spine/DrawOrderTimeline.h"

#include <numeric>
#include <utility>

#include "engine/spine/Skeleton.h"

namespace engine::spine {

void DrawOrderTimeline::addFrame(float time, std::vector<int> drawOrder) {
  frames_.push_back(Frame{time, std::move(drawOrder)});
}

void DrawOrderTimeline::apply(Skeleton& skeleton, float time) const {
  const int frame = findFrame(frames_, time);
  if (frame < 0) {
    return;
  }
  const std::vector<int>& order = frames_[static_cast<size_t>(frame)].drawOrder;
  std::vector<int>& drawOrder = skeleton.getDrawOrder();
  if (order.empty()) {
    // The setup order is written out as 0, 1, 2 and so on over the existing entries, which keeps
    // the list at its length.
    std::iota(drawOrder.begin(), drawOrder.end(), 0);
  } else {
    drawOrder = order;
  }
}

}  // namespace engine::spine
