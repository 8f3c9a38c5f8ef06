/*
 * Checks how navigation events turn into scene changes and model commands. Events go through a
 * real controller to the handler, while the scene lookup is replaced so that a target has no
 * scene, a stub or a factory that fails. A change of scene goes in two stages: a loading scene for
 * the target becomes the director's next scene, and LoadingDone then asks for the target's own
 * scene. The tests read the director before a frame for the pending scene and after it for the
 * running one. The bridge's recorded calls show ads and sign-ins, and the log shows refusals.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Classes/model/RunModelTest.h"
#include "app/MainHandler.h"
#include "engine/base/RefPtr.h"
#include "engine/base/ValueBox.h"
#include "framework/Controller.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "framework/LoadingTarget.h"
#include "framework/View.h"
#include "scene/LoadingScene.h"
#include "scene/SceneTable.h"
#include "support/LogCapture.h"

namespace {

// Stands for the scene of a loading target.
class StubScene : public View {
 public:
  static StubScene* create(int target) { return engine::createWithSetUp<StubScene>(target); }
  bool setUp(int target) {
    // The target is kept so that a test can tell which scene the handler asked for.
    target_ = target;
    return View::setUp();
  }
  int getTarget() const { return target_; }

 private:
  int target_ = 0;
};

// The target whose scene was asked for last, for the stub factory to build.
int askedTarget = 0;

// A factory is given the model but no target, so the number reaches it through askedTarget.
View* stubFactory(MainModel*) {
  return StubScene::create(askedTarget);
}

View* failingFactory(MainModel*) {
  return nullptr;
}

// A second lookup overwrites the target, so the factory has to run before the next lookup for the
// right stub to be built.
SceneFactory stubScenes(int target) {
  askedTarget = target;
  return stubFactory;
}

// Navigation on the fixture content, where no picture exists, so a loading
// scene finishes as soon as it is on stage. Unless a test says otherwise
// no target has a scene yet, so the loading scenes stay on screen.
class MainHandlerTest : public RunModelTest {
 protected:
  void SetUp() override {
    RunModelTest::SetUp();
    controller_ = Controller::create();
    controller_->setModel(model_);
    handler_ = MainHandler::create();
    // A null factory stands for a target without a scene.
    handler_->setSceneLookup([](int) { return SceneFactory(nullptr); });
    controller_->addHandler(handler_.get());
    // A running scene is needed before the handler can replace one; target 0 marks it as belonging
    // to no row.
    director()->runWithScene(StubScene::create(0));
    // Drops the calls made while setting up, so that the tests count their own.
    bridge_->clear();
  }
  void fire(int code, engine::RefCounted* data = nullptr) {
    controller_->processEvent(GameEvent::create(code, data));
  }
  // The target of the loading scene waiting to come on stage; 0 for none.
  int pendingLoading() const {
    // A replaced scene stays pending until the next frame, so this has to be read before stepping.
    auto* loading = dynamic_cast<LoadingScene*>(director()->getNextScene());
    return loading != nullptr ? loading->getTarget() : 0;
  }
  int runningTarget() const {
    if (auto* loading = dynamic_cast<LoadingScene*>(director()->getRunningScene())) {
      return loading->getTarget();
    }
    auto* stub = dynamic_cast<StubScene*>(director()->getRunningScene());
    // -1 means that the running scene is neither a loading scene nor a stub.
    return stub != nullptr ? stub->getTarget() : -1;
  }
  // Brings the model from any state into a run under way: cleared, given its map, then started.
  void startedRun() {
    model_->reset();
    model_->prepare();
    model_->start();
  }

  engine::RefPtr<Controller> controller_;
  engine::RefPtr<MainHandler> handler_;
  LogCapture log_;
};

}  // namespace

TEST_F(MainHandlerTest, SceneChangingRowsShowTheLoadingSceneOfTheirTarget) {
  struct Case {
    int code;
    int target;
    // Calls expected on the bridge for this one event.
    int adPreloads;
    int signIns;
    // The run's state after the row; 0 where the row leaves the run alone.
    int state;
  } cases[] = {
      {EventCode::SplashDone, 1, 0, 1, 0},
      {EventCode::ReplayPressed, 5, 1, 0, GameState::Ready},
      {EventCode::PlayPressed, 5, 1, 0, GameState::Ready},
      {EventCode::TryAgainPressed, 5, 1, 0, GameState::Ready},
      {EventCode::QuitPressed, 1, 0, 0, GameState::Stopped},
      {EventCode::BackPressed, 1, 0, 0, GameState::Stopped},
      {EventCode::GiveUpPressed, 6, 0, 0, GameState::Stopped},
      {EventCode::UpgradePressed, 2, 1, 0, 0},
      {EventCode::GameOverUpgradePressed, 2, 1, 0, 0},
      {EventCode::BeastsPressed, 3, 0, 0, 0},
      {EventCode::AchievementsPressed, 4, 0, 0, 0},
      {EventCode::ShopBackPressed, 1, 0, 0, 0},
      {EventCode::GameOverMenuPressed, 1, 0, 0, 0},
      {EventCode::AchievementsBackPressed, 1, 0, 0, 0},
      {EventCode::BeastsBackPressed, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // A fresh run for each row, so that the state check does not depend on what the row before did
    // to the model.
    startedRun();
    bridge_->clear();
    fire(c.code);
    EXPECT_EQ(pendingLoading(), c.target) << c.code;
    EXPECT_EQ(bridge_->countCalls("preloadInterstitialAd"), c.adPreloads) << c.code;
    EXPECT_EQ(bridge_->countCalls("authenticatePlayer"), c.signIns) << c.code;
    if (c.state != 0) {
      EXPECT_EQ(model_->getGameState(), c.state) << c.code;
    }
    // The frames let the loading scene come on stage and finish. Its target has no scene, so it is
    // still the running one and the log names the target.
    stepFrames(2);
    EXPECT_EQ(runningTarget(), c.target) << c.code;
    EXPECT_TRUE(log_.contains("MainHandler: the scene of loading target " +
                              std::to_string(c.target) + " is missing"));
  }
  // The GiveUpPressed row has reached the model's own command.
  EXPECT_TRUE(log_.contains("MainModel::giveup"));
}

TEST_F(MainHandlerTest, SignInAtLaunchIsSilent) {
  fire(EventCode::SplashDone);
  const std::vector<JavaCall> calls = bridge_->getCallsTo("authenticatePlayer");
  // Exactly one call, so the first element below exists and is the one made at launch.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].arguments, std::vector<JavaValue>{JavaValue(false)});
}

TEST_F(MainHandlerTest, CommandRowsRunTheirModelCommand) {
  struct Case {
    int code;
    std::function<bool()> done;
  } cases[] = {
      {EventCode::PausePressed, [this] { return model_->getGameState() == GameState::Paused; }},
      {EventCode::ResumeCountdownDone,
       [this] { return model_->getGameState() == GameState::Running; }},
      {EventCode::ItemShopClosed,
       [this] { return model_->getCurrentSpeed() == MainModel::kRunSpeed; }},
      {EventCode::LeaderboardPressed,
       [this] { return bridge_->countCalls("authenticatePlayer") == 1; }},
  };
  for (const Case& c : cases) {
    startedRun();
    // Cleared after the run has started, so the leaderboard row counts its own sign-in alone.
    bridge_->clear();
    fire(c.code);
    EXPECT_TRUE(c.done()) << c.code;
    // A command changes the model and leaves the stage as it is.
    EXPECT_EQ(director()->getNextScene(), nullptr) << c.code;
  }
  // The old values are read first, so the check holds whichever way the switches stood.
  const bool music = user()->getIsMusicOn();
  const bool effects = user()->getIsEffectOn();
  fire(EventCode::MusicTogglePressed);
  fire(EventCode::EffectsTogglePressed);
  EXPECT_NE(user()->getIsMusicOn(), music);
  EXPECT_NE(user()->getIsEffectOn(), effects);
}

TEST_F(MainHandlerTest, CommandsWithoutTheirPayloadAreRefusedWithALogLine) {
  for (int code : {EventCode::BuyItemPressed, EventCode::UpgradeItemPressed,
                   EventCode::ClaimAchievementPressed, EventCode::SelectBeastPressed,
                   EventCode::BuyBeastPressed, EventCode::LoadingDone}) {
    clearEvents();
    // SelectBeastPressed gets a payload of the wrong type, the other codes get none; both must be
    // refused in the same way.
    fire(code, code == EventCode::SelectBeastPressed ? engine::IntBox::create(1) : nullptr);
    // No event came from the model, so the refused command did not run.
    EXPECT_TRUE(codes().empty()) << code;
    EXPECT_TRUE(log_.contains("MainHandler: event " + std::to_string(code) + " without its"))
        << code;
  }
  EXPECT_EQ(director()->getNextScene(), nullptr);
}

TEST_F(MainHandlerTest, Event400ShowsTheTargetsSceneAndStartsTheRunOnTarget5) {
  handler_->setSceneLookup(stubScenes);
  // The rows' targets, then two that no row has.
  std::vector<int> targets;
  for (const SceneRow& row : SceneTable::rows()) {
    targets.push_back(row.target);
  }
  // One more than the last row's target is unknown as long as the last row holds the highest
  // number.
  const int unknown = SceneTable::rows().back().target + 1;
  targets.push_back(unknown);
  targets.push_back(0);
  for (int target : targets) {
    // Puts a plain scene on stage first. A change left pending by the target before would make the
    // handler ignore the event.
    director()->replaceScene(StubScene::create(0));
    stepFrames(1);
    startedRun();
    // The run is stopped and the events cleared, so what is seen on target 5 comes from the new
    // start.
    model_->stop();
    clearEvents();
    fire(EventCode::LoadingDone, engine::IntBox::create(target));
    auto* next = dynamic_cast<StubScene*>(director()->getNextScene());
    if (target == unknown || target == 0) {
      EXPECT_EQ(next, nullptr);
      // Nothing is pending for a target without a row, so there is no scene to check and no frame
      // to step.
      continue;
    }
    ASSERT_NE(next, nullptr) << target;
    EXPECT_EQ(next->getTarget(), target);
    EXPECT_EQ(next->getEventListeners()->size(), 1u) << "the controller listens";
    const std::vector<int> start = {EventCode::MapChanged, EventCode::MapObjectsAdded,
                                    EventCode::RunStartNotice, EventCode::TsunamiCreated,
                                    EventCode::GameStateChanged};
    // Target 5 gives the events of a run's start in this order; the other targets must give none.
    EXPECT_EQ(codes(), target == 5 ? start : std::vector<int>()) << target;
    stepFrames(1);
  }
}

TEST_F(MainHandlerTest, SoundCuesPassWithoutEffect) {
  // Goes through the codes by number, so it also covers what lies between the two named ones.
  for (int code = EventCode::RunMusicCue; code <= EventCode::BonusClaimCue; ++code) {
    fire(code);
  }
  EXPECT_EQ(director()->getNextScene(), nullptr);
  EXPECT_TRUE(bridge_->getCalls().empty());
  EXPECT_TRUE(codes().empty());
}

TEST_F(MainHandlerTest, ADoubleTapWhileAChangeIsPendingIsIgnored) {
  startedRun();
  model_->pause();
  bridge_->clear();
  // No frame is stepped after this, so the change stays pending while the further events arrive.
  fire(EventCode::ReplayPressed);
  auto* first = director()->getNextScene();
  clearEvents();
  for (int code : {EventCode::ReplayPressed, EventCode::QuitPressed, EventCode::GiveUpPressed,
                   EventCode::UpgradePressed}) {
    fire(code);
  }
  // The end of a loading is held back in the same way as the buttons.
  fire(EventCode::LoadingDone, engine::IntBox::create(1));
  EXPECT_EQ(director()->getNextScene(), first);
  // One preload, from the first event: the ignored ones must not reach the bridge either.
  EXPECT_EQ(bridge_->countCalls("preloadInterstitialAd"), 1);
  EXPECT_TRUE(codes().empty()) << "a second model command ran";
  EXPECT_TRUE(log_.contains("MainHandler: event 209 ignored, a change of scene is under way"));
  // The frame completes the change, after which events are taken again.
  stepFrames(1);
  fire(EventCode::QuitPressed);
  EXPECT_EQ(pendingLoading(), LoadingTarget::MainMenu);
}

TEST_F(MainHandlerTest, AModelCommandsEventsReachTheOldSceneStillRunning) {
  startedRun();
  View* old = dynamic_cast<View*>(director()->getRunningScene());
  bool oldWasRunning = false;
  // Looks at the director at the moment the state changes. The command has to run before the scene
  // is replaced, so that the old scene still hears its events.
  model_->setEventObserver([&](const GameEvent& event) {
    if (event.getEventCode() == EventCode::GameStateChanged) {
      oldWasRunning = director()->getRunningScene() == old && director()->getNextScene() == nullptr;
    }
  });
  fire(EventCode::QuitPressed);
  EXPECT_TRUE(oldWasRunning);
  auto* loading = dynamic_cast<LoadingScene*>(director()->getNextScene());
  ASSERT_NE(loading, nullptr);
  // The new loading scene has its one listener as soon as it is pending, before it comes on stage.
  EXPECT_EQ(loading->getEventListeners()->size(), 1u);
}

TEST_F(MainHandlerTest, LeavingARunWithoutADeathSavesTheRun) {
  for (int code : {EventCode::QuitPressed, EventCode::BackPressed, EventCode::ReplayPressed}) {
    startedRun();
    // Without a changed record the stored text would be the same with or without a save.
    user()->setIsTutorialSkipped(!user()->getIsTutorialSkipped());
    const std::string before = storedUser();
    fire(code);
    EXPECT_NE(storedUser(), before) << code;
    // Completes the change of scene; otherwise the next code would be ignored as coming during a
    // change.
    stepFrames(2);
  }
}

TEST_F(MainHandlerTest, AMissingOrFailingSceneLeavesThePlayerOnALoadingScene) {
  // No factory at all: the handler logs it and leaves the current scene alone.
  fire(EventCode::LoadingDone, engine::IntBox::create(LoadingTarget::Shop));
  EXPECT_EQ(director()->getNextScene(), nullptr);
  EXPECT_TRUE(log_.contains("MainHandler: the scene of loading target 2 is missing"));

  // Here a factory exists but builds nothing, and the player is sent towards the main menu
  // instead.
  handler_->setSceneLookup([](int) { return SceneFactory(failingFactory); });
  fire(EventCode::LoadingDone, engine::IntBox::create(LoadingTarget::Beasts));
  EXPECT_EQ(pendingLoading(), LoadingTarget::MainMenu);
  EXPECT_TRUE(log_.contains("MainHandler: the scene of loading target 3 could not be built"));
  // Brings that loading scene on stage, so that the next event is not refused as coming during a
  // change.
  stepFrames(1);
  // The main menu failing too would loop through loading scenes for ever.
  fire(EventCode::LoadingDone, engine::IntBox::create(LoadingTarget::MainMenu));
  EXPECT_EQ(director()->getNextScene(), nullptr);
}

TEST_F(MainHandlerTest, AStartTargetTakesTheWayThereInsteadOfTheSplash) {
  const struct {
    int target;
    int adPreloads;
  } cases[] = {{LoadingTarget::MainMenu, 0},
               {LoadingTarget::Shop, 1},
               {LoadingTarget::Run, 1},
               {LoadingTarget::GameOver, 0}};
  for (const auto& c : cases) {
    // Clears the map of the case before, which the last check depends on.
    model_->reset();
    bridge_->clear();
    handler_->setStartTarget(c.target);
    fire(EventCode::ControllerStart);
    stepFrames(1);
    EXPECT_EQ(runningTarget(), c.target);
    // The sign-in happens on the way to each of these targets, although the splash is skipped.
    EXPECT_EQ(bridge_->countCalls("authenticatePlayer"), 1) << c.target;
    EXPECT_EQ(bridge_->countCalls("preloadInterstitialAd"), c.adPreloads) << c.target;
    // After the reset the map type is -1, and of these targets only the run prepares a map. Both
    // sides are true for the run and false for the others.
    EXPECT_EQ(model_->getCurrentMapType() != -1, c.target == LoadingTarget::Run) << c.target;
  }
}
