#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "app/GameApp.h"
#include "app/MainHandler.h"
#include "engine/base/RefPtr.h"
#include "framework/Controller.h"
#include "framework/GameEvent.h"
#include "model/MainModel.h"
#include "model/Pilot.h"
#include "platform/RecordingJavaBridge.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "world/Impediment.h"

namespace content {
namespace {

constexpr int kPlain = 0;
// A person's reaction; the pilot has no more.
constexpr float kReactionSeconds = 0.3f;
// The last distance milestone, in metres: from there on the world runs at its top speed.
constexpr int kTopMilestone = 4000;
// 580 units a second raised by a tenth at each of the five milestones.
constexpr float kTopSpeed = 934.0958f;
// A region lasts a few seconds at the top speed; a run that outlasts this has stalled.
constexpr int kMaxFrames = 3000;

bool isFatal(const GameObject* object) {
  switch (object->getGameObjectType()) {
    case GameObjectType::Impediment:
      return !static_cast<const Impediment*>(object)->getIsDestroyed();
    case GameObjectType::MapBlock:
      return object->getRectSize() > 0;
    default:
      return false;
  }
}

// Every plain region is played alone at the top speed, through the run
// model's step and a pilot that reacts like a person, with no tsunami and no
// pickups to help or hinder: the layout alone must leave room to pass.
class RegionPilotTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    director()->getFileUtils().setResourceRoot(KOVA_RESOURCES_DIR);
    JavaBridge::setInstance(std::make_unique<RecordingJavaBridge>());
    model_ = MainModel::getInstance();
    ASSERT_NE(model_, nullptr);
    GameApp::connectModel(model_);
    model_->setStorage(director()->getFileUtils(), director()->getKeyValueStore());
    model_->getDataModel()->loadDatas();
    ASSERT_NE(model_->getUser(), nullptr);
    model_->getUser()->setIsTutorialSkipped(true);
    controller_ = Controller::create();
    controller_->setModel(model_);
    controller_->addHandler(MainHandler::create());
    Controller* controller = controller_.get();
    pilot_ = Pilot::create(model_, kReactionSeconds, [controller](int32_t code) {
      controller->processEvent(GameEvent::create(code));
    });
    ASSERT_TRUE(pilot_);
  }
  void TearDown() override {
    pilot_.reset();
    controller_.reset();
    placed_.clear();
    EngineTest::TearDown();
  }

  // A run in play on an empty world that has passed the last milestone, with
  // a fresh beast at rest in the power form and a new tsunami that waits far
  // longer than a region lasts.
  void startAtTopSpeed() {
    model_->reset();
    model_->prepare();
    model_->start();
    model_->cutScene();
    model_->startGame();
    model_->getMapObjectList()->clear();
    model_->setLastMapBlock(nullptr);
    while (model_->getMilestone() < kTopMilestone) {
      model_->step(1.0f);
    }
    model_->getTsunamiModel()->reset();
    model_->getTsunamiModel()->createTsunami();
    model_->getPlayerModel()->createNewPlayer(PlayerType::Power);
  }

  // Plain floor from behind the beast to the right edge of the screen, where
  // the region begins; no map block is last, so no other region follows.
  void placeAlone(const MapRegion* region) {
    placed_.clear();
    const float start = director()->getVisibleSize().width;
    const GameObject* floor = nullptr;
    for (const auto& object : *region->getMapObjectList()) {
      if (object->getGameObjectType() == GameObjectType::Item) {
        continue;
      }
      if (floor == nullptr && object->getGameObjectType() == GameObjectType::MapBlock &&
          object->getRectSize() == 0) {
        floor = object.get();
      }
      place(object.get(), start + object->getX());
    }
    ASSERT_NE(floor, nullptr) << "region " << region->getId() << " has no floor";
    for (float x = start - floor->getWidth(); x > -2.0f * floor->getWidth();
         x -= floor->getWidth()) {
      place(floor, x);
    }
    model_->setLastMapBlock(nullptr);
  }

  void place(const GameObject* source, float x) {
    GameObject* clone = source->clone();
    clone->setX(x);
    clone->setTag(model_->getTag());
    model_->getMapObjectList()->pushBack(clone);
    placed_.emplace_back(clone, source);
  }

  bool obstacleAhead() const {
    const float beastX = model_->getPlayer()->getPosition().x;
    for (const auto& object : *model_->getMapObjectList()) {
      if (isFatal(object.get()) && object->getX() + object->getWidth() >= beastX) {
        return true;
      }
    }
    return false;
  }

  // Frames until the last obstacle is behind the beast or the beast dies.
  int play() {
    int frames = 0;
    while (frames < kMaxFrames && model_->getGameState() == GameState::Running && obstacleAhead()) {
      model_->step(kTick);
      pilot_->step(kTick);
      ++frames;
    }
    return frames;
  }

  // The region's object that the dead beast touches.
  const GameObject* killer() const {
    for (const auto& [clone, source] : placed_) {
      if (isFatal(clone.get()) && model_->getPlayerModel()->isImpact(clone.get())) {
        return source;
      }
    }
    return nullptr;
  }

  std::string describeDeath(const MapGame* map, size_t index, const MapRegion* region) const {
    std::ostringstream text;
    text << "map " << map->getType() << " (" << map->getId() << ") region index " << index
         << " (id " << region->getId() << "): the beast died in form "
         << model_->getPlayer()->getType() << " on ";
    if (const GameObject* object = killer()) {
      text << object->getFileName() << " (" << object->getId() << ") at x " << object->getX()
           << ", y " << object->getY();
    } else {
      text << "nothing it touches";
    }
    return text.str();
  }

  MainModel* model_ = nullptr;
  engine::RefPtr<Controller> controller_;
  engine::RefPtr<Pilot> pilot_;
  // Each clone in the world with the region's object it was made from.
  std::vector<std::pair<engine::RefPtr<GameObject>, const GameObject*>> placed_;
};

TEST_F(RegionPilotTest, ThePilotPassesEveryPlainRegionAtTopSpeed) {
  // The map rolls on the way to the top speed would bury the findings.
  const LogCapture quiet;
  int played = 0;
  for (const auto& map : *model_->getMapGameList()) {
    const engine::RefList<MapRegion>* regions = map->getMapRegionList();
    for (size_t index = 0; index < regions->size(); ++index) {
      const MapRegion* region = regions->at(index);
      if (region->getType() != kPlain) {
        continue;
      }
      startAtTopSpeed();
      ASSERT_NEAR(model_->getCurrentSpeed(), kTopSpeed, 0.01f);
      placeAlone(region);
      const int frames = play();
      ++played;
      EXPECT_NE(model_->getGameState(), GameState::Stopped)
          << describeDeath(map.get(), index, region);
      EXPECT_LT(frames, kMaxFrames) << "map " << map->getType() << " region index " << index
                                    << " (id " << region->getId() << ") never ended";
    }
  }
  EXPECT_GT(played, 0);
}

}  // namespace
}  // namespace content
