#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/ColorRGBA.h"
#include "engine/base/PointF.h"
#include "engine/base/RectF.h"
#include "engine/base/RefCounted.h"
#include "engine/base/RefPtr.h"
#include "engine/base/SizeF.h"

namespace engine {

class Action;
class Renderer;

// A node of the scene graph. A parent keeps a reference on each child; the
// child knows its parent without one. Position is the anchor point in the
// parent's space; children are visited in z-order, then order of arrival.
// While a node is not on a running scene its actions and steps wait.
class Node : public RefCounted {
 public:
  static constexpr int kInvalidTag = -1;

  static Node* create() { return createWithSetUp<Node>(); }
  Node();
  ~Node() override;
  virtual bool setUp();
  // Nodes that exist now, on stage or not: the figure a leak shows in.
  static size_t getLiveCount() { return liveCount_; }

  const PointF& getPosition() const { return position_; }
  void setPosition(const PointF& position) { position_ = position; }
  void setPosition(float x, float y) { position_ = PointF(x, y); }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setPositionX(float x) { position_.x = x; }
  void setPositionY(float y) { position_.y = y; }

  const PointF& getAnchorPoint() const { return anchorPoint_; }
  void setAnchorPoint(const PointF& anchor) { anchorPoint_ = anchor; }
  PointF getAnchorPointInPoints() const;

  const SizeF& getContentSize() const { return contentSize_; }
  virtual void setContentSize(const SizeF& size) { contentSize_ = size; }

  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  // Reads scale x; meaningful when both axes carry the same scale.
  float getScale() const { return scaleX_; }
  void setScaleX(float scale) { scaleX_ = scale; }
  void setScaleY(float scale) { scaleY_ = scale; }
  void setScale(float scale) { scaleX_ = scaleY_ = scale; }
  void setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
  }

  // Degrees, clockwise as seen on screen.
  float getRotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }

  uint8_t getOpacity() const { return opacity_; }
  virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
  const ColorRGBA& getColor() const { return color_; }
  virtual void setColor(const ColorRGBA& color) { color_ = color; }
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
  bool isCascadeColorEnabled() const { return cascadeColor_; }
  void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }

  bool isVisible() const { return visible_; }
  virtual void setVisible(bool visible) { visible_ = visible; }
  // Whether the node and every parent above it are shown.
  bool isShownInTree() const;

  int getLocalZOrder() const { return localZOrder_; }
  void setLocalZOrder(int z);
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const std::string& getName() const { return name_; }
  void setName(const std::string& name) { name_ = name; }
  // The user object is retained by the node.
  RefCounted* getUserObject() const { return userObject_.get(); }
  void setUserObject(RefCounted* object) { userObject_ = object; }

  // Children. addChild retains; a child that already has a parent is refused.
  void addChild(Node* child);
  void addChild(Node* child, int localZOrder);
  void addChild(Node* child, int localZOrder, int tag);
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
  size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }
  // With cleanup the child's actions and steps are stopped too.
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  // Children in drawing order: z-order, then order of arrival. Sorted
  // again only after a child arrives, leaves or changes its z-order; the
  // list is valid until then.
  const std::vector<Node*>& getSortedChildren() const;

  // Actions, run by the director's action manager.
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  int getNumberOfRunningActions() const;

  // Per-frame hook, called once scheduled with scheduleStep.
  virtual void step(float dt);
  void scheduleStep(int priority = 0);
  void unscheduleStep();

  // Pausing holds this node's actions and steps, not its children's. A
  // scene may override both to hold its own choice of nodes instead.
  virtual void pause();
  virtual void resume();
  bool isPaused() const { return paused_; }

  bool isRunning() const { return running_; }
  // Called when the node joins or leaves a running scene.
  virtual void onEnter();
  virtual void onExit();
  // Stops actions and steps of the whole subtree.
  virtual void cleanup();

  // Transforms between spaces; world space is the scene's design space.
  AffineTransform getNodeToParentTransform() const;
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const;
  PointF convertToNodeSpace(const PointF& worldPoint) const;
  PointF convertToWorldSpace(const PointF& nodePoint) const;
  // The content rectangle in the parent's space; nodes that draw beyond
  // their content size report what they draw.
  virtual RectF getBoundingBox() const;

  // Drawing: visit walks the subtree in drawing order and draws each
  // visible node with its transform to world space.
  virtual void visit(Renderer& renderer, const AffineTransform& parentTransform,
                     uint8_t parentOpacity, const ColorRGBA& parentColor);
  virtual void draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
                    const ColorRGBA& color);

 private:
  void syncPaused();
  void detachChild(size_t index, bool cleanup);

  PointF position_;
  PointF anchorPoint_;
  SizeF contentSize_;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  float rotation_ = 0.0f;
  uint8_t opacity_ = 255;
  ColorRGBA color_;
  bool cascadeOpacity_ = true;
  bool cascadeColor_ = false;
  bool visible_ = true;
  int localZOrder_ = 0;
  unsigned arrivalOrder_ = 0;
  unsigned nextArrival_ = 0;
  int tag_ = kInvalidTag;
  std::string name_;
  RefPtr<RefCounted> userObject_;
  std::vector<RefPtr<Node>> children_;
  mutable std::vector<Node*> sortedChildren_;
  mutable bool sortedChildrenStale_ = false;
  Node* parent_ = nullptr;
  bool running_ = false;
  bool paused_ = false;
  // The engine runs on one thread.
  static size_t liveCount_;
};

}  // namespace engine
