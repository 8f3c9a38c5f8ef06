#pragma once

#include <functional>
#include <map>

#include "engine/base/RefPtr.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/KeyCommand.h"
#include "engine/nodes/KeyboardFocus.h"
#include "engine/nodes/Node.h"

namespace engine {

// The root of what is on screen; it covers the visible size and its anchor
// is its lower-left corner. It hears the keys while it is on stage (and no
// dialog of the overlay holds them): the arrows, Tab and a press move
// through and press its buttons (see KeyboardFocus); back, pause and mute
// first go to what the scene declared for them, then press the front-most
// button bound to them (MenuItem::addShortcut).
class Scene : public Node {
 public:
  // True when the command was handled; false passes it on to the buttons.
  using KeyAction = std::function<bool()>;

  static Scene* create() { return createWithSetUp<Scene>(); }
  bool setUp() override;

  void setKeyAction(KeyCommand command, KeyAction action);
  bool hasKeyAction(KeyCommand command) const;
  // False leaves the arrows to their swipes alone (a run, where they change
  // the beast's form); Tab still moves the highlight.
  void setArrowsMoveFocus(bool moves) { arrowsMoveFocus_ = moves; }
  KeyboardFocus& getKeyboardFocus() { return focus_; }
  void keyPressed(KeyCode key);

  void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
             const ColorRGBA& parentColor) override;

 private:
  std::map<KeyCommand, KeyAction> keyActions_;
  KeyboardFocus focus_{this};
  RefPtr<EventListenerKeyboard> keys_;
  bool arrowsMoveFocus_ = true;
};

}  // namespace engine
