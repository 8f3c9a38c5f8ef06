#pragma once

#include "framework/GameHandler.h"

// Turns events into music and sound effects. It is the controller's second
// handler, so it sees each event after the main handler has acted on it.
// It keeps the ids of the effects it loops, -1 while none plays.
class SoundHandler : public GameHandler {
 public:
  static SoundHandler* create();
  virtual bool setUp();
  void processEvent(GameEvent* event) override;

 private:
  int tsunamiEffectId_ = -1;
  int tsunamiWarningEffectId_ = -1;
  int runningWingsEffectId_ = -1;
  int runningPowerEffectId_ = -1;
  int runningTinyEffectId_ = -1;
  int itemProtectEffectId_ = -1;
  int itemInvisibleEffectId_ = -1;
};
