/*
 * Runs the main menu with its model, controller, navigation and sound handlers, while audio and
 * the Java side are recorded. SetUp() builds everything but the scene. enterMenu() then loads the
 * sheets, creates the scene and puts it on stage, so model changes a test wants the menu to open
 * with are made before that call. The tests press buttons and keys or step frames, and compare
 * event codes, saved switches, pictures and positions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/MainHandler.h"
#include "audio/SoundHandler.h"
#include "engine/audio/RecordingEffectPlayer.h"
#include "engine/audio/RecordingMusicPlayer.h"
#include "engine/base/RefPtr.h"
#include "framework/Controller.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "model/MainModel.h"
#include "platform/AdmobHelper.h"
#include "platform/RecordingJavaBridge.h"
#include "scene/ResourceManifest.h"
#include "scene/SheetKit.h"
#include "scene/menu/MainScene.h"
#include "support/EngineTest.h"
#include "support/TouchInput.h"

namespace {

using Codes = std::vector<int>;
using ItemOf = engine::MenuItem* (*)(const MainScene&);

// The main menu on the generated pictures, as the way back to the menu
// builds it: its sheets loaded as the loading scene leaves them, a
// controller with navigation and sound behind it, recording audio and a
// recording Java side. Every event the scene fires is recorded.
class MainSceneTest : public EngineTest {
 protected:
  // The order matters: the audio players are installed before SoundHandler is given them, the
  // model gets its storage before it loads, and the controller gets the model before its handlers.
  void SetUp() override {
    EngineTest::SetUp();
    director()->getFileUtils().setResourceRoot(KOVA_RESOURCES_DIR);
    director()->getFileUtils().setFolderPrefix("hd/");
    auto music = std::make_unique<engine::RecordingMusicPlayer>();
    // The plain pointer is taken before the move, after which the local no longer holds the
    // player; the bridge is handled in the same way.
    music_ = music.get();
    director()->setAudioPlayers(std::move(music),
                                std::make_unique<engine::RecordingEffectPlayer>());
    auto bridge = std::make_unique<RecordingJavaBridge>();
    bridge_ = bridge.get();
    JavaBridge::setInstance(std::move(bridge));
    model_ = MainModel::getInstance();
    GameApp::connectModel(model_);
    model_->setFolderPrefix("hd/");
    model_->setStorage(director()->getFileUtils(), director()->getKeyValueStore());
    model_->loadDatas();
    controller_ = Controller::create();
    controller_->setModel(model_);
    controller_->addHandler(MainHandler::create());
    controller_->addHandler(
        SoundHandler::create(director()->getMusicPlayer(), director()->getEffectPlayer()));
    controller_->setObserver(
        [this](const GameEvent& event) { codes_.push_back(event.getEventCode()); });
  }
  // Scene and controller are let go before the engine beneath them is torn down.
  void TearDown() override {
    scene_ = nullptr;
    controller_ = nullptr;
    EngineTest::TearDown();
  }

  // Loads the sheets as a loading scene would, builds the menu and puts it
  // on stage, in place of whatever ran before.
  void enterMenu() {
    // The kit is gone when this call returns, yet the sheets stay until the scene leaves the
    // stage.
    SheetKit loading("hd/");
    loading.loadNow(ResourceManifest::mainSceneSheets());
    scene_ = MainScene::create(model_);
    // A failed ASSERT returns from this helper only; the calling test still goes on.
    ASSERT_TRUE(scene_);
    // Listening begins before the scene runs, so nothing fired on entry is missed by the
    // controller.
    controller_->listen(scene_.get());
    director()->runWithScene(scene_.get());
    stepFrames(1);
    ASSERT_EQ(director()->getRunningScene(), scene_.get());
    // Drops what the entry itself recorded, so a test sees just the events and bridge calls of its
    // own actions.
    codes_.clear();
    bridge_->clear();
  }
  // The empty scene takes over with the next frame. scene_ still refers to the menu, so the object
  // outlives its time on stage.
  void leaveMenu() {
    director()->replaceScene(engine::Scene::create());
    stepFrames(1);
  }
  engine::SpriteFrame* frame(const char* name) {
    return director()->getSpriteFrameCache().getSpriteFrameByName(name);
  }

  // The director owns the player and JavaBridge owns the bridge; these two pointers only look on.
  engine::RecordingMusicPlayer* music_ = nullptr;
  RecordingJavaBridge* bridge_ = nullptr;
  MainModel* model_ = nullptr;
  engine::RefPtr<Controller> controller_;
  engine::RefPtr<MainScene> scene_;
  Codes codes_;
};

TEST_F(MainSceneTest, TogglesShowTheSavedSwitches) {
  const struct {
    bool music;
    bool effects;
  } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
  for (const auto& c : cases) {
    model_->getUser()->setIsMusicOn(c.music);
    model_->getUser()->setIsEffectOn(c.effects);
    enterMenu();
    // Index 1 is on and 0 is off, for both toggles.
    EXPECT_EQ(scene_->getMusicToggle()->getSelectedIndex(), c.music ? 1 : 0) << c.music;
    EXPECT_EQ(scene_->getSoundToggle()->getSelectedIndex(), c.effects ? 1 : 0) << c.effects;
  }
}

// The lambdas name their return type because the getters need not return a plain MenuItem, and
// conversion to ItemOf needs exactly that type.
TEST_F(MainSceneTest, EachButtonFiresTheClickThenItsEvent) {
  const struct {
    const char* name;
    ItemOf item;
    int code;
    bool leaves;
  } cases[] = {
      {"play", [](const MainScene& s) -> engine::MenuItem* { return s.getPlayItem(); },
       EventCode::PlayPressed, true},
      {"upgrade", [](const MainScene& s) -> engine::MenuItem* { return s.getUpgradeMenuItem(); },
       EventCode::UpgradePressed, true},
      {"beast", [](const MainScene& s) -> engine::MenuItem* { return s.getBeastItem(); },
       EventCode::BeastsPressed, true},
      {"achievement",
       [](const MainScene& s) -> engine::MenuItem* { return s.getAchievementItem(); },
       EventCode::AchievementsPressed, true},
      {"leaderboard",
       [](const MainScene& s) -> engine::MenuItem* { return s.getLeaderboardItem(); },
       EventCode::LeaderboardPressed, false},
      {"music", [](const MainScene& s) -> engine::MenuItem* { return s.getMusicToggle(); },
       EventCode::MusicTogglePressed, false},
      {"sound", [](const MainScene& s) -> engine::MenuItem* { return s.getSoundToggle(); },
       EventCode::EffectsTogglePressed, false},
      {"settings", [](const MainScene& s) -> engine::MenuItem* { return s.getSettingsItem(); },
       EventCode::SettingsPressed, true},
  };
  for (const auto& c : cases) {
    // A fresh menu for every row, as most of the presses leave it.
    enterMenu();
    pressNode(c.item(*scene_));
    EXPECT_EQ(codes_, (Codes{EventCode::ClickCue, c.code})) << c.name;
    // Asked before the next frame, which would put the waiting scene on stage and empty this
    // place.
    EXPECT_EQ(director()->getNextScene() != nullptr, c.leaves) << c.name;
    stepFrames(1);
  }
}

TEST_F(MainSceneTest, TogglesAndSavedSwitchesStayInStep) {
  enterMenu();
  pressNode(scene_->getMusicToggle());
  EXPECT_FALSE(model_->getUser()->getIsMusicOn());
  EXPECT_EQ(scene_->getMusicToggle()->getSelectedIndex(), 0);
  // Music that is switched off is silenced through its volume.
  EXPECT_EQ(music_->getMusicVolume(), 0.0f);
  pressNode(scene_->getSoundToggle());
  EXPECT_FALSE(model_->getUser()->getIsEffectOn());
  EXPECT_EQ(scene_->getSoundToggle()->getSelectedIndex(), 0);
  pressNode(scene_->getMusicToggle());
  EXPECT_TRUE(model_->getUser()->getIsMusicOn());
  EXPECT_EQ(scene_->getMusicToggle()->getSelectedIndex(), 1);
  EXPECT_EQ(music_->getMusicVolume(), 1.0f);
}

// One switch on is enough for M to turn both off: music on with effects off becomes off and off.
// Both come on only when both were off.
TEST_F(MainSceneTest, MuteTurnsOffWhatIsOnThenBothOnThroughTheToggles) {
  const struct {
    bool music;
    bool effects;
  } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (const auto& c : cases) {
    model_->getUser()->setIsMusicOn(c.music);
    model_->getUser()->setIsEffectOn(c.effects);
    enterMenu();
    director()->getEventDispatcher().dispatchKeyPressed(engine::KeyCode::M);
    const bool bothOn = !c.music && !c.effects;
    EXPECT_EQ(model_->getUser()->getIsMusicOn(), bothOn) << c.music << c.effects;
    EXPECT_EQ(model_->getUser()->getIsEffectOn(), bothOn) << c.music << c.effects;
    EXPECT_EQ(scene_->getMusicToggle()->getSelectedIndex(), bothOn ? 1 : 0);
    EXPECT_EQ(scene_->getSoundToggle()->getSelectedIndex(), bothOn ? 1 : 0);
    EXPECT_EQ(music_->getMusicVolume(), bothOn ? 1.0f : 0.0f);
  }
}

TEST_F(MainSceneTest, TheKeysPressTheColumnAndBackAsksBeforeQuitting) {
  enterMenu();
  engine::EventDispatcher& input = director()->getEventDispatcher();
  // The first Down lands on play, the next two on upgrade and beasts, and Up goes back to upgrade,
  // which Enter presses.
  for (engine::KeyCode key : {engine::KeyCode::Down, engine::KeyCode::Down, engine::KeyCode::Down,
                              engine::KeyCode::Up, engine::KeyCode::Enter}) {
    input.dispatchKeyPressed(key);
  }
  EXPECT_EQ(codes_, (Codes{EventCode::ClickCue, EventCode::UpgradePressed}))
      << "the highlight starts on play";
  int prompts = 0;
  // No frame has run since Enter, so the menu is still on stage to take these keys. The prompt is
  // replaced by a counter, which shows that Escape and Back ask and do not quit by themselves.
  director()->setQuitPrompt([&prompts] { ++prompts; });
  input.dispatchKeyPressed(engine::KeyCode::Escape);
  input.dispatchKeyPressed(engine::KeyCode::Back);
  EXPECT_EQ(prompts, 2);
  EXPECT_FALSE(director()->isQuitRequested());
}

TEST_F(MainSceneTest, BadgesShowWhatWaitsBehindTheirButton) {
  enterMenu();
  EXPECT_FALSE(scene_->getBeastBadge()->isVisible()) << "a fresh save has nothing waiting";
  EXPECT_FALSE(scene_->getAchievementBadge()->isVisible());

  // The list counts from 0, so this is its second beast. Unlocked but not claimed is what makes
  // its badge show.
  Beast* beast = model_->getBeastList()->at(1);
  beast->setState(BeastState::Unlocked);
  beast->setIsClaimed(false);
  Achievement* achievement = model_->getAchievementList()->at(0);
  // An achievement that has reached its total is waiting for the player.
  achievement->setCurrentValue(achievement->getTotalValue());
  // The menu is built again, now from the changed model.
  enterMenu();
  EXPECT_TRUE(scene_->getBeastBadge()->isVisible());
  EXPECT_TRUE(scene_->getAchievementBadge()->isVisible());
}

TEST_F(MainSceneTest, BadgesBlinkEveryFourTenthsOfASecond) {
  enterMenu();
  engine::SpriteFrame* first = frame("icon_new_01.png");
  engine::SpriteFrame* second = frame("icon_new_02.png");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // One frame has run since the scene was built.
  const struct {
    // With the frame run by enterMenu() the looks fall on frames 39, 41, 79, 81 and 121, so the
    // picture changes around frames 40, 80 and 120.
    int frames;
    engine::SpriteFrame* shown;
  } timeline[] = {{38, first}, {2, second}, {38, second}, {2, first}, {40, second}};
  for (const auto& step : timeline) {
    stepFrames(step.frames);
    // Both badges must keep the same beat, and they do so on a fresh save too, where neither is
    // visible.
    EXPECT_EQ(scene_->getBeastBadge()->getSpriteFrame(), step.shown)
        << director()->getTotalFrames();
    EXPECT_EQ(scene_->getAchievementBadge()->getSpriteFrame(), step.shown);
  }
}

TEST_F(MainSceneTest, ButtonsStackByTheirHeightsAndTogglesSitInTheCorner) {
  enterMenu();
  const engine::SizeF visible = director()->getVisibleSize();
  engine::MenuItem* column[] = {scene_->getPlayItem(), scene_->getUpgradeMenuItem(),
                                scene_->getBeastItem(), scene_->getAchievementItem(),
                                scene_->getLeaderboardItem()};
  EXPECT_FLOAT_EQ(column[0]->getPositionX(), visible.width * 0.5f);
  EXPECT_FLOAT_EQ(column[0]->getPositionY(), visible.height * 0.5f + 100.0f);
  for (size_t i = 1; i < 5; ++i) {
    // Only the step from play to upgrade has an extra 40 units. From centre to centre a button
    // lies lower by its own height, not by that of the one above.
    const float gap = i == 1 ? 40.0f : 0.0f;
    EXPECT_FLOAT_EQ(column[i]->getPositionX(), column[0]->getPositionX()) << i;
    EXPECT_FLOAT_EQ(column[i]->getPositionY(),
                    column[i - 1]->getPositionY() - column[i]->getContentSize().height - gap)
        << i;
    // A picture that failed to load would have no height and still satisfy the position check.
    EXPECT_GT(column[i]->getContentSize().height, 0.0f) << "picture missing for button " << i;
  }
  engine::MenuItem* lowest = column[4];
  // The position is the centre, so half the height is taken off to get the bottom edge.
  EXPECT_GE(lowest->getPositionY() - lowest->getContentSize().height * 0.5f, 0.0f)
      << "the column runs off the bottom of the screen";
  const engine::SizeF music = scene_->getMusicToggle()->getContentSize();
  const engine::SizeF sound = scene_->getSoundToggle()->getContentSize();
  // The music toggle's edges keep 10 units from the left and from the top of the screen.
  EXPECT_FLOAT_EQ(scene_->getMusicToggle()->getPositionX(), music.width * 0.5f + 10.0f);
  EXPECT_FLOAT_EQ(scene_->getMusicToggle()->getPositionY(),
                  visible.height - music.height * 0.5f - 10.0f);
  // When both toggles are equally wide, this leaves 4 units between them.
  EXPECT_FLOAT_EQ(scene_->getSoundToggle()->getPositionX(),
                  scene_->getMusicToggle()->getPositionX() + sound.width + 4.0f);
  EXPECT_FLOAT_EQ(scene_->getSoundToggle()->getPositionY(),
                  scene_->getMusicToggle()->getPositionY());
}

TEST_F(MainSceneTest, TheBannerShowsOnStageAndHidesWhenItLeaves) {
  for (bool believedShowing : {true, false}) {
    // Whatever the flag says beforehand, the menu must ask for the banner once.
    AdmobHelper::isAdShowing = believedShowing;
    bridge_->clear();
    SheetKit loading("hd/");
    loading.loadNow(ResourceManifest::mainSceneSheets());
    scene_ = MainScene::create(model_);
    director()->runWithScene(scene_.get());
    stepFrames(1);
    EXPECT_EQ(bridge_->countCalls("showAd"), 1) << believedShowing;
    EXPECT_EQ(bridge_->countCalls("hideAd"), 0);
    // The flag denies a banner just before leaving, and the hide call is still expected.
    AdmobHelper::isAdShowing = false;
    leaveMenu();
    EXPECT_EQ(bridge_->countCalls("hideAd"), 1) << believedShowing;
  }
}

// Leaving the stage alone must free the sheets, as scene_ still holds the menu while the caches
// are searched.
TEST_F(MainSceneTest, LeavingReleasesTheMenuSheets) {
  enterMenu();
  const std::vector<const char*> frames = {
      "background_menu_scene.png",          "button_play_normal.png",
      "button_upgrade_normal.png",          "button_beast_normal.png",
      "button-leaderboard-normal.png",      "button_toggle_music_normal.png",
      "button_toggle_soundfx_selected.png", "icon_new_01.png"};
  for (const char* name : frames) {
    // Each frame must be there first, or finding it gone later would prove nothing.
    ASSERT_NE(frame(name), nullptr) << name;
  }
  const ResourceManifest::SheetList& sheets = ResourceManifest::mainSceneSheets();
  // A sheet added to the menu has to be counted here too.
  ASSERT_EQ(sheets.size(), 8u);
  leaveMenu();
  for (const std::string& sheet : sheets) {
    // Textures are filed under folder prefix, sheet name and ending, so the key must be put
    // together in the same way or the lookup finds nothing in any case.
    EXPECT_EQ(director()->getTextureCache().getTextureForKey("hd/" + sheet + ".pvr"), nullptr)
        << sheet;
  }
  for (const char* name : frames) {
    EXPECT_EQ(frame(name), nullptr) << name;
  }
  // The test's hold on the menu ends after its sheets have gone, and one more frame must run
  // without trouble.
  scene_ = nullptr;
  stepFrames(1);
}

}  // namespace
