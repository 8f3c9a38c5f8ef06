#pragma once

#include "framework/View.h"

// The first scene: the splash picture for three seconds, then event 1.
class SplashScreen : public View {
 public:
  static constexpr float kShowTime = 3.0f;

  static SplashScreen* create();
  bool setUp() override;
  // Fires event 1: the splash is done.
  void startGame();
};
