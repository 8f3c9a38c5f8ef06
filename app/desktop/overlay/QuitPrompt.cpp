/*
 * Fills the two-button panel with the quit question; the callback runs only for a yes, and an
 * empty callback is skipped.
 */
#include "desktop/overlay/QuitPrompt.h"

#include "scene/OverlayStyle.h"

namespace {

const engine::SizeF kCardSize(560.0f, 300.0f);

}  // namespace

bool QuitPrompt::setUp(Quit quit) {
  if (!setUpChoice(kCardSize, "Quit the game?", "Quit", "Play on", [quit](bool quits) {
        if (quits && quit) {
          quit();
        }
      })) {
    return false;
  }
  addText("Your progress is saved.", 165.0f, OverlayStyle::kTextSize, OverlayStyle::kMutedText);
  return true;
}
