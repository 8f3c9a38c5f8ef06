/*
 * Checks how the curve of an animation key turns the elapsed share of time into a share of the
 * change. readCurve builds a linear, stepped or Bezier curve from the key's JSON, and apply
 * evaluates it. Odd or incomplete curve values fall back to linear.
 */
#include <gtest/gtest.h>

#include "engine/assets/JsonField.h"
#include "engine/spine/AnimationJson.h"
#include "engine/spine/Curve.h"

namespace {

using engine::spine::AnimationJson;
using engine::spine::Curve;

struct CurveCase {
  const char* key;
  // A share from 0 to 1, not a number out of 100.
  float percent;
  // For curve 0.25 and c3 0.75 the missing c2 and c4 read as 0 and 1. At s = 0.5 both x and y are
  // then 0.5.
  float expected;
};

// Expected values solve the Bezier exactly: x(s) = percent, then y(s).
const CurveCase kCases[] = {
    {R"({"time": 0})", 0.0f, 0.0f},
    {R"({"time": 0})", 0.3f, 0.3f},
    {R"({"time": 0})", 1.0f, 1.0f},
    {R"({"curve": "stepped"})", 0.0f, 0.0f},
    {R"({"curve": "stepped"})", 0.99f, 0.0f},
    {R"({"curve": "unknown"})", 0.4f, 0.4f},
    {R"({"curve": 0.25, "c3": 0.75})", 0.1f, 0.03979f},
    {R"({"curve": 0.25, "c3": 0.75})", 0.25f, 0.18236f},
    {R"({"curve": 0.25, "c3": 0.75})", 0.5f, 0.5f},
    {R"({"curve": 0.25, "c3": 0.75})", 0.9f, 0.96021f},
    {R"({"curve": 0.5, "c2": 0, "c3": 1, "c4": 1})", 0.5f, 0.27807f},
    {R"({"curve": 0.5, "c2": 0, "c3": 1, "c4": 1})", 0.75f, 0.58642f},
    {R"({"curve": [0, 1, 0, 1]})", 0.1f, 0.84615f},
    {R"({"curve": [0, 1, 0, 1]})", 0.5f, 0.99122f},
    // Control values past 0..1 overshoot the keys.
    {R"({"curve": [0.8, -0.5, 0.2, 1.5]})", 0.25f, -0.07883f},
    {R"({"curve": [0.8, -0.5, 0.2, 1.5]})", 0.75f, 1.07883f},
    // A control point before the first key in time is kept at its time.
    {R"({"curve": -3, "c2": 0, "c3": 1, "c4": 1})", 0.5f, 0.5f},
    {R"({"curve": [0.25, "x", 0.75, 1]})", 0.25f, 0.25f},
};

TEST(CurveTest, KeyCurvesGiveTheFractionOfTheChange) {
  for (const CurveCase& c : kCases) {
    Json::Value key;
    ASSERT_TRUE(engine::JsonField::parseObject(c.key, key)) << c.key;
    EXPECT_NEAR(AnimationJson::readCurve(key).apply(c.percent), c.expected, 1e-4f)
        << c.key << " at " << c.percent;
  }
}

TEST(CurveTest, BezierEndsAreFixed) {
  // Control values far outside 0..1 must not move the ends, and a share past 1 stays at the last
  // key.
  const Curve curve = Curve::bezier(0.9f, 3.0f, 0.1f, -2.0f);
  EXPECT_FLOAT_EQ(curve.apply(0.0f), 0.0f);
  EXPECT_NEAR(curve.apply(1.0f), 1.0f, 1e-5f);
  EXPECT_NEAR(curve.apply(2.0f), 1.0f, 1e-5f);
}

}  // namespace
