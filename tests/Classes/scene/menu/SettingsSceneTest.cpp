/*
 * Works the settings screen by touch and key, and checks the events it fires, the values that
 * result and the way back out. The fixture installs a counting DeviceSettings as the shared
 * instance, so the controls, the navigation behind them and the checks all meet in one object. A
 * test sets any values it needs, calls open(), acts on the panel, then compares events_ and
 * settings_. Values go in before open(), because the tests expect the panel to show what was in
 * force when it opened.
 */
#include "scene/menu/SettingsScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/scene/NavigatedSceneTest.h"
#include "engine/core/Director.h"
#include "engine/nodes/Slider.h"
#include "framework/EventCode.h"
#include "framework/LoadingTarget.h"
#include "platform/DeviceSettings.h"
#include "support/TouchInput.h"

namespace {

using Heard = std::vector<SceneEvents::Heard>;

// Counts what is kept for the next launch.
class CountingSettings : public DeviceSettings {
 public:
  // The base save() is not called, so a save here only raises the count.
  void save() override { ++saves; }
  int saves = 0;
};

// The settings screen on its generated pictures, with navigation behind
// it, so that each change reaches the device's settings.
class SettingsSceneTest : public NavigatedSceneTest<SettingsScene, LoadingTarget::Settings> {
 protected:
  void SetUp() override {
    NavigatedSceneTest::SetUp();
    auto settings = std::make_unique<CountingSettings>();
    // The plain pointer is taken before the move, which leaves the local unique_ptr empty.
    // DeviceSettings owns the object from then on, and the tests reach it through settings_.
    settings_ = settings.get();
    DeviceSettings::setInstance(std::move(settings));
  }
  SettingsPanel* panel() const { return scene_->getPanel(); }
  // A drag along the slider from `from` to `to` (0 to 1 of its width).
  void drag(engine::Slider* slider, float from, float to) {
    engine::EventDispatcher& input = director()->getEventDispatcher();
    // Turns a fraction of the slider's width into a world point at half its height, since touches
    // are dispatched in world coordinates.
    auto at = [slider](float fraction) {
      return slider->convertToWorldSpace(engine::PointF(slider->getContentSize().width * fraction,
                                                        slider->getContentSize().height * 0.5f));
    };
    input.dispatchTouchBegan(0, at(from));
    // Ten equal moves, the last one exactly at `to`: a drag from 1.0 to 0.5 passes 0.95, 0.90 and
    // so on down to 0.5. The slider gets every step within one frame.
    for (int i = 1; i <= 10; ++i) {
      input.dispatchTouchMoved(0, at(from + (to - from) * static_cast<float>(i) / 10.0f));
    }
    input.dispatchTouchEnded(0, at(to));
    stepFrames(1);
  }

