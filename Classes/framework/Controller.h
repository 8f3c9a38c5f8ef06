#pragma once

#include <functional>

#include "engine/base/RefCounted.h"
#include "engine/base/RefList.h"
#include "engine/base/RefPtr.h"
#include "framework/GameHandler.h"

class GameEvent;
class Model;
class View;

// Receives every event the scenes fire and hands each one to its handlers
// in the order they were added: the main handler first, then the sound
// handler. Owns the model and the handlers.
class Controller : public engine::RefCounted {
 public:
  using Observer = std::function<void(const GameEvent& event)>;

  static Controller* create();

  virtual Model* getModel() const;
  virtual void setModel(Model* model);
  virtual bool setUp();

  // Registers this controller as a listener of the view.
  void listen(View* view);
  void addHandler(GameHandler* handler);
  void removeHandler(GameHandler* handler);
  engine::RefList<GameHandler>* getHandlerList() const { return handlers_.get(); }
  void processEvent(GameEvent* event);
  // Fires event 4 through the handlers, the last step of the launch.
  void start();
  // Fires event 3, which no handler acts on.
  void stop();

  // Sees every event before the handlers do.
  void setObserver(Observer observer) { observer_ = std::move(observer); }

 private:
  engine::RefPtr<Model> model_;
  engine::RefPtr<engine::RefList<GameHandler>> handlers_;
  Observer observer_;
};
