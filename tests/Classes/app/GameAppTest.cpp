/*
 * Launches the whole game without a window and watches it from outside. launch() points the engine
 * at the fixtures and a temporary save folder, sets the screen size and starts the app;
 * stepFrames() then moves time on in steps of 0.01 s. The tests read the results from the captured
 * log, the running scene, the key-value store and the notice shown over the scenes. Anything meant
 * to be on disk at launch has to be written before launch() is called.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/GameApp.h"
#include "app/SaveNotice.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Label.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "model/MainModel.h"
#include "scene/SplashScreen.h"
#include "support/LogCapture.h"
#include "support/SingletonReset.h"
#include "support/TempDir.h"

namespace {

// Launches the game on a headless screen of a chosen size.
class GameAppTest : public ::testing::Test {
 protected:
  void launch(float width, float height) {
    engine::Director* director = engine::Director::getInstance();
    director->getFileUtils().setResourceRoot(KOVA_FIXTURES_DIR);
    director->getFileUtils().setWritablePath(saveDir_.path());
    director->setDisplay(engine::Display::create("test", engine::SizeF(width, height)));
    // The traced events give the log lines that countEvents() looks for.
    settings_.traceEvents = true;
    app_ = std::make_unique<GameApp>(settings_);
    ASSERT_TRUE(app_->applicationDidFinishLaunching());
    // No frame has run yet to empty the pool, so it is drained by hand. An object held by nothing
    // but the pool is gone before the checks begin.
    engine::AutoreleasePool::getInstance().drain();
  }
  // The save folder goes with the fixture, after every singleton is reset.
  void TearDown() override { SingletonReset::resetAll(); }
  void stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      engine::Director::getInstance()->mainLoop(0.01f);
    }
  }
  // The line over the scenes, null when none is shown.
  const engine::Label* notice() const {
    // The cast gives null both when there is no node and when the node is not a label.
    return dynamic_cast<const engine::Label*>(
        engine::Director::getInstance()->getNotificationNode());
  }
  int countEvents(int code) const {
    int count = 0;
    for (const std::string& line : log_.lines()) {
      // The whole line is compared, so code 1 does not count a line for code 10.
      count += line == "event " + std::to_string(code) ? 1 : 0;
    }
    return count;
  }

  // Members are destroyed in reverse order: the app goes first, the save folder and the log
  // capture after it.
  LogCapture log_;
  TempDir saveDir_;
  GameAppSettings settings_;
  std::unique_ptr<GameApp> app_;
};

}  // namespace

TEST_F(GameAppTest, SmallScreensGetTheHalfSizePictures) {
  struct Case {
    float height;
    const char* prefix;
    // 719 and 720 are the two sides of the limit between the small and the large pictures.
    float scale;
  } cases[] = {{719.0f, "sd/", 0.5f}, {720.0f, "hd/", 1.0f}, {1080.0f, "hd/", 1.0f}};
  for (const Case& c : cases) {
    launch(c.height * 16.0f / 9.0f, c.height);
    EXPECT_EQ(MainModel::getInstance()->getFolderPrefix(), c.prefix) << c.height;
    EXPECT_EQ(engine::Director::getInstance()->getFileUtils().getFolderPrefix(), c.prefix);
    EXPECT_FLOAT_EQ(engine::Director::getInstance()->getContentScaleFactor(), c.scale);
    // Called by hand so that the next size launches on fresh singletons. The framework calls it
    // once more after the test, so resetting twice in a row has to work.
    TearDown();
  }
}

TEST_F(GameAppTest, LaunchSetsTheDesignResolutionAndShowsTheSplash) {
  launch(1920.0f, 1080.0f);
  engine::Director* director = engine::Director::getInstance();
  // The design height stays 768 and the width follows the screen's shape: 768 * 16 / 9 is about
  // 1365.33.
  EXPECT_NEAR(director->getVisibleSize().width, 768.0f * 16.0f / 9.0f, 0.01f);
  EXPECT_FLOAT_EQ(director->getVisibleSize().height, 768.0f);
  EXPECT_FLOAT_EQ(director->getAnimationInterval(), 0.01f);
  EXPECT_EQ(log_.lines().front(), "Test");
  EXPECT_EQ(countEvents(EventCode::ControllerStart), 1);
  EXPECT_NE(dynamic_cast<SplashScreen*>(director->getRunningScene()), nullptr);
  EXPECT_EQ(app_->getController()->getModel(), MainModel::getInstance());
  EXPECT_EQ(app_->getController()->getHandlerList()->size(), 2u);
}

TEST_F(GameAppTest, SplashFiresEventOneAfterThreeSeconds) {
  launch(1366.0f, 768.0f);
  // Three seconds are 300 frames, so the event is due on the very next one. The 50 frames after it
  // show that it does not fire again.
  stepFrames(299);
  EXPECT_EQ(countEvents(EventCode::SplashDone), 0);
  stepFrames(1);
  EXPECT_EQ(countEvents(EventCode::SplashDone), 1);
  stepFrames(50);
  EXPECT_EQ(countEvents(EventCode::SplashDone), 1);
}

TEST_F(GameAppTest, BackgroundStopsTheLoopAndForegroundRestartsItSilently) {
  launch(1366.0f, 768.0f);
  int steps = 0;
  MainModel* model = MainModel::getInstance();
  // The callback holds a reference to the local counter, so it is unscheduled before the test
  // ends.
  engine::Director::getInstance()->getScheduler().scheduleStep(model, 1, [&](float) { ++steps; });
  const size_t linesBefore = log_.lines().size();
  app_->applicationDidEnterBackground();
  EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
  // Four seconds would be enough for the splash to end, but no time passes while the loop is
  // stopped.
  stepFrames(400);
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(countEvents(EventCode::SplashDone), 0);
  app_->applicationWillEnterForeground();
  stepFrames(3);
  EXPECT_EQ(steps, 3);
  // Neither change of state may log a line, and so none may send a traced event.
  EXPECT_EQ(log_.lines().size(), linesBefore);
  engine::Director::getInstance()->getScheduler().unscheduleStep(model);
}

TEST_F(GameAppTest, AFailedSaveShowsALineOverEverySceneUntilASaveWorks) {
  launch(1366.0f, 768.0f);
  EXPECT_EQ(notice(), nullptr);
  engine::KeyValueStore& store = engine::Director::getInstance()->getKeyValueStore();
  // A hook that answers false makes the write of the store fail.
  store.getFile().setFaultHook([](engine::AtomicFile::Step) { return false; });
  MainModel::getInstance()->saveDatas();
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(notice()->getString(), SaveNotice::kText);
  EXPECT_GT(notice()->getPositionY(), 700.0f) << "at the top of the screen";
  // Four seconds take the game past the splash, so the scene changes under the notice.
  stepFrames(400);
  EXPECT_EQ(countEvents(EventCode::SplashDone), 1);
  EXPECT_NE(notice(), nullptr) << "the scene changed, the line stays";
  store.getFile().setFaultHook(nullptr);
  MainModel::getInstance()->saveDatas();
  EXPECT_EQ(notice(), nullptr);
}

TEST_F(GameAppTest, TheLineStaysWhileTheProgressOrTheLeaderboardLastFailedToSave) {
  launch(1366.0f, 768.0f);
  // The progress and the leaderboard each keep their last result, and the line goes once both are
  // good. Here the leaderboard fails first, then the progress; after the leaderboard recovers the
  // progress alone still holds the line.
  SaveNotice::leaderboardSaved(false);
  ASSERT_NE(notice(), nullptr);
  MainModel::getInstance()->saveDatas();
  EXPECT_NE(notice(), nullptr) << "a save of the progress says nothing of the leaderboard";
  SaveNotice::saved(false);
  SaveNotice::leaderboardSaved(true);
  EXPECT_NE(notice(), nullptr);
  SaveNotice::saved(true);
  EXPECT_EQ(notice(), nullptr);
}

TEST_F(GameAppTest, AStoreThatCannotBeReadShowsTheLineAtLaunch) {
  // A link that points to itself exists but cannot be opened, which differs from a store that is
  // simply not there yet.
  ASSERT_EQ(::symlink("store.json", saveDir_.file("store.json").c_str()), 0);
  launch(1366.0f, 768.0f);
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(notice()->getString(), SaveNotice::kText);
}

// A damaged save is kept aside and the game starts afresh: said at launch
// for a while, whichever part of it was damaged.
TEST_F(GameAppTest, ASaveKeptAsideAtLaunchIsSaidForAWhile) {
  const struct {
    const char* what;
    const char* store;
  } cases[] = {
      {"a store file that is no JSON", "{\"user\": \"abc\""},
      {"a player document that cannot be read", "{\"user\": \"not a document\"}"},
      {"a player document that is not text", "{\"user\": [1, 2]}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    saveDir_.write("store.json", c.store);
    launch(1366.0f, 768.0f);
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->getString(), SaveNotice::kKeptAsideText);
    // 790 frames are 7.9 s and 20 more make 8.1 s, so the notice must end between the two.
    stepFrames(790);
    EXPECT_NE(notice(), nullptr) << "still said before its time is up";
    stepFrames(20);
    EXPECT_EQ(notice(), nullptr);
    // The singletons start afresh but the save folder stays, so the second launch finds what the
    // first one left there.
    SingletonReset::resetAll();
    launch(1366.0f, 768.0f);
    EXPECT_EQ(notice(), nullptr) << "the copy is kept once and said once";
    SingletonReset::resetAll();
    // Both files go, so that the next case starts from an empty folder.
    for (const char* name : {"store.json", "store.json.unreadable"}) {
      ::unlink(saveDir_.file(name).c_str());
    }
  }
}

// A save failing while the damage is said is the more urgent line; once
// saves work again the damage is said for the rest of its time.
TEST_F(GameAppTest, AFailingSaveIsSaidOverTheDamagedOne) {
  saveDir_.write("store.json", "{\"user\": \"not a document\"}");
  launch(1366.0f, 768.0f);
  SaveNotice::saved(false);
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(notice()->getString(), SaveNotice::kText);
  SaveNotice::saved(true);
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(notice()->getString(), SaveNotice::kKeptAsideText);
  SaveNotice::saved(false);
  // Nine seconds are more than the damage notice lasts, so what still shows is the failure.
  stepFrames(900);
  ASSERT_NE(notice(), nullptr) << "the failure stays after the damage's time";
  EXPECT_EQ(notice()->getString(), SaveNotice::kText);
}

TEST_F(GameAppTest, ClosingTheGameSavesWhatOnlyMemoryHeld) {
  launch(1366.0f, 768.0f);
  User* user = MainModel::getInstance()->getUser();
  ASSERT_NE(user, nullptr);
  engine::KeyValueStore& store = engine::Director::getInstance()->getKeyValueStore();
  const std::string before = store.getStringForKey(DataModel::kUserKey, "");
  // Flipping the flag changes the record whatever its value was, and the next check shows that the
  // setter alone stores nothing.
  user->setIsTutorialSkipped(!user->getIsTutorialSkipped());
  EXPECT_EQ(store.getStringForKey(DataModel::kUserKey, ""), before);
  app_->applicationWillTerminate();
  EXPECT_NE(store.getStringForKey(DataModel::kUserKey, ""), before);
}
