/*
 * Turns the end position into a distance once the start is known, then leaves the updates to
 * MoveBy.
 */
#include "engine/actions/MoveTo.h"

#include "engine/nodes/Node.h"

namespace engine {

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  delta_ = PointF(end_.x - start_.x, end_.y - start_.y);
}

}  // namespace engine
