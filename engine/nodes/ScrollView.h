#pragma once

#include "engine/input/EventListenerMouse.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/ScrollViewDelegate.h"

namespace engine {

// A vertical scroll list: a window of the view size onto a taller content
// container. The content offset is the container's position; it runs from
// the minimum offset (the container's top at the view's top) to the
// maximum (its bottom at the view's bottom). A drag moves the content with
// the finger (with resistance past the ends), lifting the finger lets it
// glide to a stop and springs it back inside the limits. Only what lies
// inside the view is drawn, and touches outside it pass on. The mouse
// wheel over the view scrolls it by kWheelStep a notch, within the limits;
// turned away from the player it moves towards the top. The view's
// lower-left corner is the node's origin. The delegate is not retained.
class ScrollView : public Node {
 public:
  // Finger travel before a touch counts as a drag rather than a tap.
  static constexpr float kDragThreshold = 8.0f;
  static constexpr float kAnimationDuration = 0.15f;
  static constexpr float kWheelStep = 80.0f;

  // A new empty container when `container` is null.
  static ScrollView* create(const SizeF& viewSize, Node* container = nullptr) {
    return createWithSetUp<ScrollView>(viewSize, container);
  }
  bool setUp(const SizeF& viewSize, Node* container);

  const SizeF& getViewSize() const { return viewSize_; }
  void setViewSize(const SizeF& size);
  Node* getContainer() const { return container_.get(); }
  ScrollViewDelegate* getDelegate() const { return delegate_; }
  void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

  PointF getContentOffset() const;
  // Brought inside the limits; the delegate hears of every move, also when
  // the offset stays as it was. Animated offsets glide there in
  // kAnimationDuration.
  void setContentOffset(const PointF& offset, bool animated = false);
  PointF minContainerOffset() const;
  PointF maxContainerOffset() const;
  bool isDragging() const { return dragging_; }

  // The nearest scroll list above `node`, or null.
  static ScrollView* enclosingScrollView(const Node* node);
  // False when a scroll list above `node` does not show `worldPoint`:
  // content scrolled out of view cannot be touched.
  static bool isInsideEnclosingViews(const Node* node, const PointF& worldPoint);
  bool containsWorldPoint(const PointF& worldPoint) const;

  void step(float dt) override;
  void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
             const ColorRGBA& parentColor) override;

 private:
  bool onTouchBegan(Touch* touch);
  void onTouchMoved(Touch* touch);
  void onTouchEnded(Touch* touch);
  bool onMouseScroll(const PointF& location, float amount);
  void moveContentTo(float y);
  void stopMotion();
  // One frame of gliding, bouncing or animating; false once at rest.
  bool glide(float dt);

  SizeF viewSize_;
  RefPtr<Node> container_;
  RefPtr<EventListenerTouchOneByOne> listener_;
  RefPtr<EventListenerMouse> wheelListener_;
  ScrollViewDelegate* delegate_ = nullptr;
  bool dragging_ = false;
  bool dragStarted_ = false;
  float dragSinceStep_ = 0.0f;
  float velocity_ = 0.0f;
  bool animating_ = false;
  float animationFrom_ = 0.0f;
  float animationTo_ = 0.0f;
  float animationTime_ = 0.0f;
};

}  // namespace engine
