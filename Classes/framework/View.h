#pragma once

#include "engine/nodes/Scene.h"
#include "framework/EventSource.h"

// A scene of the game. It tells the controller of every user intent and
// sound cue by firing events; the controller is its only listener.
class View : public engine::Scene {
 public:
  bool setUp() override;
  void step(float dt) override;
  virtual engine::RefList<GameEventListener>* getEventListeners() const;
  // The program is going to the background (the window lost the focus or
  // was minimised) while this scene is on screen; nothing by default.
  virtual void onEnterBackground();

  void addEventListener(GameEventListener* listener);
  void removeEventListener(GameEventListener* listener);
  void fireEvent(GameEvent* event);

 private:
  EventSource events_;
};
