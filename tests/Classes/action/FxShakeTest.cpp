/*
 * Checks a shaking action and the random range it draws from. The action must stay within its
 * strength around the starting position and bring the node back there, whether it runs out or is
 * stopped. The range is checked at its extreme draws and over many random ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "action/FxShake.h"
#include "action/rangeRand.h"
#include "support/SceneTest.h"

namespace {

class FxShakeTest : public SceneTest {};

TEST_F(FxShakeTest, JigglesWithinTheStrengthAndEndsAtHome) {
  srand48(5);
  engine::Node* node = engine::Node::create();
  node->setPosition(100.0f, 50.0f);
  scene_->addChild(node);
  FxShake* shake = FxShake::create(0.8f, 5.0f);
  EXPECT_EQ(shake->getStrengthX(), 5.0f);
  EXPECT_EQ(shake->getStrengthY(), 5.0f);
  node->runAction(shake);
  bool moved = false;
  // 0.8 s is 80 frames of 0.01 s; the last is left for the return home.
  for (int i = 0; i < 79; ++i) {
    stepFrames(1);
    EXPECT_LT(std::fabs(node->getPositionX() - 100.0f), 5.0f);
    EXPECT_LE(std::fabs(node->getPositionY() - 50.0f), 5.0f);
    moved |= node->getPosition() != engine::PointF(100.0f, 50.0f);
  }
  EXPECT_TRUE(moved);
  stepFrames(1);
  EXPECT_EQ(node->getPosition(), engine::PointF(100.0f, 50.0f));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(FxShakeTest, StoppedEarlyItStillReturnsHome) {
  engine::Node* node = engine::Node::create();
  node->setPosition(10.0f, 20.0f);
  scene_->addChild(node);
  node->runAction(FxShake::create(3.0f, 5.0f, 2.0f));
  stepFrames(7);
  node->stopAllActions();
  EXPECT_EQ(node->getPosition(), engine::PointF(10.0f, 20.0f));
  EXPECT_EQ(FxShake::create(1.0f, 1.0f)->reverse(), nullptr);
  EXPECT_EQ(FxShake::create(1.0f, 1.0f)->clone(), nullptr);
}

TEST(RangeRandTest, StaysInsideTheHalfOpenRange) {
  const long kLargestDraw = (1L << 31) - 1;
  EXPECT_EQ(rangeRandFromDraw(0, -5.0f, 5.0f), -5.0f);
  EXPECT_LT(rangeRandFromDraw(kLargestDraw, -5.0f, 5.0f), 5.0f);
  // Floats just below 2^31 lie 128 apart, so this draw, 2^31 - 64, rounds up to 2^31 as a float.
  // Dividing that by 2^31 would give 1 and reach the upper bound.
  EXPECT_LT(rangeRandFromDraw(kLargestDraw - 63, -5.0f, 5.0f), 5.0f);
  // 2^30 is half of 2^31, so it lands in the middle of the range.
  EXPECT_NEAR(rangeRandFromDraw(1L << 30, -5.0f, 5.0f), 0.0f, 1e-6);
  EXPECT_EQ(rangeRandFromDraw(kLargestDraw, 2.0f, 2.0f), 2.0f);
  srand48(1);
  for (int i = 0; i < 10000; ++i) {
    const float value = rangeRand(-5.0f, 5.0f);
    ASSERT_GE(value, -5.0f);
    ASSERT_LT(value, 5.0f);
  }
}

}  // namespace
