/*
 * Runs the counting action on a real label, frame by frame, and checks the texts it writes. The
 * fixture puts a label on the scene, and run() starts an action and gathers the texts shown. The
 * tests compare these with the expected ticks, end value and label position. Refused parameters,
 * targets and operations are checked through the captured log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action/FxCountDown.h"
#include "engine/nodes/Label.h"
#include "support/DrawTest.h"
#include "support/LogCapture.h"

namespace {

using engine::Label;

class FxCountDownTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    installFont();
    label_ = Label::createWithTTF("0", "fonts/comicbd.ttf", 30.0f);
    label_->setPosition(500.0f, 300.0f);
    scene_->addChild(label_);
  }

  // The texts the label shows frame by frame until the count is over.
  std::vector<std::string> run(FxCountDown* count, int frames) {
    label_->runAction(count);
    std::vector<std::string> shown;
    for (int i = 0; i < frames; ++i) {
      stepFrames(1);
      // Equal texts in a row are folded into one, so the size of the result is the number of
      // changes. The text of the first frame is taken in any case.
      if (shown.empty() || shown.back() != label_->getString()) {
        shown.push_back(label_->getString());
      }
    }
    return shown;
  }

  Label* label_ = nullptr;
};

TEST_F(FxCountDownTest, CountsUpInEvenTicksAndEndsOnTheEndValue) {
  // 1000 in 20 steps is 50 a tick: 50, 100, up to 950 and 1.000. The 120 frames outlast the one
  // second of counting.
  const std::vector<std::string> shown = run(FxCountDown::create(1.0f, 0, 1000, 20, ""), 120);
  ASSERT_EQ(shown.size(), 20u);
  EXPECT_EQ(shown[0], "50");
  EXPECT_EQ(shown[1], "100");
  EXPECT_EQ(shown[18], "950");
  EXPECT_EQ(shown.back(), "1.000");
  EXPECT_EQ(label_->getNumberOfRunningActions(), 0);
}

TEST_F(FxCountDownTest, TicksFallOnDueFramesOnly) {
  label_->runAction(FxCountDown::create(1.0f, 0, 1000, 20, ""));
  std::vector<int> tickFrames;
  std::string last = label_->getString();
  for (int frame = 1; frame <= 100; ++frame) {
    stepFrames(1);
    if (label_->getString() != last) {
      tickFrames.push_back(frame);
      last = label_->getString();
    }
  }
  // The first on the first frame, then every 0.05 s.
  ASSERT_GE(tickFrames.size(), 3u);
  EXPECT_EQ(tickFrames[0], 1);
  // A frame is 0.01 s, so 0.05 s falls on frame 5 and 0.10 s on frame 10.
  EXPECT_EQ(tickFrames[1], 5);
  EXPECT_EQ(tickFrames[2], 10);
}

TEST_F(FxCountDownTest, CountsDownAndWritesTheSuffix) {
  EXPECT_EQ(run(FxCountDown::create(1.0f, 1200, 1100, 20, ""), 120).back(), "1.100");
  const std::vector<std::string> metres = run(FxCountDown::create(1.0f, 0, 1250, 20, "m"), 120);
  EXPECT_EQ(metres.back(), "1.250 m");
  EXPECT_EQ(run(FxCountDown::create(1.0f, 0, 350, 20, "m"), 120).back(), "350 m");
  EXPECT_EQ(run(FxCountDown::create(1.0f, 0, 350, 20, ""), 120).back(), "350");
}

TEST_F(FxCountDownTest, StoppingShowsTheEndValueAtOnce) {
  label_->runAction(FxCountDown::create(1.0f, 0, 1000, 20, ""))->setTag(4);
  stepFrames(10);
  // Ten frames are 0.1 s of a one second count, so the end value is still far off.
  EXPECT_NE(label_->getString(), "1.000");
  const float x = label_->getPositionX();
  label_->stopActionByTag(4);
  EXPECT_EQ(label_->getString(), "1.000");
  EXPECT_EQ(label_->getPositionX(), x);
}

TEST_F(FxCountDownTest, EachTickMovesTheLabelByHalfItsWidthChange) {
  label_->setString("5");
  // One step takes the label from 5 to 1005 in a single tick, on the first frame.
  label_->runAction(FxCountDown::create(1.0f, 5, 1005, 1, ""));
  // Width and position are read before the frame, because the tick changes both.
  const float oldWidth = label_->getContentSize().width;
  const float oldX = label_->getPositionX();
  stepFrames(1);
  ASSERT_EQ(label_->getString(), "1.005");
  // A text 40 wider moves the label 20 to the left.
  EXPECT_FLOAT_EQ(label_->getPositionX(),
                  oldX + (oldWidth - label_->getContentSize().width) * 0.5f);
}

TEST_F(FxCountDownTest, EqualValuesAreRefusedButStillEndOnTheValue) {
  LogCapture log;
  FxCountDown* count = FxCountDown::create(1.0f, 0, 0, 20, "m");
  // Even with refused values create() hands back an action that can be run.
  ASSERT_NE(count, nullptr);
  EXPECT_TRUE(log.contains("params not valid in FxCountDown"));
  label_->setString("7");
  EXPECT_EQ(run(count, 120).back(), "0 m");
  EXPECT_EQ(label_->getPositionX(), 500.0f);

  // No steps would divide by zero: refused the same way.
  EXPECT_FALSE(FxCountDown::create(1.0f, 0, 10, 0, "")->initWithDuration(1.0f, 0, 10, 0, ""));
}

TEST_F(FxCountDownTest, RefusalsAreLoggedAndChangeNothing) {
  LogCapture log;
  FxCountDown* count = FxCountDown::create(1.0f, 0, 100, 20, "");
  EXPECT_EQ(count->reverse(), nullptr);
  EXPECT_EQ(count->clone(), nullptr);
  EXPECT_TRUE(log.contains("reverse() not supported in FxCountDown"));
  EXPECT_TRUE(log.contains("clone() not supported in FxCountDown"));
  EXPECT_TRUE(log.contains("FxCountDown.cpp:"));

  engine::Node* node = engine::Node::create();
  node->setPosition(3.0f, 4.0f);
  scene_->addChild(node);
  // The plain node has no text to count on, so the action must run its time without touching it.
  node->runAction(count);
  stepFrames(120);
  EXPECT_TRUE(log.contains("target not supported in FxCountDown"));
  EXPECT_EQ(node->getPosition(), engine::PointF(3.0f, 4.0f));
}

}  // namespace
