#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "framework/Controller.h"
#include "model/MainModel.h"
#include "platform/RecordingJavaBridge.h"
#include "scene/SheetKit.h"
#include "scene/run/GameScene.h"
#include "support/EngineTest.h"

// The run scene on the game's generated content, on stage with a
// controller and navigation behind it, as the way into a run builds it:
// the model reset and prepared, the loading scene's sheets in, the scene
// built and shown. Every event the scene fires and every event the model
// fires is recorded.
class RunSceneTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the scene and puts it on stage; with `startModel` the model
  // then starts the run, as navigation does once the scene is shown.
  void buildScene(bool startModel = true);
  // Codes the scene fired since the last clear, in order.
  std::vector<int> sceneCodes() const { return sceneCodes_; }
  // The scene's codes among `wanted`, in order.
  std::vector<int> sceneCodesAmong(const std::vector<int>& wanted) const;
  std::vector<int> modelCodes() const { return modelCodes_; }
  bool sceneFired(int code) const;
  void clearEvents() {
    sceneCodes_.clear();
    modelCodes_.clear();
  }
  // Presses a button as a finger would: down and up on its centre.
  void press(engine::Node* button);
  void drag(const engine::PointF& from, const engine::PointF& to);
  // Start pressed and the intro played out, so the run is under way.
  void playIntro();
  // A world object of the content, cloned, with a fresh tag.
  GameObject* objectOfType(int gameObjectType);

  MainModel* model_ = nullptr;
  RecordingJavaBridge* bridge_ = nullptr;
  engine::RefPtr<Controller> controller_;
  engine::RefPtr<GameScene> scene_;
  std::unique_ptr<SheetKit> loaded_;
  std::vector<int> sceneCodes_;
  std::vector<int> modelCodes_;
};
