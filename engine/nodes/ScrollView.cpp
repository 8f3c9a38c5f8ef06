/*
 * Scrolls a container vertically inside a clipped window, driven by touch, wheel and program.
 * Vertical moves go through moveContentTo(), which also tells the delegate. Motion over time runs
 * in step(): during a drag it only measures the finger's speed, afterwards glide() plays an
 * animation, springs back from an end or coasts. The step is scheduled when a drag or animation
 * starts, and stopMotion() ends it. The limits are computed afresh from the container's height, so
 * they follow one that grows or shrinks.
 */
#include "engine/nodes/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/input/ListenerRegistry.h"
#include "engine/nodes/NodeServices.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Share of the finger's travel the content follows past an end.
constexpr float kOverscrollResistance = 0.5f;
// Speed left after one second of gliding.
constexpr float kFrictionPerSecond = 0.02f;
// Below this (units per second) a glide stops.
constexpr float kRestSpeed = 10.0f;
// Share of the distance back inside the limits covered per second.
constexpr float kBounceRate = 12.0f;

}  // namespace

bool ScrollView::setUp(const SizeF& viewSize, Node* container) {
  if (!Node::setUp()) {
    return false;
  }
  setViewSize(viewSize);
  container_ = container != nullptr ? container : Node::create();
  if (!container_) {
    return false;
  }
  // A container handed in may still hang under another node. container_ already holds a reference,
  // so detaching cannot destroy it.
  container_->removeFromParent();
  container_->setAnchorPoint(PointF(0.0f, 0.0f));
  container_->setPosition(0.0f, 0.0f);
  addChild(container_.get());
  listener_ = EventListenerTouchOneByOne::create();
  // Buttons in the list claim first; the list must still hear the touch.
  listener_->setSwallowTouches(false);
  listener_->onTouchBegan = [this](Touch* touch) { return onTouchBegan(touch); };
  listener_->onTouchMoved = [this](Touch* touch) { onTouchMoved(touch); };
  listener_->onTouchEnded = [this](Touch* touch) { onTouchEnded(touch); };
  listener_->onTouchCancelled = [this](Touch* touch) { onTouchEnded(touch); };
  ListenerRegistry& listeners = NodeServices::get().getListenerRegistry();
  listeners.addEventListenerWithSceneGraphPriority(listener_.get(), this);
  wheelListener_ = EventListenerMouse::create();
  wheelListener_->onMouseScroll = [this](const PointF& location, float amount) {
    return onMouseScroll(location, amount);
  };
  listeners.addEventListenerWithSceneGraphPriority(wheelListener_.get(), this);
  return true;
}

void ScrollView::setViewSize(const SizeF& size) {
  viewSize_ = size;
  setContentSize(size);
}

PointF ScrollView::getContentOffset() const {
  return container_->getPosition();
}

PointF ScrollView::minContainerOffset() const {
  const float height = container_->getContentSize().height * container_->getScaleY();
  // Lines up the container's top with the view's top: a view of 300 over a container of 1000 gives
  // -700, over one of 200 gives 100.
  return PointF(0.0f, viewSize_.height - height);
}

PointF ScrollView::maxContainerOffset() const {
  // A container shorter than the view stays with its top at the top.
  return PointF(0.0f, std::max(0.0f, minContainerOffset().y));
}

void ScrollView::setContentOffset(const PointF& offset, bool animated) {
  // std::clamp needs a low bound not above the high one, which holds because the maximum is the
  // larger of 0 and the minimum. For a short container both are equal, so it stays pinned.
  const float y = std::clamp(offset.y, minContainerOffset().y, maxContainerOffset().y);
  // Must run before the animation fields are set, as it clears animating_ and may unschedule the
  // step.
  stopMotion();
  container_->setPositionX(offset.x);
  if (!animated) {
    moveContentTo(y);
    return;
  }
  animating_ = true;
  animationFrom_ = container_->getPositionY();
  animationTo_ = y;
  animationTime_ = 0.0f;
  scheduleStep();
}

void ScrollView::moveContentTo(float y) {
  container_->setPositionY(y);
  if (delegate_ != nullptr) {
    // The delegate may drop the last reference to the view; this one keeps it alive until the call
    // is over.
    RefPtr<ScrollView> keep(this);
    delegate_->scrollViewDidScroll(this);
  }
}

void ScrollView::stopMotion() {
  animating_ = false;
  velocity_ = 0.0f;
  dragSinceStep_ = 0.0f;
  // A finger still down needs the step to go on measuring its speed.
  if (!dragging_) {
    unscheduleStep();
  }
}

bool ScrollView::containsWorldPoint(const PointF& worldPoint) const {
  const PointF local = convertToNodeSpace(worldPoint);
  return RectF(0.0f, 0.0f, viewSize_.width, viewSize_.height).containsPoint(local);
}

