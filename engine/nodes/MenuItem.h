#pragma once

#include <functional>

#include "engine/input/KeyCommand.h"
#include "engine/nodes/Node.h"

namespace engine {

// A pressable entry of a Menu. The menu shows it selected while a finger
// is on it and activates it when the finger is lifted on it; activation
// calls the callback with the item as sender. A disabled item ignores
// touches and activation. Scenes may also select an item themselves to
// keep it shown as chosen.
class MenuItem : public Node {
 public:
  using Callback = std::function<void(RefCounted* sender)>;

  static MenuItem* create(Callback callback = nullptr) {
    return createWithSetUp<MenuItem>(std::move(callback));
  }
  MenuItem();
  bool setUp() override;
  bool setUp(Callback callback);

  void setCallback(Callback callback) { callback_ = std::move(callback); }
  // Calls the callback when enabled; the item stays alive through it even
  // if the callback removes it.
  virtual void activate();
  virtual void selected();
  virtual void unselected();
  bool isSelected() const { return selected_; }
  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }

  // Whether a point of world space lies on the item's content rectangle.
  bool containsWorldPoint(const PointF& worldPoint) const;

  // A key that presses this item wherever the highlight is, while the item
  // could be pressed by a finger: a back button answers Esc.
  void addShortcut(KeyCommand command);
  bool hasShortcut(KeyCommand command) const;

 private:
  Callback callback_;
  unsigned shortcuts_ = 0;
  bool selected_ = false;
  bool enabled_ = true;
};

}  // namespace engine
