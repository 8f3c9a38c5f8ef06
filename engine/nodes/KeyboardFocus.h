#pragma once

#include <vector>

#include "engine/base/RectF.h"
#include "engine/base/RefPtr.h"
#include "engine/input/KeyCommand.h"
#include "engine/nodes/MenuItem.h"

namespace engine {

class Renderer;

// The keyboard's and the pad's way through the buttons on screen. One item
// at a time holds the focus and is drawn framed; the arrows move it to the
// nearest item that way, Tab to the next in reading order (after the last
// comes the first), and a press activates it. Only items a finger could
// press now take part: shown, enabled and not faded out, in a shown,
// enabled menu that no popup holds (a popup pauses what it covers). An item
// in a scroll list is scrolled into view as it takes the focus. Nothing is
// framed until a key asks for the highlight.
class KeyboardFocus {
 public:
  // Looks for items under `root`, which is not retained: the scene that
  // owns this.
  explicit KeyboardFocus(Node* root) : root_(root) {}

  // Without a focused item any move only puts the highlight on the first
  // item in drawing order; with one, a move that finds nothing that way
  // keeps it.
  void move(KeyCommand direction);
  // Activates the focused item; without one it shows the highlight instead.
  void press();
  // The front-most pressable item bound to `command`, or null.
  MenuItem* findShortcut(KeyCommand command) const;
  // Null when nothing is focused or the focused item cannot be pressed now.
  MenuItem* getFocusedItem() const;
  // Null hides the highlight.
  void setFocusedItem(MenuItem* item);
  // The frame around the focused item, in world space.
  void draw(Renderer& renderer) const;

  // The items under `root` a finger could press now, in drawing order.
  std::vector<MenuItem*> pressableItems() const;
  static bool isPressable(const MenuItem* item);

 private:
  void focus(MenuItem* item);

  Node* root_;
  RefPtr<MenuItem> focused_;
};

}  // namespace engine
