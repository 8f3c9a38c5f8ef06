/*
 * Checks how a drag becomes a swipe code. angleOf measures from the end point back to the start,
 * so left is 0, down 90, right 180 and up 270 degrees, and codeForAngle cuts the circle into four.
 * codeFor joins the two and gives 0 when there is no swipe.
 */
#include <gtest/gtest.h>

#include "framework/EventCode.h"
#include "scene/run/SwipeRule.h"

namespace {

using engine::PointF;

// A sector includes its upper limit: 45 is still left and 45.01 is down. Left also wraps round,
// taking what lies above 315.
TEST(SwipeRuleTest, AnglesReadAsTheirDirection) {
  const struct {
    float angle;
    int32_t code;
  } cases[] = {
      {0.0f, EventCode::SwipeLeft},    {20.0f, EventCode::SwipeLeft},
      {45.0f, EventCode::SwipeLeft},   {45.01f, EventCode::SwipeDown},
      {90.0f, EventCode::SwipeDown},   {100.0f, EventCode::SwipeDown},
      {135.0f, EventCode::SwipeDown},  {180.0f, EventCode::SwipeRight},
      {200.0f, EventCode::SwipeRight}, {225.0f, EventCode::SwipeRight},
      {270.0f, EventCode::SwipeUp},    {300.0f, EventCode::SwipeUp},
      {315.0f, EventCode::SwipeUp},    {330.0f, EventCode::SwipeLeft},
      {359.9f, EventCode::SwipeLeft},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SwipeRule::codeForAngle(c.angle), c.code) << c.angle;
  }
}

TEST(SwipeRuleTest, DragsAlongTheAxesAndAskew) {
  const PointF centre(500.0f, 400.0f);
  const struct {
    PointF end;
    float angle;
    int32_t code;
  } cases[] = {
      // Level to the left: the angle is exactly 0, and it is a left swipe.
      {PointF(300.0f, 400.0f), 0.0f, EventCode::SwipeLeft},
      {PointF(500.0f, 600.0f), 270.0f, EventCode::SwipeUp},
      {PointF(500.0f, 200.0f), 90.0f, EventCode::SwipeDown},
      {PointF(700.0f, 400.0f), 180.0f, EventCode::SwipeRight},
      {PointF(300.0f, 420.0f), 354.28940f, EventCode::SwipeLeft},
      {PointF(300.0f, 380.0f), 5.7105932f, EventCode::SwipeLeft},
  };
  // For the end (300, 420) the way back to the start is (200, -20), which is -5.71 degrees and is
  // brought into range as 354.29.
  for (const auto& c : cases) {
    EXPECT_NEAR(SwipeRule::angleOf(centre, c.end), c.angle, 1e-3f) << c.end.x << "," << c.end.y;
    EXPECT_EQ(SwipeRule::codeFor(centre, c.end), c.code) << c.end.x << "," << c.end.y;
  }
}

TEST(SwipeRuleTest, NoSwipeWithoutBothPointsOrWithoutMovement) {
  EXPECT_EQ(SwipeRule::codeFor(PointF(), PointF(10.0f, 10.0f)), 0);
  EXPECT_EQ(SwipeRule::codeFor(PointF(10.0f, 10.0f), PointF()), 0);
  EXPECT_EQ(SwipeRule::codeFor(PointF(10.0f, 10.0f), PointF(10.0f, 10.0f)), 0);
}

// Length is the straight distance, and exactly 20 counts: (11, 16) is about 19.4 long and a tap,
// (12, 16) is 20 and a swipe.
TEST(SwipeRuleTest, ADragShorterThanTwentyUnitsIsATap) {
  const PointF start(500.0f, 400.0f);
  const struct {
    float dx;
    float dy;
    int32_t code;
  } cases[] = {
      {-19.9f, 0.0f, 0}, {-20.0f, 0.0f, EventCode::SwipeLeft}, {0.0f, 19.0f, 0},
      {11.0f, 16.0f, 0}, {12.0f, 16.0f, EventCode::SwipeUp},   {0.0f, -25.0f, EventCode::SwipeDown},
      {3.0f, -3.0f, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SwipeRule::codeFor(start, PointF(start.x + c.dx, start.y + c.dy)), c.code)
        << c.dx << "," << c.dy;
  }
}

}  // namespace
