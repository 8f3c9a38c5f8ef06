#pragma once

#include <vector>

#include "engine/nodes/MenuItem.h"

namespace engine {

// A button of several states, each a sub-item; only the current one is
// shown. Activation advances to the next state (after the last, the first)
// before the callback runs, so the callback reads the new state.
class MenuItemToggle : public MenuItem {
 public:
  static MenuItemToggle* create(Callback callback, const std::vector<MenuItem*>& items) {
    return createWithSetUp<MenuItemToggle>(std::move(callback), items);
  }
  // Null sub-items are skipped; at least one is needed.
  bool setUp(Callback callback, const std::vector<MenuItem*>& items);

  void addSubItem(MenuItem* item);
  size_t getSubItemCount() const { return subItems_.size(); }
  MenuItem* getSubItem(size_t index) const;
  int getSelectedIndex() const { return selectedIndex_; }
  // Out-of-range indexes are ignored.
  void setSelectedIndex(int index);
  MenuItem* getSelectedItem() const { return getSubItem(static_cast<size_t>(selectedIndex_)); }

  void activate() override;
  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 private:
  std::vector<RefPtr<MenuItem>> subItems_;
  int selectedIndex_ = -1;
};

}  // namespace engine
