/*
 * Keeps one element per node with the actions running on it, and steps them all from `update`.
 * Elements are searched linearly by target, and a new one is appended when a node gets its first
 * action. Starting, stepping or stopping an action can call back into the manager, so element
 * pointers are looked up again after such calls. While `updating_` is set, emptied elements stay
 * in place, and `purgeEmpty` drops them once the pass is over.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"

namespace engine {

ActionManager::~ActionManager() {
  removeAllActions();
}

ActionManager::Element* ActionManager::findElement(const Node* target) {
  for (Element& element : elements_) {
    if (element.target.get() == target) {
      return &element;
    }
  }
  return nullptr;
}

const ActionManager::Element* ActionManager::findElement(const Node* target) const {
  return const_cast<ActionManager*>(this)->findElement(target);
}

// During an update new elements are only appended, so with targets A, B, C a step of B that adds D
// puts it at index 3 and C is still found at 2 without a search.
const ActionManager::Element* ActionManager::findElement(const Node* target, size_t hint) const {
  // Elements are only erased outside an update, so during one a target is
  // where the update's snapshot found it.
  if (hint < elements_.size() && elements_[hint].target.get() == target) {
    return &elements_[hint];
  }
  return findElement(target);
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  // An action that already has a target is refused, so one action object is never driven from two
  // lists.
  if (action == nullptr || target == nullptr || action->isRunning()) {
    return;
  }
  Element* element = findElement(target);
  if (element == nullptr) {
    // `paused` counts only for a new element; a target that already has one keeps its current
    // paused state.
    elements_.push_back(Element{RefPtr<Node>(target), {}, paused});
    element = &elements_.back();
  }
  // The action is listed before it starts, because starting may add further actions and reallocate
  // `elements_`, after which `element` could dangle.
  element->actions.emplace_back(action);
  action->startWithTarget(target);
}

// Erases before stopping, so code run by `stop` no longer finds the action here. The caller has to
// purge afterwards, as the element may be left empty.
void ActionManager::stopAndErase(Element& element, size_t index) {
  // The erase may drop the last reference; keep the action until it stopped.
  RefPtr<Action> action = element.actions[index];
  element.actions.erase(element.actions.begin() + static_cast<long>(index));
  action->stop();
}

void ActionManager::removeAction(Action* action) {
  for (Element& element : elements_) {
    for (size_t i = 0; i < element.actions.size(); ++i) {
      if (element.actions[i].get() == action) {
        stopAndErase(element, i);
        purgeEmpty();
        // The loops must not go on from here: the stop and the purge may have changed both
        // vectors.
        return;
      }
    }
  }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
  Element* element = findElement(target);
  if (element == nullptr) {
    return;
  }
  for (size_t i = 0; i < element->actions.size(); ++i) {
    if (element->actions[i]->getTag() == tag) {
      stopAndErase(*element, i);
      break;
    }
  }
  purgeEmpty();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
  Element* element = findElement(target);
  if (element == nullptr) {
    return;
  }
  while (!element->actions.empty()) {
    stopAndErase(*element, element->actions.size() - 1);
    // `stop` may have added or removed elements, so the old pointer cannot be trusted for the next
    // round.
    element = findElement(target);
    if (element == nullptr) {
      return;
    }
  }
  purgeEmpty();
}

void ActionManager::removeAllActions() {
  while (!elements_.empty()) {
    const Node* target = elements_.back().target.get();
    removeAllActionsFromTarget(target);
    // During an update `purgeEmpty` does nothing, so the emptied element is popped here; otherwise
    // the loop would never end.
    if (!elements_.empty() && elements_.back().target.get() == target) {
      elements_.pop_back();
    }
  }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  const Element* element = findElement(target);
  if (element == nullptr) {
    return nullptr;
  }
  for (const RefPtr<Action>& action : element->actions) {
    if (action->getTag() == tag) {
      return action.get();
    }
  }
  return nullptr;
}

// Counts paused actions too.
int ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  const Element* element = findElement(target);
  return element == nullptr ? 0 : static_cast<int>(element->actions.size());
}

void ActionManager::pauseTarget(const Node* target) {
  if (Element* element = findElement(target)) {
    element->paused = true;
  }
}

void ActionManager::resumeTarget(const Node* target) {
  if (Element* element = findElement(target)) {
    element->paused = false;
  }
}

bool ActionManager::isTargetPaused(const Node* target) const {
  const Element* element = findElement(target);
  return element != nullptr && element->paused;
}

void ActionManager::update(float dt) {
  // Steps may add and remove actions anywhere, so every pass works on a
  // snapshot and checks membership again before touching an action.
  std::vector<RefPtr<Node>> targets;
  targets.reserve(elements_.size());
  for (const Element& element : elements_) {
    targets.push_back(element.target);
  }
  // From here to the end of the pass removals leave empty elements behind, which keeps the
  // snapshot's indexes valid as hints.
  updating_ = true;
  for (size_t i = 0; i < targets.size(); ++i) {
    const RefPtr<Node>& target = targets[i];
    const Element* element = findElement(target.get(), i);
    if (element == nullptr || element->paused) {
      continue;
    }
    // An action added to this target by one of these steps is not in the copy and gets its first
    // step in the next update.
    const std::vector<RefPtr<Action>> actions = element->actions;
    for (const RefPtr<Action>& action : actions) {
      // The previous step may have paused the target or moved the elements, so both are checked
      // before each action.
      element = findElement(target.get(), i);
      if (element == nullptr || element->paused) {
        break;
      }
      auto isThis = [&action](const RefPtr<Action>& a) { return a == action; };
      // An earlier action of this pass may have removed this one; the copy still holds it, but it
      // must not be stepped.
      if (std::none_of(element->actions.begin(), element->actions.end(), isThis)) {
        continue;
      }
      action->step(dt);
      if (action->isDone()) {
        removeAction(action.get());
      }
    }
  }
  updating_ = false;
  purgeEmpty();
}

void ActionManager::purgeEmpty() {
  if (updating_) {
    return;
  }
  // Erasing may release the last reference on a node whose destructor comes
  // back here; move the doomed elements out first.
  std::vector<Element> doomed;
  for (auto it = elements_.begin(); it != elements_.end();) {
    if (it->actions.empty()) {
      doomed.push_back(std::move(*it));
      it = elements_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
