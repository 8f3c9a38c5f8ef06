#pragma once

#include <functional>

#include "scene/ChoicePanel.h"

// Asks before the program ends from the first screen: Quit (or Enter, or
// the pad's A) ends it, Play on (or Esc, or the pad's B) keeps playing.
class QuitPrompt : public ChoicePanel {
 public:
  using Quit = std::function<void()>;

  static QuitPrompt* create(Quit quit) {
    return engine::createWithSetUp<QuitPrompt>(std::move(quit));
  }
  bool setUp(Quit quit);
};
