#include "desktop/overlay/QuitPrompt.h"

#include "desktop/overlay/OverlayStyle.h"

namespace {

const engine::SizeF kCardSize(560.0f, 300.0f);

}  // namespace

bool QuitPrompt::setUp(Quit quit) {
  if (!OverlayPanel::setUp(kCardSize, "Quit the game?")) {
    return false;
  }
  quit_ = std::move(quit);
  addText("Your progress is saved.", 165.0f, OverlayStyle::kTextSize, OverlayStyle::kMutedText);
  addButton("Quit", kCardSize.width * 0.5f + 125.0f, 60.0f,
            [this](engine::RefCounted*) { answer(true); });
  addButton("Play on", kCardSize.width * 0.5f - 125.0f, 60.0f,
            [this](engine::RefCounted*) { answer(false); });
  return true;
}

void QuitPrompt::keyPressed(engine::KeyCode key) {
  if (key == engine::KeyCode::Enter || key == engine::KeyCode::Space) {
    answer(true);
  } else if (key == engine::KeyCode::Escape || key == engine::KeyCode::Back) {
    answer(false);
  }
}

void QuitPrompt::answer(bool quits) {
  if (isFinished()) {
    return;
  }
  Quit quit = quit_;
  finish();
  if (quits && quit) {
    quit();
  }
}
