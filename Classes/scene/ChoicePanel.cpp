#include "scene/ChoicePanel.h"

namespace {

// The buttons' centres from the card's middle, and above its bottom edge.
constexpr float kButtonSpread = 125.0f;
constexpr float kButtonHeight = 60.0f;

}  // namespace

bool ChoicePanel::setUpChoice(const engine::SizeF& cardSize, const std::string& title,
                              const std::string& yes, const std::string& no, Answer answer) {
  if (!OverlayPanel::setUp(cardSize, title)) {
    return false;
  }
  answer_ = std::move(answer);
  addButton(yes, cardSize.width * 0.5f + kButtonSpread, kButtonHeight,
            [this](engine::RefCounted*) { this->answer(true); });
  addButton(no, cardSize.width * 0.5f - kButtonSpread, kButtonHeight,
            [this](engine::RefCounted*) { this->answer(false); });
  return true;
}

void ChoicePanel::keyPressed(engine::KeyCode key) {
  if (key == engine::KeyCode::Enter || key == engine::KeyCode::Space) {
    answer(true);
  } else if (key == engine::KeyCode::Escape || key == engine::KeyCode::Back) {
    answer(false);
  }
}

void ChoicePanel::answer(bool yes) {
  if (isFinished()) {
    return;
  }
  // Finishing may let the owner drop this panel, so the callback is kept
  // on the stack.
  Answer answer = answer_;
  finish();
  if (answer) {
    answer(yes);
  }
}
