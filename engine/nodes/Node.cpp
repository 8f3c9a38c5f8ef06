/*
 * Keeps the tree of nodes, their place in space and their running state, and draws them. Adding a
 * child to a running node enters its subtree and detaching it exits it; both pass through
 * syncPaused, which tells the scheduler and the action runner whether this node's work may
 * proceed. Transforms are computed on demand by walking up the parents, while visit carries
 * transform, opacity and colour down. Child order is cached and sorted again once marked stale.
 */
#include "engine/nodes/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Scheduler.h"
#include "engine/input/ListenerRegistry.h"
#include "engine/nodes/ActionRunner.h"
#include "engine/nodes/NodeServices.h"

namespace engine {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

ActionRunner& actionRunner() {
  return NodeServices::get().getActionRunner();
}
Scheduler& scheduler() {
  return NodeServices::get().getScheduler();
}

}  // namespace

size_t Node::liveCount_ = 0;

Node::Node() {
  ++liveCount_;
}

Node::~Node() {
  --liveCount_;
  // A child can outlive its parent through another reference, so its bare parent pointer must be
  // cleared.
  for (RefPtr<Node>& child : children_) {
    child->parent_ = nullptr;
  }
  // A node may be destroyed when no services are installed, so this asks for them instead of using
  // get().
  if (NodeServices* services = NodeServices::installed()) {
    services->getActionRunner().removeAllActionsFromTarget(this);
    services->getScheduler().unscheduleAllForTarget(this);
    services->getListenerRegistry().removeEventListenersForTarget(this);
  }
}

bool Node::setUp() {
  return true;
}

PointF Node::getAnchorPointInPoints() const {
  return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setLocalZOrder(int z) {
  // The cached order belongs to the parent, so the parent's list is marked stale, not this node's.
  if (z != localZOrder_ && parent_ != nullptr) {
    parent_->sortedChildrenStale_ = true;
  }
  localZOrder_ = z;
}

void Node::addChild(Node* child) {
  addChild(child, child != nullptr ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
  addChild(child, localZOrder, child != nullptr ? child->tag_ : kInvalidTag);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  if (child == nullptr || child->parent_ != nullptr || child == this) {
    return;
  }
  child->localZOrder_ = localZOrder;
  child->tag_ = tag;
  // The counter is not lowered when children leave, so a newcomer sorts after its older siblings
  // of equal z-order.
  child->arrivalOrder_ = nextArrival_++;
  child->parent_ = this;
  children_.emplace_back(child);
  sortedChildrenStale_ = true;
  // Entering comes last, so the child's onEnter already finds its parent, tag and place in the
  // list.
  if (running_) {
    child->onEnter();
  }
}

Node* Node::getChildByTag(int tag) const {
  // The list is in order of arrival, so the earliest of several children with the same tag is
  // returned.
  for (const RefPtr<Node>& child : children_) {
    if (child->tag_ == tag) {
      return child.get();
    }
  }
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (const RefPtr<Node>& child : children_) {
    if (child->name_ == name) {
      return child.get();
    }
  }
  return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == child) {
      detachChild(i, cleanup);
      return;
    }
  }
}

void Node::removeChildByTag(int tag, bool cleanup) {
  removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
  // Taken from the end, so erasing shifts no other child; the size is read afresh each time round.
  while (!children_.empty()) {
    detachChild(children_.size() - 1, cleanup);
  }
}

void Node::removeFromParent(bool cleanup) {
  if (parent_ != nullptr) {
    parent_->removeChild(this, cleanup);
  }
}

void Node::detachChild(size_t index, bool cleanup) {
  // Hold the child until it has left, so its exit runs on a live object.
  RefPtr<Node> child = children_[index];
  // Exit and cleanup run before the link is cut, so both can still reach the parent.
  if (running_) {
    child->onExit();
  }
  if (cleanup) {
    child->cleanup();
  }
  child->parent_ = nullptr;
  children_.erase(children_.begin() + static_cast<long>(index));
  sortedChildrenStale_ = true;
}

const std::vector<Node*>& Node::getSortedChildren() const {
  if (!sortedChildrenStale_) {
    return sortedChildren_;
  }
  sortedChildrenStale_ = false;
  sortedChildren_.clear();
  for (const RefPtr<Node>& child : children_) {
    sortedChildren_.push_back(child.get());
  }
  std::stable_sort(sortedChildren_.begin(), sortedChildren_.end(),
                   [](const Node* a, const Node* b) {
                     // Arrival order breaks ties: z-orders 0, 5, 0 in order of arrival draw as
                     // first, third, second.
                     if (a->localZOrder_ != b->localZOrder_) {
                       return a->localZOrder_ < b->localZOrder_;
                     }
                     return a->arrivalOrder_ < b->arrivalOrder_;
                   });
  return sortedChildren_;
}

Action* Node::runAction(Action* action) {
  if (action != nullptr) {
    // An action given to a node off stage is added paused; the syncPaused call in onEnter starts
    // it later.
    actionRunner().addAction(action, this, !running_ || paused_);
  }
  return action;
}

void Node::stopAllActions() {
  actionRunner().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
  actionRunner().removeAction(action);
}

void Node::stopActionByTag(int tag) {
  actionRunner().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
  return actionRunner().getActionByTag(tag, this);
}

int Node::getNumberOfRunningActions() const {
  return actionRunner().getNumberOfRunningActionsInTarget(this);
}

void Node::step(float) {}

void Node::scheduleStep(int priority) {
  scheduler().scheduleStep(this, priority);
  // Applies the node's current state to the new step, which would otherwise not be held on a node
  // that is paused or off stage.
  syncPaused();
}

void Node::unscheduleStep() {
  scheduler().unscheduleStep(this);
}

