#pragma once

#include "engine/base/RefPtr.h"
#include "framework/Model.h"
#include "world/Tsunami.h"

// The tsunami's wave cycle.
namespace TsunamiState {
enum : int {
  Waiting = 1,
  Advancing = 2,
  Retreating = 3,
  Holding = 4,
  Frozen = 5,
  PushedBack = 6,
  // Lasts exactly one step, so the run model can announce the warning once.
  WarningStart = 7,
  Warning = 8,
};
}

// Holds the run's tsunami and runs its cycle: wait, warn for the last 5 s,
// advance to three eighths of the screen, hold up to 10 s, retreat.
class TsunamiModel : public Model {
 public:
  static constexpr float kWarningSeconds = 5.0f;
  static constexpr float kHoldSeconds = 10.0f;
  static constexpr float kBaseSpeed = 100.0f;

  static TsunamiModel* create();

  virtual Tsunami* getTsunami() const;
  virtual void setTsunami(Tsunami* tsunami);
  virtual int getState() const;
  virtual void setState(int state);
  virtual float getTsunamiSpeed() const;

  // The width the screen shows in design units, which the wave advances
  // into; given by the owner before a run.
  float getVisibleWidth() const { return visibleWidth_; }
  void setVisibleWidth(float width) { visibleWidth_ = width; }
  float getTsunamiTime() const { return tsunamiTime_; }
  void setTsunamiTime(float seconds) { tsunamiTime_ = seconds; }
  float getWaitTimer() const { return waitTimer_; }
  float getHoldTimer() const { return holdTimer_; }

  void createTsunami();
  // A whole number of seconds from 50 to 80.
  void generateTsunamiTime();
  // Sends an on-screen wave away at `speed`, or calls off a warning.
  void pushBack(float speed);
  // Stops the wave where it is; it leaves 1.5 s later.
  void freeze();
  void step(float dt);
  void reset();

 private:
  void advance(float dt);
  void retreat(float dt);

  engine::RefPtr<Tsunami> tsunami_;
  int state_ = TsunamiState::Waiting;
  float tsunamiSpeed_ = kBaseSpeed;
  float tsunamiTime_ = 0.0f;
  float waitTimer_ = 0.0f;
  float holdTimer_ = 0.0f;
  float visibleWidth_ = 0.0f;
};
