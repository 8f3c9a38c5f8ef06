#pragma once

#include "framework/GameHandler.h"

// Turns a scene's request into a model command or a change of scene. It is
// the controller's first handler, so it acts before the sound handler.
class MainHandler : public GameHandler {
 public:
  static MainHandler* create();
  virtual bool setUp();
  void processEvent(GameEvent* event) override;

 private:
  // A swipe for a form: during play when the form may be taken, during the
  // tutorial when it is the awaited one.
  void swipe(int type);
};
