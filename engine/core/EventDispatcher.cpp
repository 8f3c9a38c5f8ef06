/*
 * Keeps listeners in one list per kind and decides afresh for each key, wheel turn or touch start
 * who may hear it, by numbering the visible nodes in drawing order and sorting the listeners by
 * their node's number, highest first. A touch is different: those who claim it at its start are
 * stored under its id, and its later moves and end go to them without another ranking. Callbacks
 * may remove listeners, end touches or start new ones, so the dispatch loops walk copies that hold
 * references and check the live state again before calling.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/core/Director.h"
#include "engine/nodes/Node.h"

namespace engine {

namespace {

using DrawRanks = std::unordered_map<const Node*, int>;

// Numbers the visible nodes in drawing order: children below zero, the
// node, then the other children. A hidden node hides its subtree.
void rankInDrawingOrder(const Node* node, DrawRanks& ranks, int& next) {
  if (!node->isVisible()) {
    return;
  }
  const std::vector<Node*> sorted = node->getSortedChildren();
  size_t i = 0;
  // Relies on the children being sorted by ascending z order. With childless children at -1, 0 and
  // 2, the first gets rank 0, the node 1, and the others 2 and 3.
  for (; i < sorted.size() && sorted[i]->getLocalZOrder() < 0; ++i) {
    rankInDrawingOrder(sorted[i], ranks, next);
  }
  ranks[node] = next++;
  for (; i < sorted.size(); ++i) {
    rankInDrawingOrder(sorted[i], ranks, next);
  }
}

// The overlay draws above the scene, so its nodes rank in front of it.
DrawRanks rankRunningScene() {
  DrawRanks ranks;
  Director* director = Director::getInstanceIfAlive();
  if (director == nullptr) {
    return ranks;
  }
  // One counter runs through both trees, so each overlay rank is higher than each scene rank. With
  // no director the map stays empty and nobody hears the event.
  int next = 0;
  if (director->getRunningScene() != nullptr && !director->isOverlayCapturingInput()) {
    rankInDrawingOrder(director->getRunningScene(), ranks, next);
  }
  if (director->getOverlay() != nullptr) {
    rankInDrawingOrder(director->getOverlay(), ranks, next);
  }
  return ranks;
}

}  // namespace

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (listener == nullptr || node == nullptr) {
    return;
  }
  // Removal drops any earlier registration along with its touch claims, so a listener is never
  // listed twice. It also clears node_, so the new node has to be set afterwards.
  removeEventListener(listener);
  listener->node_ = node;
  if (auto* touch = dynamic_cast<EventListenerTouchOneByOne*>(listener)) {
    touchListeners_.emplace_back(touch);
  } else if (auto* key = dynamic_cast<EventListenerKeyboard*>(listener)) {
    keyListeners_.emplace_back(key);
  } else if (auto* mouse = dynamic_cast<EventListenerMouse*>(listener)) {
    mouseListeners_.emplace_back(mouse);
  }
}

template <typename T>
void EventDispatcher::eraseListener(std::vector<RefPtr<T>>& listeners,
                                    const EventListener* listener) {
  listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                 [listener](const RefPtr<T>& l) { return l.get() == listener; }),
                  listeners.end());
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  if (listener == nullptr || !listener->isRegistered()) {
    return;
  }
  // Keep it alive while it leaves: the lists may hold the last reference.
  RefPtr<EventListener> keep(listener);
  // Clearing the node makes isRegistered false, which is how a dispatch loop already walking a
  // copy of the list knows to skip this listener.
  listener->node_ = nullptr;
  eraseListener(touchListeners_, listener);
  eraseListener(keyListeners_, listener);
  eraseListener(mouseListeners_, listener);
  // Claims go too, so the listener gets no further moves and no end or cancel for touches in
  // progress.
  for (auto& entry : touches_) {
    eraseListener(entry.second.claimers, listener);
  }
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
  // Gathered first, because removeEventListener erases from the lists walked here. The lists keep
  // each gathered listener referenced until its own removal.
  std::vector<EventListener*> owned;
  for (const auto& listener : touchListeners_) {
    if (listener->getNode() == node) {
      owned.push_back(listener.get());
    }
  }
  for (const auto& listener : keyListeners_) {
    if (listener->getNode() == node) {
      owned.push_back(listener.get());
    }
  }
  for (const auto& listener : mouseListeners_) {
    if (listener->getNode() == node) {
      owned.push_back(listener.get());
    }
  }
  for (EventListener* listener : owned) {
    removeEventListener(listener);
  }
}

// The result holds its own references and is fixed before the first callback, so a listener added
// during an event does not hear that event. Nodes without a rank are off stage or hidden and drop
// out here.
template <typename T>
std::vector<RefPtr<T>> EventDispatcher::deliverable(const std::vector<RefPtr<T>>& listeners) const {
  const DrawRanks ranks = rankRunningScene();
  std::vector<std::pair<int, RefPtr<T>>> ranked;
  for (const RefPtr<T>& listener : listeners) {
    const Node* node = listener->getNode();
    if (!listener->isEnabled() || node == nullptr || node->isPaused()) {
      continue;
    }
    auto found = ranks.find(node);
    if (found != ranks.end()) {
      ranked.emplace_back(found->second, listener);
    }
  }
  // Front-most first; listeners of one node in the order they were added.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<RefPtr<T>> result;
  for (auto& entry : ranked) {
    result.push_back(entry.second);
  }
  return result;
}

void EventDispatcher::dispatchTouchBegan(int id, const PointF& location, bool synthetic) {
  if (touches_.count(id) != 0) {
    // The end of the last touch with this id never came.
    dispatchTouchCancelled(id);
  }
  // Recorded before any callback, so that a callback can already cancel this touch by its id.
  touches_.emplace(id, ActiveTouch{Touch(id, location, synthetic), {}});
  for (const auto& listener : deliverable(touchListeners_)) {
    // Looked up again each time round, since a callback may have ended the touch and made the old
    // iterator invalid.
    auto active = touches_.find(id);
    if (active == touches_.end()) {
      return;
    }
    if (!listener->isRegistered() || !listener->onTouchBegan) {
      continue;
    }
    RefPtr<Node> holdNode(listener->getNode());
    // Listeners get a copy, so what they do to it does not reach the stored touch.
    Touch touch = active->second.touch;
    if (!listener->onTouchBegan(&touch)) {
      continue;
    }
    active = touches_.find(id);
    // A claim counts only if both the touch and the listener's registration outlived the callback.
    if (active == touches_.end() || !listener->isRegistered()) {
      return;
    }
    active->second.claimers.push_back(listener);
    if (listener->isSwallowTouches()) {
      break;
    }
  }
  auto active = touches_.find(id);
  // An unclaimed touch is forgotten, so its later moves and its end return early.
  if (active != touches_.end() && active->second.claimers.empty()) {
    touches_.erase(active);
  }
}

void EventDispatcher::dispatchTouchMoved(int id, const PointF& location) {
  auto active = touches_.find(id);
  if (active == touches_.end()) {
    return;
  }
  active->second.touch.moveTo(location);
  const Touch touch = active->second.touch;
  const auto claimers = active->second.claimers;
  for (const auto& listener : claimers) {
    active = touches_.find(id);
    if (active == touches_.end()) {
      return;
    }
    const auto& now = active->second.claimers;
    // The walk uses a copy, so the live list is asked whether this listener still has its claim;
    // an earlier callback may have removed it or handed the touch to another.
    if (std::find(now.begin(), now.end(), listener) == now.end() || !listener->onTouchMoved) {
      continue;
    }
    RefPtr<Node> holdNode(listener->getNode());
    Touch copy = touch;
    listener->onTouchMoved(&copy);
  }
}

void EventDispatcher::dispatchTouchEnded(int id, const PointF& location) {
  finishTouch(id, &location, false);
}

void EventDispatcher::dispatchTouchCancelled(int id) {
  finishTouch(id, nullptr, true);
}

void EventDispatcher::finishTouch(int id, const PointF* location, bool cancelled) {
  auto active = touches_.find(id);
  if (active == touches_.end()) {
    return;
  }
  // Taken out of the map before the callbacks, so one of them may start a new touch with the same
  // id. A null location, as for a cancel, leaves the touch at its last known point.
  ActiveTouch finished = std::move(active->second);
  touches_.erase(active);
  if (location != nullptr) {
    finished.touch.moveTo(*location);
  }
  for (const auto& listener : finished.claimers) {
    const auto& call = cancelled ? listener->onTouchCancelled : listener->onTouchEnded;
    if (!listener->isRegistered() || !call) {
      continue;
    }
    RefPtr<Node> holdNode(listener->getNode());
    Touch copy = finished.touch;
    call(&copy);
  }
}

void EventDispatcher::cancelAllTouches() {
  // Starts from the front each time because callbacks may change the map. Each round erases the
  // entry it cancels, so the loop ends once callbacks start no new touches.
  while (!touches_.empty()) {
    dispatchTouchCancelled(touches_.begin()->first);
  }
}

void EventDispatcher::cancelTouchForOthers(int id, const EventListener* keeper) {
  auto active = touches_.find(id);
  if (active == touches_.end()) {
    return;
  }
  // The others lose their claim before any is called, so a callback sees the final list. The touch
  // itself stays active, and its data is copied because a callback may end it.
  std::vector<RefPtr<EventListenerTouchOneByOne>> others;
  auto& claimers = active->second.claimers;
  for (auto it = claimers.begin(); it != claimers.end();) {
    if (it->get() == keeper) {
      ++it;
    } else {
      others.push_back(*it);
      it = claimers.erase(it);
    }
  }
  const Touch touch = active->second.touch;
  for (const auto& listener : others) {
    if (listener->isRegistered() && listener->onTouchCancelled) {
      RefPtr<Node> holdNode(listener->getNode());
      Touch copy = touch;
      listener->onTouchCancelled(&copy);
    }
  }
}

void EventDispatcher::dispatchKeyPressed(KeyCode key) {
  dispatchKey(key, &EventListenerKeyboard::onKeyPressed);
}

void EventDispatcher::dispatchKeyReleased(KeyCode key) {
  dispatchKey(key, &EventListenerKeyboard::onKeyReleased);
}

// The member pointer selects the press or release function, so both share one walk. Nothing stops
// the walk early, unlike the wheel's.
void EventDispatcher::dispatchKey(KeyCode key,
                                  EventListenerKeyboard::KeyFunction EventListenerKeyboard::*call) {
  for (const auto& listener : deliverable(keyListeners_)) {
    const auto& function = (*listener).*call;
    if (listener->isRegistered() && function) {
      RefPtr<Node> holdNode(listener->getNode());
      function(key);
    }
  }
}

void EventDispatcher::dispatchMouseScroll(const PointF& location, float amount) {
  for (const auto& listener : deliverable(mouseListeners_)) {
    if (listener->isRegistered() && listener->onMouseScroll) {
      RefPtr<Node> holdNode(listener->getNode());
      if (listener->onMouseScroll(location, amount)) {
        return;
      }
    }
  }
}

void EventDispatcher::dispatchSwipe(SwipeDirection direction) {
  Director* director = Director::getInstanceIfAlive();
  if (director == nullptr) {
    return;
  }
  const SizeF visible = director->getVisibleSize();
  // A visible area of 1280x720 starts the stroke at (640, 360). If nobody claims the start, the
  // move and the end find no touch and do nothing.
  const PointF start(visible.width * 0.5f, visible.height * 0.5f);
  const PointF end = start + SwipeGesture::offset(direction);
  dispatchTouchBegan(kSwipeTouchId, start, true);
  dispatchTouchMoved(kSwipeTouchId, end);
  dispatchTouchEnded(kSwipeTouchId, end);
}

}  // namespace engine
