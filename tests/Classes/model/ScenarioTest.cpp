#include <gtest/gtest.h>

#include "RunModelTest.h"
#include "app/MainHandler.h"
#include "engine/core/Director.h"
#include "framework/Controller.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "model/Pilot.h"
#include "support/LogCapture.h"

namespace {

// Whole runs on the fixture content, frame by frame through the engine's
// loop, with swipes going through the controller as a touch's do.
class ScenarioTest : public RunModelTest {
 protected:
  void SetUp() override {
    RunModelTest::SetUp();
    controller_ = Controller::create();
    controller_->setModel(model_);
    controller_->addHandler(MainHandler::create());
  }
  void TearDown() override {
    if (pilot_) {
      director()->getScheduler().unscheduleStep(pilot_.get());
      pilot_->detach();
      pilot_.reset();
    }
    controller_.reset();
    RunModelTest::TearDown();
  }
  void addPilot(float reactionSeconds = Pilot::kDefaultReactionSeconds) {
    Controller* controller = controller_.get();
    pilot_ = Pilot::create(model_, reactionSeconds, [controller](int32_t code) {
      controller->processEvent(GameEvent::create(code));
    });
    pilot_->attach();
    director()->getScheduler().scheduleStep(pilot_.get(), 2);
  }
  // Runs frames until `done` holds, at most `seconds` of play.
  template <typename Done>
  bool runUntil(Done done, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 100.0f) && !done(); ++frame) {
      stepFrames(1);
    }
    return done();
  }
  std::vector<int> prompts() const {
    std::vector<int> forms;
    for (const FiredEvent& event : events_) {
      if (event.code == EventCode::TutorialPrompt) {
        forms.push_back(event.value);
      }
    }
    return forms;
  }

  engine::RefPtr<Controller> controller_;
  engine::RefPtr<Pilot> pilot_;
};

TEST_F(ScenarioTest, AFirstTimePlayerIsTaughtTheFourSwipesThenPlays) {
  addPilot();
  startRun(false);
  LogCapture log;
  ASSERT_TRUE(runUntil([&] { return model_->getIsPlaying(); }, 120.0f));
  EXPECT_EQ(prompts(), (std::vector<int>{PlayerType::Wings, PlayerType::Tiny, PlayerType::Power,
                                         PlayerType::Wings}));
  EXPECT_EQ(codesAmong({EventCode::TutorialStepDone}).size(), 4u);
  EXPECT_EQ(codesAmong({EventCode::MapGateAdded, EventCode::PlayStarted}),
            (std::vector<int>{EventCode::PlayStarted, EventCode::MapGateAdded}));
  EXPECT_FALSE(fired(EventCode::PlayerDied));
  EXPECT_TRUE(user()->getIsTutorialSkipped());
  EXPECT_TRUE(model_->getAllowTranformToTiny());
  // The first map roll comes in the same step that ends the tutorial.
  EXPECT_TRUE(log.contains("prevMapType: 1"));
}

TEST_F(ScenarioTest, ARunDiesIsRevivedDiesAgainAndIsSettled) {
  user()->setSoulTotal(600);
  user()->setHighScore(0);
  startRun(true);
  // The power form runs into the first ground obstacle.
  ASSERT_TRUE(runUntil([&] { return model_->getGameState() == GameState::Stopped; }, 120.0f));
  EXPECT_EQ(codesAmong({EventCode::PlayerDied}).size(), 1u);
  clearEvents();
  model_->revival();
  EXPECT_EQ(codes(), (std::vector<int>{EventCode::SoulsSpent, EventCode::Revived}));
  EXPECT_EQ(user()->getSoulTotal(), 100);
  model_->resume();
  const float revivedAt = model_->getDistanceAchieved();
  ASSERT_TRUE(runUntil([&] { return model_->getGameState() == GameState::Stopped; }, 120.0f));
  // It ran through the obstacle that killed it while invulnerable.
  EXPECT_GT(model_->getDistanceAchieved(), revivedAt + 3.0f * 580.0f);
  clearEvents();
  model_->revival();
  EXPECT_EQ(codes(), std::vector<int>{EventCode::RevivalRefused});

  const int souls = model_->getSoulSum();
  const int metres = static_cast<int>(model_->getDistanceAchieved() / 100.0f);
  model_->giveup();
  model_->stop();
  // What was saved is what a fresh read of the store finds.
  model_->getDataModel()->loadUser();
  EXPECT_EQ(model_->getUser()->getSoulTotal(), 100 + souls);
  EXPECT_EQ(model_->getUser()->getHighScore(), metres);
  EXPECT_EQ(model_->findAchievementInList(AchievementType::Deaths)->getCurrentValue(), 2);
  EXPECT_EQ(model_->findAchievementInList(AchievementType::RunTotal)->getCurrentValue(), metres);
  EXPECT_EQ(model_->findAchievementInList(AchievementType::BestRun)->getCurrentValue(), metres);
  EXPECT_GT(model_->findAchievementInList(AchievementType::PowerRun)->getCurrentValue(), 0);
}

