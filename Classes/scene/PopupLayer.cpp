/*
 * Keeps a popup modal with a swallowing touch listener that claims touches while open_ is set, and
 * a list of the nodes it paused.
 */
#include "scene/PopupLayer.h"

#include "engine/core/Director.h"

bool PopupLayer::setUp() {
  if (!Layer::setUp()) {
    return false;
  }
  listener_ = engine::EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](engine::Touch*) { return open_; };
  engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(
      listener_.get(), this);
  return true;
}

void PopupLayer::open(engine::Node* covered) {
  close();
  open_ = true;
  if (covered != nullptr) {
    pauseSubtree(covered);
  }
}

void PopupLayer::close() {
  if (!open_) {
    return;
  }
  open_ = false;
  for (const engine::RefPtr<engine::Node>& node : pausedNodes_) {
    node->resume();
  }
  pausedNodes_.clear();
}

void PopupLayer::pauseSubtree(engine::Node* node) {
  if (node == this) {
    return;
  }
  // A node that was already paused is not recorded, so close leaves it paused. Its children are
  // still visited, as they may be running.
  if (!node->isPaused()) {
    node->pause();
    pausedNodes_.emplace_back(node);
  }
  for (const engine::RefPtr<engine::Node>& child : node->getChildren()) {
    pauseSubtree(child.get());
  }
}
