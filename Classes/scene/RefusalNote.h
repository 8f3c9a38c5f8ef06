#pragma once

#include "engine/nodes/Label.h"

// "Not enough souls", written by the price of a purchase the balance does
// not cover, so that a player who has the sound off still sees the refusal.
// A hidden label the scene adds above what it may stand over; each refusal
// shows it again for a moment and lets it fade.
class RefusalNote : public engine::Label {
 public:
  static constexpr const char* kText = "Not enough souls";
  static constexpr float kFontSize = 28.0f;
  static constexpr float kShownSeconds = 1.5f;
  static constexpr float kFadeSeconds = 0.5f;

  static RefusalNote* create();
  bool setUp();

  // Shows the note centred `gap` units under the bottom edge of `price`
  // (over its top edge when the screen ends below it), which may stand
  // anywhere in the scene, and starts its fade again.
  void showUnder(const engine::Node* price, float gap);
};