TEST_F(ScenarioTest, ThePilotChoosesTheFormThatPassesWhatComes) {
  addPilot();
  startRun(true);
  const struct {
    const char* id;
    float y;
    int form;
  } cases[] = {{FixtureId::kRock, 120.0f, PlayerType::Wings},
               {FixtureId::kVine, 250.0f, PlayerType::Tiny},
               {FixtureId::kTotem, 120.0f, PlayerType::Power},
               {FixtureId::kCliff, 0.0f, PlayerType::Wings}};
  for (const auto& c : cases) {
    placeOnly(c.id, 700.0f, c.y);
    EXPECT_EQ(pilot_->chooseForm(), c.form) << c.id;
  }
  // With nothing ahead it keeps the form it has.
  placeOnly(FixtureId::kSoul, 700.0f, 150.0f);
  model_->changePlayerType(PlayerType::Tiny);
  EXPECT_EQ(pilot_->chooseForm(), PlayerType::Tiny);
  // It swipes only after its reaction time.
  placeOnly(FixtureId::kRock, 800.0f, 120.0f);
  stepFrames(20);
  EXPECT_EQ(model_->getPlayer()->getType(), PlayerType::Tiny);
  stepFrames(10);
  EXPECT_EQ(model_->getPlayer()->getType(), PlayerType::Wings);
}

// Changing its mind about which form to take does not give the pilot more
// time: it swipes one reaction time after it first saw that the form must
// change, or it dies in the form it has.
TEST_F(ScenarioTest, ThePilotsReactionRunsFromTheFirstChangeItWants) {
  addPilot(0.3f);
  startRun(true);
  model_->changePlayerType(PlayerType::Wings);
  // A high vine, 40 frames ahead, kills only the wings form: power is wanted.
  placeOnly(FixtureId::kVine, 627.0f, 300.0f);
  // A low vine comes into view some 15 frames later and leaves tiny the
  // only form that passes both.
  place(FixtureId::kVine, 1000.0f, 251.0f);
  EXPECT_EQ(pilot_->chooseForm(), PlayerType::Power);
  stepFrames(20);
  EXPECT_EQ(pilot_->chooseForm(), PlayerType::Tiny);
  // It first wanted a change in the first frame; the thirtieth is 0.3 s on.
  stepFrames(9);
  EXPECT_EQ(model_->getPlayer()->getType(), PlayerType::Wings);
  stepFrames(1);
  EXPECT_EQ(model_->getPlayer()->getType(), PlayerType::Tiny);
  stepFrames(150);
  EXPECT_FALSE(fired(EventCode::PlayerDied));
  EXPECT_EQ(model_->getGameState(), GameState::Running);
}

TEST_F(ScenarioTest, SwipesChangeTheFormOnlyWhileTheFormMayChange) {
  startRun(true);
  const struct {
    int32_t swipe;
    int form;
  } swipes[] = {{EventCode::SwipeUp, PlayerType::Wings},
                {EventCode::SwipeDown, PlayerType::Tiny},
                {EventCode::SwipeLeft, PlayerType::Power},
                {EventCode::SwipeUp, PlayerType::Wings},
                {EventCode::SwipeRight, PlayerType::Power}};
  for (const auto& s : swipes) {
    controller_->processEvent(GameEvent::create(s.swipe));
    EXPECT_EQ(model_->getPlayer()->getType(), s.form) << s.swipe;
  }
  // Paused, the allow flags are down and a swipe changes nothing.
  model_->pause();
  controller_->processEvent(GameEvent::create(EventCode::SwipeDown));
  EXPECT_EQ(model_->getPlayer()->getType(), PlayerType::Power);
}

}  // namespace
