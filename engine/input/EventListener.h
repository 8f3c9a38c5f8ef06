#pragma once

#include "engine/base/RefCounted.h"

namespace engine {

class Node;

// Base of the listeners the event dispatcher calls. A listener belongs to a
// node, whose place in the scene graph orders it among the others; the
// node is not retained, the dispatcher forgets the listener when the node
// goes away.
class EventListener : public RefCounted {
 public:
  Node* getNode() const { return node_; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isRegistered() const { return node_ != nullptr; }

 private:
  friend class EventDispatcher;

  Node* node_ = nullptr;
  bool enabled_ = true;
};

}  // namespace engine
