/*
 * Draws a bar-shaped progress timer and a plain colour layer through the real frame path, then
 * reads single pixels back. Probes sit a pixel or so inside and outside each expected edge, so a
 * fill that is slightly too long or too short fails.
 */
#include <gtest/gtest.h>

#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ProgressTimer.h"
#include "support/DrawTest.h"

namespace {

using engine::ColorRGBA;
using engine::PointF;

const ColorRGBA kRed(255, 0, 0);
const ColorRGBA kBlack(0, 0, 0);

class ProgressTimerTest : public DrawTest {};

TEST_F(ProgressTimerTest, BarFillsFromTheMidpointAlongTheChangeRate) {
  engine::ProgressTimer* bar = engine::ProgressTimer::create(spriteOf(solidImage(200, 20, kRed)));
  ASSERT_NE(bar, nullptr);
  bar->setType(engine::ProgressTimer::Type::Bar);
  bar->setMidpoint(PointF(0.0f, 0.0f));
  bar->setBarChangeRate(PointF(1.0f, 0.0f));
  bar->setAnchorPoint(PointF(0.0f, 0.0f));
  bar->setPosition(100.0f, 100.0f);
  scene_->addChild(bar);
  struct Case {
    float percentage;
    // Screen x of the last lit column, or none.
    float litUpTo;
  };
  // The bar is 200 wide from x 100, so 50 percent ends at 200 and column 199 is the last lit. 150
  // must look the same as 100, and -1 stands for nothing lit.
  const Case cases[] = {{0.0f, -1.0f}, {50.0f, 199.0f}, {100.0f, 299.0f}, {150.0f, 299.0f}};
  for (const Case& c : cases) {
    bar->setPercentage(c.percentage);
    drawFrame();
    const bool anyLit = c.litUpTo >= 0.0f;
    EXPECT_EQ(pixel(101.0f, 110.0f), anyLit ? kRed : kBlack) << c.percentage;
    if (anyLit) {
      EXPECT_EQ(pixel(c.litUpTo - 0.5f, 119.0f), kRed) << c.percentage;
      EXPECT_EQ(pixel(c.litUpTo + 1.5f, 110.0f), kBlack) << c.percentage;
    }
  }
  // The loop ended by setting 150, so the stored value was clamped as well as the picture.
  EXPECT_EQ(bar->getPercentage(), 100.0f);

  // From the middle outwards, both ways.
  bar->setMidpoint(PointF(0.5f, 0.0f));
  // Half of 200 is 100, spread evenly about the middle at x 200: lit from 150 to 250.
  bar->setPercentage(50.0f);
  drawFrame();
  EXPECT_EQ(pixel(152.0f, 110.0f), kRed);
  EXPECT_EQ(pixel(248.0f, 110.0f), kRed);
  EXPECT_EQ(pixel(148.0f, 110.0f), kBlack);
  EXPECT_EQ(pixel(252.0f, 110.0f), kBlack);
}

TEST_F(ProgressTimerTest, ColourLayerFillsItsSizeWithItsColourAndOpacity) {
  engine::LayerColor* layer = engine::LayerColor::create(ColorRGBA(0, 0, 255, 128), 50.0f, 40.0f);
  layer->setPosition(10.0f, 10.0f);
  scene_->addChild(layer);
  drawFrame();
  EXPECT_TRUE(nearColor(pixel(20.0f, 20.0f), ColorRGBA(0, 0, 128), 2));
  EXPECT_EQ(pixel(61.0f, 20.0f), kBlack);
  // Without a size the layer takes the director's visible size.
  EXPECT_EQ(engine::LayerColor::create(engine::ColorRGBA::black())->getContentSize(),
            director()->getVisibleSize());
}

}  // namespace
