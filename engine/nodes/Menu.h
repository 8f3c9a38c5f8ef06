#pragma once

#include <vector>

#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/MenuItem.h"

namespace engine {

// Hands the touches that land on its items to them: the item under the
// finger is shown selected, and lifting the finger on it activates it,
// unless it was disabled or hidden meanwhile.
// Touches that miss every item pass on to the nodes behind. Synthetic
// touches (key swipes) never press an item. Like a layer it covers the
// visible size with its origin at the lower left, so items are placed in
// screen coordinates.
class Menu : public Layer {
 public:
  static Menu* create() { return createWithSetUp<Menu>(std::vector<MenuItem*>()); }
  static Menu* createWithArray(const std::vector<MenuItem*>& items) {
    return createWithSetUp<Menu>(items);
  }
  template <typename... Items>
  static Menu* create(Items*... items) {
    return createWithArray(std::vector<MenuItem*>{items...});
  }
  bool setUp(const std::vector<MenuItem*>& items);

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // The item under the finger, or null.
  MenuItem* getSelectedItem() const { return selectedItem_.get(); }

 private:
  bool onTouchBegan(Touch* touch);
  void onTouchMoved(Touch* touch);
  void onTouchEnded(Touch* touch);
  void onTouchCancelled(Touch* touch);
  // The front-most enabled, visible item under a world point.
  MenuItem* itemForTouch(const Touch& touch) const;
  void select(MenuItem* item);

  RefPtr<EventListenerTouchOneByOne> listener_;
  RefPtr<MenuItem> selectedItem_;
  bool enabled_ = true;
};

}  // namespace engine
