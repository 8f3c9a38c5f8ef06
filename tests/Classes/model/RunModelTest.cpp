/*
 * Sets up the ground shared by the run model's tests: fixture files, a recording platform bridge,
 * a fixed random seed, and an observer that appends what the model fires to events_. The helpers
 * then start a run, place objects and step the model, while the query methods read the record
 * back. SetUp's order matters: the engine comes first because the director is used at once, and
 * the storage is given to the model before loadDatas reads through it.
 */
#include "RunModelTest.h"

#include <algorithm>
#include <memory>

#include "app/GameApp.h"
#include "engine/assets/KeyValueStore.h"
#include "framework/GameEvent.h"

namespace FixtureId {
// place looks these up by exact match, so each must equal the id of a prototype in the loaded
// content.
const char* const kFloor = "fx-floor";
const char* const kCliff = "fx-cliff";
const char* const kRock = "0def415e-2f2a-4e1d-89a8-1bb9669fbfe3";
const char* const kVine = "e254eecc-e73d-45c6-87e7-0fc776415357";
const char* const kTotem = "e5a6b7e5-06b2-4d61-b939-725a5bca3716";
const char* const kSoul = "fx-soul";
const char* const kMagnet = "255b4502-a6d5-4d6a-a76d-5fb4ecf32f05";
const char* const kProtect = "c141df72-3989-43df-9748-94273e897e18";
}  // namespace FixtureId

void RunModelTest::SetUp() {
  EngineTest::SetUp();
  director()->getFileUtils().setResourceRoot(std::string(KOVA_FIXTURES_DIR) + "/run");
  auto bridge = std::make_unique<RecordingJavaBridge>();
  // Only a borrowed pointer is kept, since ownership moves to JavaBridge on the next line.
  bridge_ = bridge.get();
  JavaBridge::setInstance(std::move(bridge));
  srand48(7);
  model_ = MainModel::getInstance();
  ASSERT_NE(model_, nullptr);
  GameApp::connectModel(model_);
  model_->setVisibleSize(director()->getVisibleSize());
  model_->setStorage(director()->getFileUtils(), director()->getKeyValueStore());
  model_->loadDatas();
  model_->setEventObserver([this](const GameEvent& event) {
    // The cast gives null for an absent payload as well as for another type, so both are recorded
    // as -1.
    const auto* box = dynamic_cast<const engine::IntBox*>(event.getEventData());
    events_.push_back(
        {event.getEventCode(), box != nullptr ? box->getValue() : -1, event.getEventData()});
  });
}

void RunModelTest::TearDown() {
  // The observer captures this fixture, so it must be removed before the fixture goes away.
  model_->setEventObserver(nullptr);
  EngineTest::TearDown();
}

std::string RunModelTest::storedUser() const {
  return director()->getKeyValueStore().getStringForKey(DataModel::kUserKey, "");
}

std::vector<int> RunModelTest::codes() const {
  std::vector<int> all;
  for (const FiredEvent& event : events_) {
    all.push_back(event.code);
  }
  return all;
}

std::vector<int> RunModelTest::codesAmong(const std::vector<int>& wanted) const {
  std::vector<int> found;
  for (const FiredEvent& event : events_) {
    // The result follows the order of firing, not that of `wanted`, and keeps repeats.
    if (std::find(wanted.begin(), wanted.end(), event.code) != wanted.end()) {
      found.push_back(event.code);
    }
  }
  return found;
}

bool RunModelTest::fired(int code) const {
  return std::any_of(events_.begin(), events_.end(),
                     [code](const FiredEvent& event) { return event.code == code; });
}

void RunModelTest::startRun(bool tutorialSkipped) {
  // Set ahead of the whole sequence, so it holds whichever call reads it.
  user()->setIsTutorialSkipped(tutorialSkipped);
  model_->reset();
  model_->prepare();
  model_->start();
  model_->cutScene();
  model_->startGame();
}

GameObject* RunModelTest::placeOnly(const std::string& id, float x, float y) {
  model_->getMapObjectList()->clear();
  model_->setLastMapBlock(nullptr);
  return place(id, x, y);
}

GameObject* RunModelTest::place(const std::string& id, float x, float y) {
  for (const auto& prototype : *model_->getGameObjectList()) {
    if (prototype->getId() == id) {
      GameObject* clone = prototype->clone();
      clone->setX(x);
      clone->setY(y);
      clone->setTag(model_->getTag());
      model_->getMapObjectList()->pushBack(clone);
      return clone;
    }
  }
  // An unknown id fails the test without stopping it, and the caller gets null.
  ADD_FAILURE() << "no prototype " << id;
  return nullptr;
}

void RunModelTest::stepModel(int frames, float dt) {
  for (int i = 0; i < frames; ++i) {
    model_->step(dt);
  }
}
