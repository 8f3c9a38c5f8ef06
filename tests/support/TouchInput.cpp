/*
 * Turns a node's centre into a world point and sends a touch there.
 */
#include "support/TouchInput.h"

#include "engine/core/Director.h"
#include "engine/nodes/Node.h"

void pressNode(engine::Node* node) {
  const engine::SizeF size = node->getContentSize();
  // Worked out once, so the release lands on the same point even if the press moves the node.
  const engine::PointF centre =
      node->convertToWorldSpace(engine::PointF(size.width / 2.0f, size.height / 2.0f));
  engine::EventDispatcher& input = engine::Director::getInstance()->getEventDispatcher();
  input.dispatchTouchBegan(0, centre);
  input.dispatchTouchEnded(0, centre);
}
