#pragma once

#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "framework/GameEventListener.h"

class Model;

// A scene's listener on the model, as an invisible node of the scene. It
// registers when made, so the scene hears the model from the moment it is
// built (navigation starts a run before the run scene is on stage), and it
// removes the listener when the scene leaves the stage or, at the latest,
// when it is destroyed: no model event reaches a scene that has left. It
// keeps a reference on the model while subscribed.
//
//   addChild(ModelSubscription::create(model, this, &ShopScene::processEvent));
class ModelSubscription : public engine::Node {
 public:
  template <typename T>
  static ModelSubscription* create(Model* model, T* scene, void (T::*handler)(GameEvent*)) {
    return engine::createWithSetUp<ModelSubscription>(model,
                                                      GameEventListener::create(scene, handler));
  }
  ~ModelSubscription() override;

  // False for a null model or listener.
  bool setUp(Model* model, GameEventListener* listener);
  void onExit() override;

  bool isSubscribed() const { return static_cast<bool>(listener_); }
  // Ends the subscription now; later calls do nothing.
  void unsubscribe();

 private:
  engine::RefPtr<Model> model_;
  engine::RefPtr<GameEventListener> listener_;
};