  // Not owned; good for as long as the instance set in SetUp() stays installed.
  CountingSettings* settings_ = nullptr;
};

TEST_F(SettingsSceneTest, ItShowsTheSettingsInForce) {
  DeviceSettingValues values;
  values.musicVolume = 0.3f;
  values.effectsVolume = 0.6f;
  values.fullscreen = true;
  values.windowWidth = 1024;
  values.windowHeight = 768;
  settings_->set(values);
  open();
  EXPECT_FLOAT_EQ(panel()->getMusicSlider()->getValue(), 0.3f);
  EXPECT_FLOAT_EQ(panel()->getEffectsSlider()->getValue(), 0.6f);
  EXPECT_EQ(panel()->getFullscreenToggle()->getSelectedIndex(), 1);
  EXPECT_EQ(panel()->getWindowLabel()->getString(), "1024 x 768");
  EXPECT_TRUE(events_->heard.empty()) << "showing them changes nothing";
}

// Each control fires the click, then the change, which navigation applies
// at once: the buttons beside the sliders are how the keys and a pad move
// the volumes.
TEST_F(SettingsSceneTest, EveryControlFiresItsChangeAndTheSettingsFollow) {
  // The menu's children run in pairs, minus before plus, with music as row 0 and effects as row 1.
  // The effects minus is therefore child 1 * 2 = 2 and its plus child 3. Reordering the panel's
  // menu would make these helpers press the wrong control.
  auto minus = [](SettingsPanel* p, int row) {
    return static_cast<engine::MenuItem*>(p->getMenu()->getChildren()[row * 2].get());
  };
  auto plus = [](SettingsPanel* p, int row) {
    return static_cast<engine::MenuItem*>(p->getMenu()->getChildren()[row * 2 + 1].get());
  };
  // Each row names the control to press, the exact events in order and the settings that must
  // result. Volume events carry a percentage while the settings hold a fraction, so one step down
  // from full is 90 in the event and 0.9 in the settings.
  const struct {
    const char* what;
    std::function<engine::MenuItem*(SettingsPanel*)> item;
    Heard heard;
    std::function<bool(const DeviceSettingValues&)> holds;
  } cases[] = {
      {"music down",
       [&](SettingsPanel* p) { return minus(p, 0); },
       {{EventCode::ClickCue, -1}, {EventCode::MusicVolumeChanged, 90}},
       [](const DeviceSettingValues& v) { return v.musicVolume == 0.9f; }},
      {"effects down, then heard at the new loudness",
       [&](SettingsPanel* p) { return minus(p, 1); },
       {{EventCode::ClickCue, -1},
        {EventCode::EffectsVolumeChanged, 90},
        {EventCode::ClickCue, -1}},
       [](const DeviceSettingValues& v) { return v.effectsVolume == 0.9f; }},
      {"music up from full: nothing to change",
       [&](SettingsPanel* p) { return plus(p, 0); },
       {{EventCode::ClickCue, -1}},
       [](const DeviceSettingValues& v) { return v.musicVolume == 1.0f; }},
      {"fullscreen",
       [](SettingsPanel* p) { return p->getFullscreenToggle(); },
       {{EventCode::ClickCue, -1}, {EventCode::FullscreenChanged, 1}},
       [](const DeviceSettingValues& v) { return v.fullscreen; }},
      {"the next window size",
       [](SettingsPanel* p) { return p->getWindowButton(); },
       {{EventCode::ClickCue, -1}, {EventCode::WindowSizeChosen, 3}},
       [](const DeviceSettingValues& v) { return v.windowWidth == 1600 && v.windowHeight == 900; }},
  };
  for (const auto& c : cases) {
    // Back to the defaults before the scene opens, so that each case starts at full volume and in
    // a window, whatever the case before it changed.
    settings_->set(DeviceSettingValues());
    open();
    pressNode(c.item(panel()));
    // The whole list is compared, so an extra event fails the case as surely as a missing one.
    EXPECT_EQ(events_->heard, c.heard) << c.what;
    EXPECT_TRUE(c.holds(settings_->get())) << c.what;
  }
}

TEST_F(SettingsSceneTest, ADragIsHeardAsItGoes) {
  open();
  // Both volumes are at full by default, so the drags start at the right end, where the sliders
  // stand.
  drag(panel()->getMusicSlider(), 1.0f, 0.5f);
  drag(panel()->getEffectsSlider(), 1.0f, 0.5f);
  int musicChanges = 0;
  int effectsChanges = 0;
  int clicks = 0;
  for (const SceneEvents::Heard& heard : events_->heard) {
    musicChanges += heard.code == EventCode::MusicVolumeChanged ? 1 : 0;
    effectsChanges += heard.code == EventCode::EffectsVolumeChanged ? 1 : 0;
    clicks += heard.code == EventCode::ClickCue ? 1 : 0;
  }
  EXPECT_GE(musicChanges, 5) << "the music follows each step of the drag";
  EXPECT_GE(effectsChanges, 5);
  // From 1.0 down to 0.5 the effects pass 0.9, 0.8, 0.7, 0.6 and 0.5, which makes five clicks. The
  // count covers both drags, so it also shows that the music slider adds none.
  EXPECT_EQ(clicks, 5) << "one click at each tenth the effects pass";
  EXPECT_NEAR(settings_->get().musicVolume, 0.5f, 0.02f);
  EXPECT_NEAR(settings_->get().effectsVolume, 0.5f, 0.02f);
}

TEST_F(SettingsSceneTest, BackGoesToTheMenuAndKeepsWhatWasSet) {
  // The button and the Escape key must give the same events and the same save.
  for (const bool byKey : {false, true}) {
    open();
    if (byKey) {
      director()->getEventDispatcher().dispatchKeyPressed(engine::KeyCode::Escape);
    } else {
      pressNode(scene_->getBackButton());
    }
    EXPECT_EQ(events_->heard,
              (Heard{{EventCode::ClickCue, -1}, {EventCode::SettingsBackPressed, -1}}))
        << byKey;
    ASSERT_NE(director()->getNextScene(), nullptr) << "the way back goes through the loading scene";
    // Read before the frame that changes scenes, so that the difference is the one save made on
    // leaving.
    const int saves = settings_->saves;
    stepFrames(1);
    EXPECT_EQ(settings_->saves, saves + 1) << "leaving keeps the settings";
  }
}

// Tab goes round every control and the back button, and Enter presses the
// one it is on.
TEST_F(SettingsSceneTest, TheKeysReachEveryControl) {
  open();
  // Seven are a minus and a plus for each of the two volumes, the fullscreen toggle, the window
  // button and the back button.
  EXPECT_EQ(scene_->getKeyboardFocus().pressableItems().size(), 7u);
  engine::EventDispatcher& input = director()->getEventDispatcher();
  for (int i = 0; i < 6; ++i) {
    input.dispatchKeyPressed(engine::KeyCode::Tab);
  }
  EXPECT_EQ(scene_->getKeyboardFocus().getFocusedItem(), panel()->getWindowButton());
  input.dispatchKeyPressed(engine::KeyCode::Enter);
  // Only the last event is looked at, because the press fires its click first.
  EXPECT_EQ(events_->heard.back().code, EventCode::WindowSizeChosen);
}

}  // namespace
