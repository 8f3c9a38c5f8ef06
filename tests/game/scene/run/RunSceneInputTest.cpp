/*
 * Feeds touches, direct swipes and a loss of focus to a built run scene and checks which events it
 * sends and what state the model ends in. Tests that need a run in play call buildScene() and then
 * playIntro(), and clear the events of that setup before they act.
 */
#include <gtest/gtest.h>

#include "RunSceneTest.h"
#include "framework/EventCode.h"

namespace {

using engine::PointF;

class RunSceneInputTest : public RunSceneTest {
 protected:
  void tap(const PointF& at) {
    engine::EventDispatcher& input = director()->getEventDispatcher();
    input.dispatchTouchBegan(0, at);
    input.dispatchTouchEnded(0, at);
  }
  // Keeps only swipe codes, in order and piling up until clearEvents(), so other events do not
  // disturb the comparison.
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
  // Had the drag left its starting point behind, this tap could count as a second swipe.
  tap(PointF(500.0f, 300.0f));
  EXPECT_EQ(swipes().size(), 1u);
  // The y axis points up, so going from 200 to 500 is a swipe up.
  drag(PointF(500.0f, 200.0f), PointF(500.0f, 500.0f));
  drag(PointF(500.0f, 500.0f), PointF(500.0f, 200.0f));
  drag(PointF(300.0f, 400.0f), PointF(600.0f, 400.0f));
  EXPECT_EQ(swipes(), (std::vector<int>{EventCode::SwipeLeft, EventCode::SwipeUp,
                                        EventCode::SwipeDown, EventCode::SwipeRight}));
  stepFrames(40);
  EXPECT_EQ(model_->getPlayer()->getType(), PlayerType::Power);
  // The beasts are indexed from 0 but player types from 1.
  EXPECT_TRUE(scene_->getNodes().beasts[PlayerType::Power - 1]->isVisible());
}

TEST_F(RunSceneInputTest, KeySwipesReachTheScene) {
  buildScene();
  playIntro();
  clearEvents();
  director()->getEventDispatcher().dispatchSwipe(engine::SwipeDirection::Up);
  EXPECT_EQ(swipes(), std::vector<int>{EventCode::SwipeUp});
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
  EXPECT_EQ(sceneCodes(), (std::vector<int>{EventCode::ClickCue, EventCode::PausePressed}));
  EXPECT_TRUE(scene_->getNodes().optionLayer->isOpen());
  EXPECT_EQ(model_->getGameState(), GameState::Paused);
  clearEvents();
  // The run is already paused, so a second loss of focus must send nothing.
  scene_->onEnterBackground();
  EXPECT_TRUE(sceneCodes().empty());
}

}  // namespace
