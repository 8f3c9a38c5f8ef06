#pragma once

#include <functional>
#include <string>

#include "scene/OverlayPanel.h"

// A panel that asks one question with two answers: the right-hand button
// (or Enter, Space, the pad's A) says yes, the left-hand one (or Esc, the
// pad's B) says no. It answers once and then ends.
class ChoicePanel : public OverlayPanel {
 public:
  using Answer = std::function<void(bool yes)>;

  void keyPressed(engine::KeyCode key) override;
  void answer(bool yes);

 protected:
  bool setUpChoice(const engine::SizeF& cardSize, const std::string& title, const std::string& yes,
                   const std::string& no, Answer answer);

 private:
  Answer answer_;
};
