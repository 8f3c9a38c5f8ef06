#pragma once

namespace engine {

class EventListener;
class Node;

// Where nodes sign up the listeners that hear touches, keys and the wheel:
// the director's event dispatcher, which walks the scene graph above them.
class ListenerRegistry {
 public:
  // A listener belongs to one node; adding it again moves it to `node`.
  virtual void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) = 0;
  virtual void removeEventListener(EventListener* listener) = 0;
  // Called by a node that goes away.
  virtual void removeEventListenersForTarget(const Node* node) = 0;
  // Stops `id` for every listener that claimed it except `keeper`, which
  // takes the touch over (a list that starts scrolling under a button).
  virtual void cancelTouchForOthers(int id, const EventListener* keeper) = 0;

 protected:
  ~ListenerRegistry() = default;
};

}  // namespace engine
