/*
 * Drives the desktop service bridge, its overlay and the game model together, the way a player
 * would meet them. A test installs the bridge in some mode, asks for a service through the helpers
 * or the model, steps frames and sends keys, then checks the open panel and what the model was
 * told. The scene behind the overlay counts its input, which shows whether a dialog lets any
 * through. Installing comes before any request in each test, since the bridge is what answers it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/GameApp.h"
#include "app/desktop/DesktopServicesTest.h"
#include "desktop/DesktopJavaBridge.h"
#include "desktop/overlay/InterstitialCard.h"
#include "desktop/overlay/LeaderboardPanel.h"
#include "desktop/overlay/SignInSheet.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "model/MainModel.h"
#include "platform/AdmobHelper.h"
#include "platform/GameServiceHelper.h"

namespace {

// A scene that claims every touch and counts what it hears.
class ListeningScene : public engine::Scene {
 public:
  static ListeningScene* create() { return engine::createWithSetUp<ListeningScene>(); }
  bool setUp() override {
    if (!Scene::setUp()) {
      return false;
    }
    touches_ = engine::EventListenerTouchOneByOne::create();
    touches_->onTouchBegan = [this](engine::Touch*) {
      ++touchesHeard;
      return true;
    };
    keys_ = engine::EventListenerKeyboard::create();
    keys_->onKeyPressed = [this](engine::KeyCode) { ++keysHeard; };
    auto& dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // The dispatcher gets raw pointers here; the scene keeps its own references in the members
    // below.
    dispatcher.addEventListenerWithSceneGraphPriority(touches_.get(), this);
    dispatcher.addEventListenerWithSceneGraphPriority(keys_.get(), this);
    return true;
  }

  int touchesHeard = 0;
  int keysHeard = 0;

 private:
  engine::RefPtr<engine::EventListenerTouchOneByOne> touches_;
  engine::RefPtr<engine::EventListenerKeyboard> keys_;
};

// The desktop's service stand-ins as a player at a window meets them, with
// the model answering their callbacks.
class ServiceOverlayTest : public DesktopServicesTest {
 protected:
  void SetUp() override {
    DesktopServicesTest::SetUp();
    scene_ = ListeningScene::create();
    director()->runWithScene(scene_.get());
  }
  void TearDown() override {
    // Lets go of the scene while the base fixture is still set up.
    scene_.reset();
    DesktopServicesTest::TearDown();
  }
  DesktopJavaBridge* install(ServiceMode mode, bool attended = true) {
    // The same save folder is passed each time, so a second install in one test reads what the
    // first one wrote.
    return DesktopServicesTest::install(mode, attended, saveDir_.path());
  }
  ServiceOverlay* overlay() const {
    return dynamic_cast<ServiceOverlay*>(director()->getOverlay());
  }
  template <typename T>
  T* panel() const {
    // Null when there is no overlay, no panel, or a panel of another kind, so a null check on the
    // result also checks which dialog is open.
    return overlay() != nullptr ? dynamic_cast<T*>(overlay()->getPanel()) : nullptr;
  }
  // Goes straight to the dispatcher without stepping a frame, so tests can check right after it
  // what a key did at once.
  void press(engine::KeyCode key) {
    director()->getEventDispatcher().dispatchKeyPressed(key);
    director()->getEventDispatcher().dispatchKeyReleased(key);
  }
  void tapScreen() {
    director()->getEventDispatcher().dispatchTouchBegan(0, engine::PointF(500.0f, 400.0f));
    director()->getEventDispatcher().dispatchTouchEnded(0, engine::PointF(500.0f, 400.0f));
  }

  engine::RefPtr<ListeningScene> scene_;
};

TEST_F(ServiceOverlayTest, TheAdCardOpensCountsDownAndPaysWhenThePlayerClosesIt) {
  install(ServiceMode::Available);
  // From zero, the total read later is exactly what the ad paid.
  model_->getUser()->setSoulTotal(0);
  AdmobHelper::preloadInterstitialAd();
  stepFrames(110);
  ASSERT_TRUE(model_->getIsAdReady());

  model_->showInterstitialAd();
  stepFrames(2);
  InterstitialCard* card = panel<InterstitialCard>();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(codes_, std::vector<int>{EventCode::AdOpened});
  EXPECT_EQ(card->getSecondsLeft(), 3);
  // Esc does nothing before the count-down is over.
  press(engine::KeyCode::Escape);
  stepFrames(150);
  // Comparing pointers shows that the same card is still open, not a new one.
  EXPECT_EQ(panel<InterstitialCard>(), card);
  EXPECT_EQ(card->getSecondsLeft(), 2);

  // Attended, the card waits for the player after its count-down.
  stepFrames(400);
  ASSERT_EQ(panel<InterstitialCard>(), card);
  EXPECT_TRUE(card->canClose());
  // The end of the count-down pays nothing; the reward comes with the close.
  EXPECT_EQ(model_->getUser()->getSoulTotal(), 0);
  press(engine::KeyCode::Escape);
  EXPECT_EQ(overlay()->getPanel(), nullptr);
  EXPECT_EQ(codes_, (std::vector<int>{EventCode::AdOpened, EventCode::AdRewardGiven}));
  EXPECT_EQ(model_->getUser()->getSoulTotal(), 100);
  // Closing it again is not possible: one close, one payment.
  press(engine::KeyCode::Escape);
  stepFrames(10);
  EXPECT_EQ(model_->getUser()->getSoulTotal(), 100);
}

TEST_F(ServiceOverlayTest, NothingBehindADialogHearsATouchOrAKey) {
  install(ServiceMode::Available);
  signIn();
  tapScreen();
  press(engine::KeyCode::Space);
  // One of each is the baseline: it proves the scene does hear input while no dialog is open,
  // without which the unchanged counts below would mean nothing.
  EXPECT_EQ(scene_->touchesHeard, 1);
  EXPECT_EQ(scene_->keysHeard, 1);

  GameServiceHelper::showLeaderboard();
  ASSERT_NE(panel<LeaderboardPanel>(), nullptr);
  EXPECT_TRUE(director()->isOverlayCapturingInput());
  tapScreen();
  press(engine::KeyCode::Space);
  director()->getEventDispatcher().dispatchSwipe(engine::SwipeDirection::Up);
  EXPECT_EQ(scene_->touchesHeard, 1);
  EXPECT_EQ(scene_->keysHeard, 1);

  press(engine::KeyCode::Escape);
  EXPECT_EQ(overlay()->getPanel(), nullptr);
  EXPECT_FALSE(director()->isOverlayCapturingInput());
  tapScreen();
  // The count moves from 1 to 2, so closing the dialog gives the scene its input back.
  EXPECT_EQ(scene_->touchesHeard, 2);
}

// Enter accepts the sheet and Escape declines it. A declined sheet must leave the model marked as
// failed, not merely as not signed in.
TEST_F(ServiceOverlayTest, ASignInThePlayerAsksForIsAnsweredOnTheSheet) {
  const struct {
    engine::KeyCode key;
    bool signedIn;
  } cases[] = {{engine::KeyCode::Enter, true}, {engine::KeyCode::Escape, false}};
  for (const auto& c : cases) {
    // The model is a single shared instance, so each case replaces it; otherwise the sign-in of
    // the first case would carry over into the second. The observer is taken off before the old
    // model goes.
    model_->setEventObserver(nullptr);
    MainModel::destroyInstance();
    // The old pointer is dead once the instance is destroyed, so it has to be fetched again.
    model_ = MainModel::getInstance();
    GameApp::connectModel(model_);
    model_->setStorage(director()->getFileUtils(), director()->getKeyValueStore());
    model_->loadDatas();
    install(ServiceMode::Available);
    GameServiceHelper::authenticatePlayer(true);
    stepFrames(200);
    // Still open after 200 frames: an attended sheet waits for an answer.
    ASSERT_NE(panel<SignInSheet>(), nullptr);
    EXPECT_FALSE(model_->getIsSignedIn());
    press(c.key);
    EXPECT_EQ(overlay()->getPanel(), nullptr);
    EXPECT_EQ(model_->getIsSignedIn(), c.signedIn);
    EXPECT_EQ(model_->getSignInFailed(), !c.signedIn);
  }
}

TEST_F(ServiceOverlayTest, TheLeaderboardAskedForBeforeSignInFollowsTheSheet) {
  install(ServiceMode::Available);
  model_->getUser()->setHighScore(1234);
  // Asked for only once. The request has to outlive the sheet, because nothing asks again after
  // Enter.
  model_->showLeaderBoard();
  stepFrames(5);
  ASSERT_NE(panel<SignInSheet>(), nullptr);
  press(engine::KeyCode::Enter);
  stepFrames(5);
  ASSERT_NE(panel<LeaderboardPanel>(), nullptr);
  EXPECT_TRUE(director()->isOverlayCapturingInput());
}

TEST_F(ServiceOverlayTest, UnattendedTheSheetContinuesByItself) {
  // With nobody attending, no key is pressed in this test; the sheet has to be seen open first and
  // then be gone within 60 more frames.
  install(ServiceMode::Available, false);
  GameServiceHelper::authenticatePlayer(true);
  stepFrames(2);
  ASSERT_NE(panel<SignInSheet>(), nullptr);
  stepFrames(60);
  EXPECT_TRUE(model_->getIsSignedIn());
  EXPECT_EQ(overlay()->getPanel(), nullptr);
}

TEST_F(ServiceOverlayTest, TheOverlayStaysOverEverySceneChange) {
  install(ServiceMode::Available);
  AdmobHelper::showAd();
  ServiceOverlay* before = overlay();
  ASSERT_NE(before, nullptr);
  EXPECT_TRUE(before->isBannerShown());
  director()->replaceScene(engine::Scene::create());
  stepFrames(2);
  // Confirms that the scene really changed, or the checks after it would prove nothing.
  EXPECT_NE(director()->getRunningScene(), scene_.get());
  // It must be the same overlay object, not a rebuilt one that happens to show a banner.
  EXPECT_EQ(overlay(), before);
  EXPECT_TRUE(before->isRunning());
  EXPECT_TRUE(before->isBannerShown());
  AdmobHelper::hideAd();
  EXPECT_FALSE(before->isBannerShown());
}

TEST_F(ServiceOverlayTest, AchievementNoticesWaitTheirTurn) {
  install(ServiceMode::Available);
  signIn();
  GameServiceHelper::unlockAchievement("kova.achievement.best_run.1");
  GameServiceHelper::unlockAchievement("kova.achievement.smasher.2");
  // A repeat of the first unlock, which must not queue a second notice: with one shown and one
  // waiting, the count is 1 and not 2.
  GameServiceHelper::unlockAchievement("kova.achievement.best_run.1");
  ToastQueue* toasts = overlay()->getToasts();
  EXPECT_EQ(toasts->getShown(), "Achievement unlocked: Long run 1");
  EXPECT_EQ(toasts->getWaitingCount(), 1u);
  // Long enough for the first notice to finish and the next to take its place.
  stepFrames(260);
  EXPECT_EQ(toasts->getShown(), "Achievement unlocked: Smasher 2");
  stepFrames(260);
  EXPECT_EQ(toasts->getShown(), "");
  // Notices never take input.
  EXPECT_FALSE(director()->isOverlayCapturingInput());
}

TEST_F(ServiceOverlayTest, AServiceThatIsNotThereShowsNothing) {
  for (ServiceMode mode : {ServiceMode::Unavailable, ServiceMode::Failing}) {
    install(mode);
    AdmobHelper::showAd();
    GameServiceHelper::authenticatePlayer(true);
    model_->showInterstitialAd();
    stepFrames(200);
    const ServiceOverlay* shown = overlay();
    // Having no overlay at all is as good as having one with no banner and no panel.
    EXPECT_TRUE(shown == nullptr || (!shown->isBannerShown() && shown->getPanel() == nullptr));
    AdmobHelper::hideAd();
  }
}

TEST_F(ServiceOverlayTest, LeaderboardRowsKeepTheirDatesAndTheNewBestIsMarked) {
  // Written before the install so that the bridge finds it. The list mixes both forms an entry can
  // have, a bare number without a date and an object with one.
  saveDir_.write(DesktopJavaBridge::kFileName,
                 "{\"scores\": [700, {\"distance\": 1500, \"date\": \"2026-12-01\"}]}");
  DesktopJavaBridge* bridge = install(ServiceMode::Available);
  // Signing in posts the high score, which the board already holds.
  model_->getUser()->setHighScore(700);
  signIn();
  // Here -1 means that no row is marked.
  EXPECT_EQ(bridge->getNewBestRow(), -1);
  GameServiceHelper::postHighScore(900);
  // Rows count from zero in falling order of distance: 900 lands between 1500 and 700, so its row
  // is 1.
  EXPECT_EQ(bridge->getNewBestRow(), 1);
  // The next run did not beat it: the best comes again and marks nothing.
  GameServiceHelper::postHighScore(900);
  EXPECT_EQ(bridge->getNewBestRow(), -1);
  // A player who never ran has nothing to show.
  GameServiceHelper::postHighScore(0);
  const std::vector<LeaderboardEntry> entries = bridge->getLeaderboardEntries();
  // Three rows are 1500, 900 and 700: neither the repeated 900 nor the 0 has added one.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].date, "2026-12-01");
  EXPECT_EQ(entries[1].distance, 900);
  // A new score is dated when it is posted, and ten characters is the length of a date such as
  // 2026-12-01.
  EXPECT_EQ(entries[1].date.size(), 10u);
  EXPECT_EQ(entries[2].date, "");
  // The place is passed in counting from 1, and the distance is written with a dot between the
  // thousands, so 1500 reads 1.500.
  EXPECT_EQ(LeaderboardPanel::describeRow(1, "Local player", entries[0]),
            "1.  Local player   1.500 m   2026-12-01");
  // Written back in the dated form, read again the same.
  DesktopJavaBridge* next = install(ServiceMode::Available);
  EXPECT_EQ(next->getLeaderboard(), (std::vector<int>{1500, 900, 700}));
  // The entries were copied out of the first bridge, so they can still be compared after the
  // second install.
  EXPECT_EQ(next->getLeaderboardEntries()[1].date, entries[1].date);
}

}  // namespace
