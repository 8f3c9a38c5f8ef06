#pragma once

#include <cstdint>

#include "engine/base/RefCounted.h"
#include "engine/base/RefPtr.h"
#include "model/Pilot.h"

class GameScene;
class MainModel;
class View;

// The pilot playing the game on screen (--autoplay), the attract mode in a
// window and the soak test headless. In a run it swipes through the input
// path a player's drag takes; in the item shop it presses start, at the
// revival offer it gives up, on the game over screen it plays again and on
// the main menu it presses play. Scenes other than the run's are pressed
// through the event their button fires, so the driver does not depend on
// how they are built. One step a frame, after the model's.
class Autoplayer : public engine::RefCounted {
 public:
  static constexpr int kStepPriority = 2;
  // How long a screen shows before the pilot presses on, as a player
  // would read it; and how long before a press is tried again.
  static constexpr float kReadSeconds = 1.0f;
  static constexpr float kRetrySeconds = 5.0f;

  static Autoplayer* create(float reactionSeconds) {
    return engine::createWithSetUp<Autoplayer>(reactionSeconds);
  }
  ~Autoplayer() override;
  bool setUp(float reactionSeconds);

  // Schedules the step on the director; stop before the model goes away.
  void start();
  void stop();
  void step(float dt);

  // The event that moves a menu scene on: play on the main menu, try
  // again on the game over scene; 0 for any other loading target.
  static int32_t pressFor(int loadingTarget);
  // The swipe the input path makes for a swipe event.
  static void swipe(int32_t swipeCode);

 private:
  void playRun(GameScene* scene, float dt);
  void pressOn(View* view, float dt);
  void leaveRun();

  float reactionSeconds_ = 0.0f;
  engine::RefPtr<Pilot> pilot_;
  // The scene on screen and what has been done on it; not retained.
  const void* scene_ = nullptr;
  int lastTarget_ = 0;
  float onScreen_ = 0.0f;
  float sincePress_ = 0.0f;
  float offerShown_ = 0.0f;
  bool pressed_ = false;
  bool started_ = false;
};
