#pragma once

#include <map>
#include <vector>

#include "engine/base/PointF.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerMouse.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ListenerRegistry.h"
#include "engine/input/SwipeGesture.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

// Hands touches, keys and the mouse wheel to the listeners of the nodes on the running
// scene and the director's overlay, front-most node first (the reverse of
// drawing order; the overlay is in front). Listeners of nodes that are
// hidden (or under a hidden parent), paused, or on neither hear nothing,
// and while the overlay captures input the scene hears nothing. The dispatcher keeps a reference on
// each listener and holds the listener's node alive while calling it, so a callback may remove its
// own node.
class EventDispatcher final : public ListenerRegistry {
 public:
  // The id of the made-up touches of key and pad swipes; real touches use
  // zero and up.
  static constexpr int kSwipeTouchId = -2;

  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) override;
  void removeEventListener(EventListener* listener) override;
  void removeEventListenersForTarget(const Node* node) override;

  void dispatchTouchBegan(int id, const PointF& location, bool synthetic = false);
  void dispatchTouchMoved(int id, const PointF& location);
  void dispatchTouchEnded(int id, const PointF& location);
  void dispatchTouchCancelled(int id);
  // Every touch in progress is cancelled (the window lost the focus).
  void cancelAllTouches();
  void cancelTouchForOthers(int id, const EventListener* keeper) override;
  size_t getActiveTouchCount() const { return touches_.size(); }

  void dispatchKeyPressed(KeyCode key);
  void dispatchKeyReleased(KeyCode key);
  // A whole stroke, began, moved and ended, from the middle of the visible
  // area the way `direction` points, as a synthetic touch.
  void dispatchSwipe(SwipeDirection direction);
  // The wheel turned `amount` notches over `location` (design space).
  void dispatchMouseScroll(const PointF& location, float amount);

 private:
  struct ActiveTouch {
    Touch touch;
    std::vector<RefPtr<EventListenerTouchOneByOne>> claimers;
  };

  // The listeners that may hear an event now, front-most first.
  template <typename T>
  std::vector<RefPtr<T>> deliverable(const std::vector<RefPtr<T>>& listeners) const;
  void finishTouch(int id, const PointF* location, bool cancelled);
  void dispatchKey(KeyCode key, EventListenerKeyboard::KeyFunction EventListenerKeyboard::*call);
  template <typename T>
  static void eraseListener(std::vector<RefPtr<T>>& listeners, const EventListener* listener);

  std::vector<RefPtr<EventListenerTouchOneByOne>> touchListeners_;
  std::vector<RefPtr<EventListenerKeyboard>> keyListeners_;
  std::vector<RefPtr<EventListenerMouse>> mouseListeners_;
  std::map<int, ActiveTouch> touches_;
};

}  // namespace engine
