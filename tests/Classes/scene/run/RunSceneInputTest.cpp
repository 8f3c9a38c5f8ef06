/*
 * Feeds touches, swipes, key presses and a switch to the background into a built run scene and
 * checks the event codes it fires. What an input means depends on the state: before the run Escape
 * goes back, in play it pauses, and on the pause popup it resumes. The tests therefore bring the
 * scene to the wanted state first, usually with playIntro, and clear the recorded codes before the
 * input they look at.
 */
#include <gtest/gtest.h>

#include "RunSceneTest.h"
#include "framework/EventCode.h"

namespace {

using engine::PointF;

class RunSceneInputTest : public RunSceneTest {
 protected:
  // Began and ended at one point, so there is no distance from which to read a direction.
  void tap(const PointF& at) {
    engine::EventDispatcher& input = director()->getEventDispatcher();
    input.dispatchTouchBegan(0, at);
    input.dispatchTouchEnded(0, at);
  }
  // Leaves out other cues but keeps order and repeats, so a drag read twice would show up as two
  // codes.
  std::vector<int> swipes() const {
    return sceneCodesAmong(
        {EventCode::SwipeUp, EventCode::SwipeDown, EventCode::SwipeRight, EventCode::SwipeLeft});
  }
};

TEST_F(RunSceneInputTest, DragsSwipeAndTapsDoNot) {
  buildScene();
  playIntro();
  clearEvents();
  // A level drag to the left reads as left, and leaves no point behind.
  drag(PointF(600.0f, 400.0f), PointF(400.0f, 400.0f));
  EXPECT_EQ(swipes(), std::vector<int>{EventCode::SwipeLeft});
  // Had the drag left its starting point behind, this touch would be measured from there and read
  // as another swipe.
  tap(PointF(500.0f, 300.0f));
  EXPECT_EQ(swipes().size(), 1u);
  // Height grows upwards, so 200 to 500 is a swipe up.
  drag(PointF(500.0f, 200.0f), PointF(500.0f, 500.0f));
  drag(PointF(500.0f, 500.0f), PointF(500.0f, 200.0f));
  drag(PointF(300.0f, 400.0f), PointF(600.0f, 400.0f));
  EXPECT_EQ(swipes(), (std::vector<int>{EventCode::SwipeLeft, EventCode::SwipeUp,
                                        EventCode::SwipeDown, EventCode::SwipeRight}));
  stepFrames(40);
  // The swipe to the right came last, and it is the one that asks for this form.
  EXPECT_EQ(model_->getPlayer()->getType(), PlayerType::Power);
  EXPECT_TRUE(scene_->getNodes().beasts[PlayerType::Power - 1]->isVisible());
}

TEST_F(RunSceneInputTest, KeySwipesReachTheScene) {
  buildScene();
  playIntro();
  clearEvents();
  director()->getEventDispatcher().dispatchSwipe(engine::SwipeDirection::Up);
  EXPECT_EQ(swipes(), std::vector<int>{EventCode::SwipeUp});
}

// In a run Esc is the item shop's back button, then pause and resume with
// P; the arrows stay swipes and never move the highlight.
TEST_F(RunSceneInputTest, KeysPressTheButtonShownForThemAndTheArrowsStaySwipes) {
  buildScene();
  playIntro();
  clearEvents();
  engine::EventDispatcher& input = director()->getEventDispatcher();
  // One press of an arrow is reported both as a key and as a swipe. The scene must answer the
  // swipe alone, so one code is expected and the focus stays empty.
  input.dispatchKeyPressed(engine::KeyCode::Down);
  input.dispatchSwipe(engine::SwipeDirection::Down);
  EXPECT_EQ(swipes(), std::vector<int>{EventCode::SwipeDown});
  EXPECT_EQ(scene_->getKeyboardFocus().getFocusedItem(), nullptr);
  const struct {
    engine::KeyCode key;
    bool paused;
  } presses[] = {{engine::KeyCode::Pause, true},
                 {engine::KeyCode::Escape, false},
                 {engine::KeyCode::Back, true},
                 {engine::KeyCode::Pause, false}};
  // The four presses take turns between pause and resume, so each depends on the one before having
  // finished. PausePressed belongs to the pausing presses and ResumeCountdownDone to the resuming
  // ones.
  for (const auto& press : presses) {
    clearEvents();
    input.dispatchKeyPressed(press.key);
    EXPECT_EQ(sceneFired(EventCode::PausePressed), press.paused) << static_cast<int>(press.key);
    EXPECT_EQ(scene_->getNodes().optionLayer->isOpen(), press.paused);
    // The resume count-down runs out before the pause button is back.
    stepFrames(press.paused ? 30 : 310);
    EXPECT_EQ(sceneFired(EventCode::ResumeCountdownDone), !press.paused);
  }
  EXPECT_EQ(model_->getGameState(), GameState::Running);
}

TEST_F(RunSceneInputTest, EscapeBeforeTheRunIsTheItemShopsBackButton) {
  buildScene();
  clearEvents();
  director()->getEventDispatcher().dispatchKeyPressed(engine::KeyCode::Escape);
  EXPECT_EQ(sceneCodes(), (std::vector<int>{EventCode::ClickCue, EventCode::BackPressed}));
}

TEST_F(RunSceneInputTest, MuteGoesThroughTheOptionToggles) {
  buildScene();
  User* user = model_->getUser();
  // One on and one off is the case that tells the two directions apart: while something is on, M
  // turns that off; with both off, M turns both on, even the effects that were off at the start.
  user->setIsMusicOn(true);
  user->setIsEffectOn(false);
  engine::MenuItemToggle* music = scene_->getNodes().musicToggle;
  engine::MenuItemToggle* effects = scene_->getNodes().soundToggle;
  // The toggles' faces are compared with where they stood rather than with fixed numbers, since
  // the flags were set on the user and not through the toggles.
  const int musicShown = music->getSelectedIndex();
  const int effectsShown = effects->getSelectedIndex();
  director()->getEventDispatcher().dispatchKeyPressed(engine::KeyCode::M);
  EXPECT_FALSE(user->getIsMusicOn());
  EXPECT_FALSE(user->getIsEffectOn()) << "only what was on goes off";
  EXPECT_NE(music->getSelectedIndex(), musicShown);
  EXPECT_EQ(effects->getSelectedIndex(), effectsShown);
  director()->getEventDispatcher().dispatchKeyPressed(engine::KeyCode::M);
  EXPECT_TRUE(user->getIsMusicOn());
  EXPECT_TRUE(user->getIsEffectOn());
  EXPECT_EQ(music->getSelectedIndex(), musicShown);
  EXPECT_NE(effects->getSelectedIndex(), effectsShown);
}

// Losing the focus during play opens the pause popup; before the run has
// begun there is nothing to pause.
TEST_F(RunSceneInputTest, GoingToTheBackgroundPausesARunInPlay) {
  buildScene();
  clearEvents();
  scene_->onEnterBackground();
  EXPECT_TRUE(sceneCodes().empty());
  playIntro();
  clearEvents();
  scene_->onEnterBackground();
  // The same codes as a press on the pause button, with its click.
  EXPECT_EQ(sceneCodes(), (std::vector<int>{EventCode::ClickCue, EventCode::PausePressed}));
  EXPECT_TRUE(scene_->getNodes().optionLayer->isOpen());
  EXPECT_EQ(model_->getGameState(), GameState::Paused);
  clearEvents();
  // The run is already paused, so a second switch must not fire another pause.
  scene_->onEnterBackground();
  EXPECT_TRUE(sceneCodes().empty());
}

}  // namespace
