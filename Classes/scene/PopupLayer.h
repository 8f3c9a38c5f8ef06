#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/nodes/Layer.h"

// A modal layer. While open it claims every touch that its own children
// (its buttons) do not take, swipes made from keys included, so nothing
// behind it hears them; and it holds the actions and steps of the subtree
// it covers. Put it in front of what it covers (added later or at a higher
// z-order). A popup may be built once and opened and closed many times;
// where it stands and whether it shows stay the owner's business.
class PopupLayer : public engine::Layer {
 public:
  static PopupLayer* create() { return engine::createWithSetUp<PopupLayer>(); }
  bool setUp() override;

  // Opens the popup over `covered` (may be null: only touches are held).
  // Every node of the covered subtree that is not paused yet is paused,
  // except the popup itself and what lies under it; opening again first
  // closes.
  void open(engine::Node* covered);
  // Resumes exactly the nodes that open paused and stops claiming touches.
  // Does nothing while closed.
  void close();
  bool isOpen() const { return open_; }

 private:
  void pauseSubtree(engine::Node* node);

  engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
  std::vector<engine::RefPtr<engine::Node>> pausedNodes_;
  bool open_ = false;
};
