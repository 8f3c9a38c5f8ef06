/*
 * Cycles through a list of sub-items, with only the current one attached as a child. The list
 * keeps a reference on each sub-item, so those detached stay alive until their turn. Pressed state
 * goes to the current sub-item, enabled state to all.
 */
#include "engine/nodes/MenuItemToggle.h"

namespace engine {

bool MenuItemToggle::setUp(Callback callback, const std::vector<MenuItem*>& items) {
  if (!MenuItem::setUp(std::move(callback))) {
    return false;
  }
  for (MenuItem* item : items) {
    addSubItem(item);
  }
  if (subItems_.empty()) {
    return false;
  }
  setSelectedIndex(0);
  return true;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
  if (item != nullptr) {
    item->setEnabled(isEnabled());
    subItems_.emplace_back(item);
  }
}

MenuItem* MenuItemToggle::getSubItem(size_t index) const {
  return index < subItems_.size() ? subItems_[index].get() : nullptr;
}

void MenuItemToggle::setSelectedIndex(int index) {
  if (index < 0 || static_cast<size_t>(index) >= subItems_.size()) {
    return;
  }
  // Before the first choice the index is -1, which as size_t exceeds any list size, so this is
  // null.
  MenuItem* current = getSelectedItem();
  if (current != nullptr) {
    current->removeFromParent();
  }
  selectedIndex_ = index;
  MenuItem* item = subItems_[static_cast<size_t>(index)].get();
  item->removeFromParent();
  const SizeF size = item->getContentSize();
  setContentSize(size);
  // Puts the sub-item's lower left corner on the toggle's origin: 80 by 40 with anchor (0.5, 0.5)
  // goes to (40, 20).
  item->setPosition(size.width * item->getAnchorPoint().x, size.height * item->getAnchorPoint().y);
  addChild(item);
}

void MenuItemToggle::activate() {
  // Checked here as well as in the base, or a disabled toggle would still advance.
  if (!isEnabled()) {
    return;
  }
  setSelectedIndex((selectedIndex_ + 1) % static_cast<int>(subItems_.size()));
  MenuItem::activate();
}

void MenuItemToggle::selected() {
  MenuItem::selected();
  if (MenuItem* item = getSelectedItem()) {
    item->selected();
  }
}

void MenuItemToggle::unselected() {
  MenuItem::unselected();
  if (MenuItem* item = getSelectedItem()) {
    item->unselected();
  }
}

void MenuItemToggle::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  for (const RefPtr<MenuItem>& item : subItems_) {
    item->setEnabled(enabled);
  }
}

}  // namespace engine
