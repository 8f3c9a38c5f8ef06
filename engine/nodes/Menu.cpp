/*
 * Turns touches into selection and activation of menu items. A touch that begins on an item claims
 * it, moves reselect whatever item lies under the finger, and the end clears the selection before
 * it activates the item. All four handlers change selectedItem_ through select, which keeps the
 * items' shown state in step with it.
 */
#include "engine/nodes/Menu.h"

#include "engine/input/ListenerRegistry.h"
#include "engine/nodes/NodeServices.h"
#include "engine/nodes/ScrollView.h"

namespace engine {

bool Menu::setUp(const std::vector<MenuItem*>& items) {
  if (!Layer::setUp()) {
    return false;
  }
  for (MenuItem* item : items) {
    addChild(item);
  }
  listener_ = EventListenerTouchOneByOne::create();
  // The handlers capture a bare pointer: a counted one would form a cycle, menu to listener to
  // menu, and keep both alive.
  listener_->onTouchBegan = [this](Touch* touch) { return onTouchBegan(touch); };
  listener_->onTouchMoved = [this](Touch* touch) { onTouchMoved(touch); };
  listener_->onTouchEnded = [this](Touch* touch) { onTouchEnded(touch); };
  listener_->onTouchCancelled = [this](Touch* touch) { onTouchCancelled(touch); };
  NodeServices::get().getListenerRegistry().addEventListenerWithSceneGraphPriority(listener_.get(),
                                                                                   this);
  return true;
}

bool Menu::onTouchBegan(Touch* touch) {
  // While an item is selected, a further touch is refused, so a second finger cannot take over the
  // selection.
  if (!enabled_ || touch->isSynthetic() || selectedItem_) {
    return false;
  }
  MenuItem* item = itemForTouch(*touch);
  if (item == nullptr) {
    return false;
  }
  // Inside a scroll list the list must see the touch too, so that a drag
  // that starts on a button still scrolls (and takes the touch from us).
  listener_->setSwallowTouches(ScrollView::enclosingScrollView(this) == nullptr);
  select(item);
  return true;
}

void Menu::onTouchMoved(Touch* touch) {
  MenuItem* item = itemForTouch(*touch);
  if (item != selectedItem_.get()) {
    select(item);
  }
}

void Menu::onTouchEnded(Touch* touch) {
  // Keeps the item past select(nullptr), which clears the member.
  RefPtr<MenuItem> item = selectedItem_;
  select(nullptr);
  // A button hidden while a finger rests on it must not fire when the
  // finger lifts.
  if (item && enabled_ && item->isEnabled() && item->getParent() == this && item->isShownInTree() &&
      item->containsWorldPoint(touch->getLocation())) {
    // The callback may remove this menu, so it is held until the call returns.
    RefPtr<Menu> keep(this);
    item->activate();
  }
}

void Menu::onTouchCancelled(Touch*) {
  select(nullptr);
}

void Menu::select(MenuItem* item) {
  if (selectedItem_) {
    selectedItem_->unselected();
  }
  selectedItem_ = item;
  if (item != nullptr) {
    item->selected();
  }
}

MenuItem* Menu::itemForTouch(const Touch& touch) const {
  const PointF& location = touch.getLocation();
  if (!ScrollView::isInsideEnclosingViews(this, location)) {
    return nullptr;
  }
  // The list runs back to front; walking it in reverse finds the item drawn on top where two
  // overlap.
  const std::vector<Node*> children = getSortedChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (item != nullptr && item->isVisible() && item->isEnabled() &&
        item->containsWorldPoint(location)) {
      return item;
    }
  }
  return nullptr;
}

}  // namespace engine
