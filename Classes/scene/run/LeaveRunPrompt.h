#pragma once

#include <functional>
#include <string>

#include "scene/ChoicePanel.h"

// Asks before a run is left from its pause popup, since leaving loses the
// souls the run has gathered: Leave (or Enter) leaves, Play on (or Esc)
// goes back to the popup.
class LeaveRunPrompt : public ChoicePanel {
 public:
  static LeaveRunPrompt* create(int souls, Answer answer) {
    return engine::createWithSetUp<LeaveRunPrompt>(souls, std::move(answer));
  }
  bool setUp(int souls, Answer answer);

  // "Its 85 souls are lost."
  static std::string lossText(int souls);
};
