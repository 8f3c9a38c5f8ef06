#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/MenuItem.h"

// A flat, labelled button of the dialogs drawn over the game (the desktop's
// service stand-ins, the question before leaving a run). They need no
// picture of any sheet: a coloured plate with a line of text.
class OverlayButton : public engine::MenuItem {
 public:
  static OverlayButton* create(const std::string& text, const engine::SizeF& size,
                               Callback callback) {
    return engine::createWithSetUp<OverlayButton>(text, size, std::move(callback));
  }
  bool setUp(const std::string& text, const engine::SizeF& size, Callback callback);

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 private:
  void paint();

  engine::RefPtr<engine::LayerColor> plate_;
};
