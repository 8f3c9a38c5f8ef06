#pragma once

#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Node.h"

// A modal dialog drawn over the game: the screen dimmed behind a card with
// a title. The dimmed screen claims every touch, so nothing behind
// the dialog hears one. The panel ends once, through `finish`, after which
// its owner removes it.
class OverlayPanel : public engine::Node {
 public:
  using Finished = std::function<void()>;

  bool setUp(const engine::SizeF& cardSize, const std::string& title);
  // Called once, when the panel has ended.
  void setOnFinished(Finished finished) { finished_ = std::move(finished); }
  bool isFinished() const { return done_; }
  // What a key does while the panel shows; nothing unless a panel says so.
  virtual void keyPressed(engine::KeyCode key);

 protected:
  // The card's lower-left corner and size in screen coordinates.
  engine::RectF getCardRect() const { return card_; }
  // A text centred at `y` above the card's bottom edge.
  engine::Node* addText(const std::string& text, float y, float size,
                        const engine::ColorRGBA& colour);
  // A button centred at (`x`, `y`) in card coordinates.
  engine::MenuItem* addButton(const std::string& text, float x, float y,
                              engine::MenuItem::Callback callback);
  void finish();

 private:
  engine::RectF card_;
  engine::RefPtr<engine::Menu> menu_;
  engine::RefPtr<engine::EventListenerTouchOneByOne> blocker_;
  engine::RefPtr<engine::EventListenerKeyboard> keys_;
  Finished finished_;
  bool done_ = false;
};
