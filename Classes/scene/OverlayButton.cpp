/*
 * Draws a button as a coloured plate under a centred text and repaints the plate when the pressed
 * or enabled state is set. Each override calls the base first, because paint reads the state back
 * from it.
 */
#include "scene/OverlayButton.h"

#include "engine/nodes/Label.h"
#include "scene/OverlayStyle.h"

bool OverlayButton::setUp(const std::string& text, const engine::SizeF& size, Callback callback) {
  if (!MenuItem::setUp(std::move(callback))) {
    return false;
  }
  setContentSize(size);
  plate_ = engine::LayerColor::create(OverlayStyle::kButton, size.width, size.height);
  addChild(plate_.get());
  engine::Label* label =
      engine::Label::createWithTTF(text, OverlayStyle::kFont, size.height * 0.5f);
  if (label != nullptr) {
    label->setTextColor(OverlayStyle::kText);
    label->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(label);
  }
  return true;
}

void OverlayButton::selected() {
  MenuItem::selected();
  paint();
}

void OverlayButton::unselected() {
  MenuItem::unselected();
  paint();
}

void OverlayButton::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  paint();
}

void OverlayButton::paint() {
  // Covers a state change that arrives before setUp has made the plate.
  if (!plate_) {
    return;
  }
  // Disabled wins over pressed.
  const engine::ColorRGBA colour = !isEnabled()   ? OverlayStyle::kButtonDisabled
                                   : isSelected() ? OverlayStyle::kButtonPressed
                                                  : OverlayStyle::kButton;
  plate_->setColor(colour);
  // The alpha goes in separately as opacity: 200 for a disabled plate, 255 otherwise.
  plate_->setOpacity(colour.a);
}
