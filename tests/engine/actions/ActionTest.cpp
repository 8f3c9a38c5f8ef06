/*
 * Checks when actions run: the frame a delay ends on, the order within a sequence, and what holds
 * or stops them. Actions are started on the scene or on a node, and stepFrames moves the time on.
 */
#include <gtest/gtest.h>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "support/SceneTest.h"

namespace {

class ActionTest : public SceneTest {};

}  // namespace

// Three seconds are 300 steps of 0.01 s, and rounding in the summed steps must not push the end to
// frame 301. The loop runs on to 310, so a late call would show its frame number.
TEST_F(ActionTest, ThreeSecondsOfTicksEndOnTheThreeHundredthFrame) {
  int calledAtFrame = 0;
  int frame = 0;
  scene_->runAction(engine::Sequence::create(
      {engine::DelayTime::create(3.0f), engine::CallFunc::create([&] { calledAtFrame = frame; })}));
  for (frame = 1; frame <= 310; ++frame) {
    stepFrames(1);
  }
  EXPECT_EQ(calledAtFrame, 300);
  EXPECT_EQ(scene_->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, InstantMembersOfASequenceRunInOrderWithinOneFrame) {
  std::vector<int> order;
  scene_->runAction(engine::Sequence::create({
      engine::CallFunc::create([&] { order.push_back(1); }),
      engine::CallFunc::create([&] { order.push_back(2); }),
      engine::DelayTime::create(0.02f),
      engine::CallFunc::create([&] { order.push_back(3); }),
  }));
  stepFrames(1);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  // The 0.02 s delay takes two frames, and the last call follows in the frame that ends it.
  stepFrames(2);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(ActionTest, StopByTagAndStopAll) {
  engine::Node* node = engine::Node::create();
  scene_->addChild(node);
  engine::Action* tagged = node->runAction(engine::DelayTime::create(1.0f));
  tagged->setTag(7);
  node->runAction(engine::DelayTime::create(1.0f));
  EXPECT_EQ(node->getNumberOfRunningActions(), 2);
  EXPECT_EQ(node->getActionByTag(7), tagged);
  // Only the tagged action goes; the untagged one is left for stopAllActions.
  node->stopActionByTag(7);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1);
  node->stopAllActions();
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, ActionsWaitWhileTheNodeIsOffStageOrPaused) {
  int calls = 0;
  engine::Node* node = engine::Node::create();
  node->runAction(engine::CallFunc::create([&] { ++calls; }));
  stepFrames(2);
  EXPECT_EQ(calls, 0);  // not on a running scene yet
  scene_->addChild(node);
  // The node is on stage from here, so only the pause holds the action back.
  node->pause();
  stepFrames(2);
  EXPECT_EQ(calls, 0);
  node->resume();
  stepFrames(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, ACallbackMayRemoveItsOwnNode) {
  engine::Node* node = engine::Node::create();
  scene_->addChild(node);
  int after = 0;
  // The second call would otherwise run in the same frame as the first, since neither takes any
  // time.
  node->runAction(
      engine::Sequence::create({engine::CallFunc::create([node] { node->removeFromParent(); }),
                                engine::CallFunc::create([&] { ++after; })}));
  stepFrames(3);
  EXPECT_EQ(scene_->getChildrenCount(), 0u);
  EXPECT_EQ(after, 0);  // removal with cleanup stopped the sequence
}