ScrollView* ScrollView::enclosingScrollView(const Node* node) {
  for (Node* parent = node->getParent(); parent != nullptr; parent = parent->getParent()) {
    if (auto* view = dynamic_cast<ScrollView*>(parent)) {
      return view;
    }
  }
  return nullptr;
}

bool ScrollView::isInsideEnclosingViews(const Node* node, const PointF& worldPoint) {
  for (const ScrollView* view = enclosingScrollView(node); view != nullptr;
       view = enclosingScrollView(view)) {
    if (!view->containsWorldPoint(worldPoint)) {
      return false;
    }
  }
  return true;
}

bool ScrollView::onTouchBegan(Touch* touch) {
  if (dragging_ || touch->isSynthetic() || !isInsideEnclosingViews(this, touch->getLocation()) ||
      !containsWorldPoint(touch->getLocation())) {
    return false;
  }
  stopMotion();
  dragging_ = true;
  dragStarted_ = false;
  scheduleStep();
  return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
  const PointF start = convertToNodeSpace(touch->getStartLocation());
  const PointF now = convertToNodeSpace(touch->getLocation());
  if (!dragStarted_) {
    if (std::fabs(now.y - start.y) < kDragThreshold) {
      return;
    }
    dragStarted_ = true;
    // From here on the touch scrolls: a button under it must not fire.
    NodeServices::get().getListenerRegistry().cancelTouchForOthers(touch->getId(), listener_.get());
  }
  float delta = now.y - convertToNodeSpace(touch->getPreviousLocation()).y;
  const float y = container_->getPositionY();
  if (y < minContainerOffset().y || y > maxContainerOffset().y) {
    delta *= kOverscrollResistance;
  }
  dragSinceStep_ += delta;
  moveContentTo(y + delta);
}

// Leaves velocity_ as the last step measured it; the step scheduled since the touch began then
// takes up the glide or the spring back.
void ScrollView::onTouchEnded(Touch*) {
  dragging_ = false;
  dragStarted_ = false;
}

bool ScrollView::onMouseScroll(const PointF& location, float amount) {
  if (!isInsideEnclosingViews(this, location) || !containsWorldPoint(location)) {
    return false;
  }
  // A wheel turn while the finger drags is the finger's to settle.
  if (!dragging_) {
    setContentOffset(PointF(getContentOffset().x, getContentOffset().y - amount * kWheelStep));
  }
  return true;
}

void ScrollView::step(float dt) {
  if (dt <= 0.0f) {
    return;
  }
  if (dragging_) {
    // 12 units in a frame of 1/60 s make 720 units per second; a frame without movement makes 0,
    // so a finger that rests before lifting gives no glide.
    velocity_ = dragSinceStep_ / dt;
    dragSinceStep_ = 0.0f;
    return;
  }
  if (!glide(dt)) {
    stopMotion();
  }
}

bool ScrollView::glide(float dt) {
  float y = container_->getPositionY();
  if (animating_) {
    animationTime_ = std::min(animationTime_ + dt, kAnimationDuration);
    const float t = animationTime_ / kAnimationDuration;
    // Eases out: halfway through the time, at t = 0.5, three quarters of the way is covered.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    moveContentTo(animationFrom_ + (animationTo_ - animationFrom_) * eased);
    return animationTime_ < kAnimationDuration;
  }
  const float low = minContainerOffset().y;
  const float high = maxContainerOffset().y;
  if (y < low || y > high) {
    // Past an end: no more gliding, spring back to the limit.
    velocity_ = 0.0f;
    const float limit = y < low ? low : high;
    // At 1/60 s a frame closes a fifth of the gap, 20 units becoming 16 and then 12.8. The cap at
    // 1 keeps a long frame from overshooting, and the half-unit snap below ends an approach that
    // would otherwise only creep closer.
    y += (limit - y) * std::min(1.0f, dt * kBounceRate);
    if (std::fabs(limit - y) < 0.5f) {
      y = limit;
    }
    moveContentTo(y);
    return y != limit;
  }
  if (std::fabs(velocity_) < kRestSpeed) {
    return false;
  }
  moveContentTo(y + velocity_ * dt);
  // Raising to dt makes the decay independent of the frame rate: 1000 units per second become 20
  // after one second, however it is divided.
  velocity_ *= std::pow(kFrictionPerSecond, dt);
  return true;
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentTransform,
                       uint8_t parentOpacity, const ColorRGBA& parentColor) {
  if (!isVisible()) {
    return;
  }
  const AffineTransform transform = parentTransform.concat(getNodeToParentTransform());
  // The push and pop must stay paired around the children's drawing.
  renderer.pushScissor(transform.apply(RectF(0.0f, 0.0f, viewSize_.width, viewSize_.height)));
  Node::visit(renderer, parentTransform, parentOpacity, parentColor);
  renderer.popScissor();
}

}  // namespace engine