void Node::pause() {
  paused_ = true;
  syncPaused();
}

void Node::resume() {
  paused_ = false;
  syncPaused();
}

void Node::syncPaused() {
  // Both conditions must hold. paused_ outlasts leaving the stage, so a node paused before it
  // exits is still held when it enters again.
  if (running_ && !paused_) {
    scheduler().resumeTarget(this);
    actionRunner().resumeTarget(this);
  } else {
    scheduler().pauseTarget(this);
    actionRunner().pauseTarget(this);
  }
}

void Node::onEnter() {
  running_ = true;
  syncPaused();
  // A child's enter may add or remove siblings; walk a snapshot.
  std::vector<RefPtr<Node>> children = children_;
  for (RefPtr<Node>& child : children) {
    // With running_ already set, a child added during this walk or by a subclass's enter was
    // entered by addChild; the test keeps it from entering twice, and skips children removed
    // meanwhile.
    if (child->parent_ == this && !child->running_) {
      child->onEnter();
    }
  }
}

void Node::onExit() {
  // Cleared before the children exit, so a child added meanwhile is not entered.
  running_ = false;
  syncPaused();
  std::vector<RefPtr<Node>> children = children_;
  for (RefPtr<Node>& child : children) {
    if (child->parent_ == this && child->running_) {
      child->onExit();
    }
  }
}

void Node::cleanup() {
  stopAllActions();
  scheduler().unscheduleAllForTarget(this);
  // The copy holds references, so the walk stays valid if a child's cleanup changes the list.
  std::vector<RefPtr<Node>> children = children_;
  for (RefPtr<Node>& child : children) {
    child->cleanup();
  }
}

AffineTransform Node::getNodeToParentTransform() const {
  // Scale and rotate about the anchor, then place the anchor at position.
  const PointF anchor = getAnchorPointInPoints();
  // Negated because y points up, where positive angles turn counter-clockwise. A rotation of 90
  // gives cosine 0 and sine -1, so (1, 0) maps to (0, -1): right turns to down.
  const float radians = -rotation_ * kDegreesToRadians;
  // Most nodes never turn: their cosine is one and their sine the zero
  // itself, sign and all, as the functions would give.
  const bool upright = radians == 0.0f;
  const float cosR = upright ? 1.0f : std::cos(radians);
  const float sinR = upright ? radians : std::sin(radians);
  AffineTransform t;
  t.a = cosR * scaleX_;
  t.b = sinR * scaleX_;
  t.c = -sinR * scaleY_;
  t.d = cosR * scaleY_;
  // Solved so that the anchor lands on position. With scale 2, no rotation, anchor (50, 20) and
  // position (100, 100), the shift is (0, 60), and the anchor maps to (100, 100).
  t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
  t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
  return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform t = getNodeToParentTransform();
  for (const Node* p = parent_; p != nullptr; p = p->parent_) {
    // The parent goes on the left, as in visit: the point passes through the inner transform
    // first, then each parent's in turn.
    t = p->getNodeToParentTransform().concat(t);
  }
  return t;
}

// Needs a non-zero scale on this node and its parents, as a flattened transform has no inverse;
// MenuItem::containsWorldPoint tests for that before inverting.
AffineTransform Node::getWorldToNodeTransform() const {
  return getNodeToWorldTransform().inverted();
}

PointF Node::convertToNodeSpace(const PointF& worldPoint) const {
  return getWorldToNodeTransform().apply(worldPoint);
}

PointF Node::convertToWorldSpace(const PointF& nodePoint) const {
  return getNodeToWorldTransform().apply(nodePoint);
}

RectF Node::getBoundingBox() const {
  return getNodeToParentTransform().apply(
      RectF(0.0f, 0.0f, contentSize_.width, contentSize_.height));
}

bool Node::isShownInTree() const {
  for (const Node* node = this; node != nullptr; node = node->parent_) {
    if (!node->visible_) {
      return false;
    }
  }
  return true;
}

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
                 const ColorRGBA& parentColor) {
  // Returning here skips the children too, so hiding a node hides its whole subtree.
  if (!visible_) {
    return;
  }
  const AffineTransform transform = parentTransform.concat(getNodeToParentTransform());
  // Scaled so that 255 changes nothing: 128 under a parent of 255 stays 128, under one of 128 it
  // becomes 64. The fraction is dropped.
  const uint8_t opacity =
      static_cast<uint8_t>(static_cast<unsigned>(opacity_) * parentOpacity / 255u);
  ColorRGBA color = color_;
  color.r = static_cast<uint8_t>(color.r * parentColor.r / 255u);
  color.g = static_cast<uint8_t>(color.g * parentColor.g / 255u);
  color.b = static_cast<uint8_t>(color.b * parentColor.b / 255u);
  // Drawing never adds or removes nodes, so the sorted list holds.
  const std::vector<Node*>& sorted = getSortedChildren();
  size_t next = 0;
  // Children below zero draw behind their parent.
  for (; next < sorted.size() && sorted[next]->localZOrder_ < 0; ++next) {
    // With a cascade off, children get 255 or white, the neutral values, which also shuts out what
    // came from further up.
    sorted[next]->visit(renderer, transform, cascadeOpacity_ ? opacity : 255,
                        cascadeColor_ ? color : ColorRGBA::white());
  }
  draw(renderer, transform, opacity, color);
  for (; next < sorted.size(); ++next) {
    sorted[next]->visit(renderer, transform, cascadeOpacity_ ? opacity : 255,
                        cascadeColor_ ? color : ColorRGBA::white());
  }
}

void Node::draw(Renderer&, const AffineTransform&, uint8_t, const ColorRGBA&) {}

}  // namespace engine
