/*
 * Sets up the model, controller and sheets a run scene needs, and drives the scene by touches and
 * frames. SetUp ends with a prepared model, after which a test calls buildScene before it presses,
 * drags or plays the intro. Two observers append the event codes of model and scene to separate
 * lists, which the query helpers search.
 */
#include "RunSceneTest.h"

#include <algorithm>

#include "app/GameApp.h"
#include "app/MainHandler.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "scene/ResourceManifest.h"

void RunSceneTest::SetUp() {
  EngineTest::SetUp();
  director()->getFileUtils().setResourceRoot(KOVA_RESOURCES_DIR);
  director()->getFileUtils().setFolderPrefix("hd/");
  director()->getTextureCache().setDeterministicDelivery(true);
  auto bridge = std::make_unique<RecordingJavaBridge>();
  // The plain pointer is taken before ownership moves to JavaBridge, and is good only while that
  // instance stays installed.
  bridge_ = bridge.get();
  JavaBridge::setInstance(std::move(bridge));
  // A fixed seed makes the drand48 family give the same numbers in every test.
  srand48(3);
  model_ = MainModel::getInstance();
  ASSERT_NE(model_, nullptr);
  GameApp::connectModel(model_);
  model_->setFolderPrefix("hd/");
  model_->setStorage(director()->getFileUtils(), director()->getKeyValueStore());
  model_->loadDatas();
  model_->getUser()->setIsTutorialSkipped(true);
  model_->setEventObserver(
      [this](const GameEvent& event) { modelCodes_.push_back(event.getEventCode()); });
  controller_ = Controller::create();
  controller_->setModel(model_);
  controller_->addHandler(MainHandler::create());
  controller_->setObserver(
      [this](const GameEvent& event) { sceneCodes_.push_back(event.getEventCode()); });
  model_->reset();
  model_->prepare();
  loaded_ = std::make_unique<SheetKit>("hd/");
  // The sheets depend on the current map type, so they are loaded after the model is prepared.
  loaded_->loadNow(ResourceManifest::sheetsForTarget(5, model_->getCurrentMapType()));
}

void RunSceneTest::TearDown() {
  scene_ = nullptr;
  loaded_.reset();
  // The observer captures this fixture, and the model is a shared instance that must not call it
  // once the test is over.
  model_->setEventObserver(nullptr);
  controller_ = nullptr;
  EngineTest::TearDown();
}

void RunSceneTest::buildScene(bool startModel) {
  scene_ = GameScene::create(model_);
  ASSERT_TRUE(scene_);
  // The controller listens before the scene goes on stage and the model starts, so events from
  // both moments are recorded.
  controller_->listen(scene_.get());
  director()->runWithScene(scene_.get());
  if (startModel) {
    model_->start();
  }
  stepFrames(1);
}

std::vector<int> RunSceneTest::sceneCodesAmong(const std::vector<int>& wanted) const {
  std::vector<int> found;
  for (int code : sceneCodes_) {
    if (std::find(wanted.begin(), wanted.end(), code) != wanted.end()) {
      found.push_back(code);
    }
  }
  return found;
}

bool RunSceneTest::sceneFired(int code) const {
  return std::find(sceneCodes_.begin(), sceneCodes_.end(), code) != sceneCodes_.end();
}

void RunSceneTest::press(engine::Node* button) {
  const engine::SizeF size = button->getContentSize();
  const engine::PointF centre =
      button->convertToWorldSpace(engine::PointF(size.width / 2.0f, size.height / 2.0f));
  engine::EventDispatcher& input = director()->getEventDispatcher();
  input.dispatchTouchBegan(0, centre);
  input.dispatchTouchEnded(0, centre);
}

void RunSceneTest::drag(const engine::PointF& from, const engine::PointF& to) {
  engine::EventDispatcher& input = director()->getEventDispatcher();
  input.dispatchTouchBegan(0, from);
  input.dispatchTouchMoved(0, to);
  input.dispatchTouchEnded(0, to);
}

void RunSceneTest::playIntro() {
  press(scene_->getNodes().startButton);
  stepFrames(400);
}

GameObject* RunSceneTest::objectOfType(int gameObjectType) {
  for (const auto& prototype : *model_->getGameObjectList()) {
    if (prototype->getGameObjectType() == gameObjectType) {
      GameObject* object = prototype->clone();
      // A clone copies its prototype's tag, so it needs a new one before the scene can tell it
      // from others.
      object->setTag(model_->getTag());
      return object;
    }
  }
  return nullptr;
}
