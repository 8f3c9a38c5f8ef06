/*
 * Checks how a slider converts between its value, its thumb's place and a touch point, and how its
 * two pairs of limits act. The value range is spread over the whole track, while the allowed range
 * limits what the value may become. With 200 pixels for 0 to 10, one unit is 20 pixels, which is
 * the scale behind the expected numbers. Values passed to the callback are recorded in order.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/nodes/Slider.h"
#include "support/DrawTest.h"

using engine::PointF;
using engine::Slider;

namespace {

// A slider 200 wide from 0 to 10, allowed 2 to 8, centred at (400, 300).
class SliderTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    const engine::ColorRGBA grey(128, 128, 128, 255);
    slider_ =
        Slider::create(spriteOf(solidImage(200, 20, grey)), spriteOf(solidImage(200, 20, grey)),
                       spriteOf(solidImage(30, 30, grey)));
    slider_->setMaximumValue(10.0f);
    slider_->setMinimumAllowedValue(2.0f);
    slider_->setMaximumAllowedValue(8.0f);
    slider_->setPosition(400.0f, 300.0f);
    // Set after the limits, so the recorded list holds nothing from the set-up.
    slider_->setValueChangedCallback([this](Slider* s) { values_.push_back(s->getValue()); });
    scene_->addChild(slider_);
  }

  engine::EventDispatcher& dispatcher() { return director()->getEventDispatcher(); }

  Slider* slider_ = nullptr;
  std::vector<float> values_;
};

TEST_F(SliderTest, ValueStaysInTheAllowedRangeAndTheThumbFollows) {
  // The thumb stands at 20 times the value: 2 gives 40 and 8 gives 160. The progress picture is
  // scaled to end there, so 40 of 200 is a scale of 0.2.
  const struct {
    float asked;
    float value;
    float thumbX;
  } cases[] = {{5.0f, 5.0f, 100.0f}, {0.0f, 2.0f, 40.0f}, {9.5f, 8.0f, 160.0f}};
  for (const auto& c : cases) {
    slider_->setValue(c.asked);
    EXPECT_FLOAT_EQ(slider_->getValue(), c.value) << c.asked;
    EXPECT_FLOAT_EQ(slider_->getThumb()->getPositionX(), c.thumbX) << c.asked;
    EXPECT_FLOAT_EQ(slider_->getProgress()->getScaleX(), c.thumbX / 200.0f) << c.asked;
  }
  // The value is 8 already; the callback must run all the same.
  slider_->setValue(8.0f);
  EXPECT_EQ(values_, (std::vector<float>{5.0f, 2.0f, 8.0f, 8.0f})) << "every set is reported";
}

TEST_F(SliderTest, LimitsKeepTheValueInside) {
  slider_->setValue(7.0f);
  // A limit set below the current value pulls the value down at once, from 7 to 4.
  slider_->setMaximumAllowedValue(4.0f);
  EXPECT_FLOAT_EQ(slider_->getValue(), 4.0f);
  slider_->setMaximumAllowedValue(20.0f);
  // An allowed limit cannot pass the range: 20 is cut to the range's end at 10.
  EXPECT_FLOAT_EQ(slider_->getMaximumAllowedValue(), 10.0f);
}

TEST_F(SliderTest, LimitsMayBeSetInAnyOrder) {
  // The list indicator's limits, range first or allowed values first.
  const std::vector<std::vector<std::pair<void (Slider::*)(float), float>>> orders = {
      {{&Slider::setMinimumValue, -38.0f},
       {&Slider::setMaximumValue, 138.0f},
       {&Slider::setMinimumAllowedValue, 0.0f},
       {&Slider::setMaximumAllowedValue, 100.0f}},
      {{&Slider::setMinimumAllowedValue, 0.0f},
       {&Slider::setMaximumAllowedValue, 100.0f},
       {&Slider::setMinimumValue, -38.0f},
       {&Slider::setMaximumValue, 138.0f}},
  };
  for (size_t i = 0; i < orders.size(); ++i) {
    Slider* slider = Slider::create(spriteOf(solidImage(176, 10, engine::ColorRGBA(0, 0, 0, 255))),
                                    spriteOf(solidImage(176, 10, engine::ColorRGBA(0, 0, 0, 255))),
                                    spriteOf(solidImage(20, 20, engine::ColorRGBA(0, 0, 0, 255))));
    for (const auto& [set, value] : orders[i]) {
      (slider->*set)(value);
    }
    EXPECT_FLOAT_EQ(slider->getMinimumAllowedValue(), 0.0f) << "order " << i;
    EXPECT_FLOAT_EQ(slider->getMaximumAllowedValue(), 100.0f) << "order " << i;
    slider->setValue(100.0f);
    EXPECT_FLOAT_EQ(slider->getValue(), 100.0f) << "order " << i;
    // The range starts at -38, so the value 100 lies 138 along the 176 pixel track.
    EXPECT_FLOAT_EQ(slider->getThumb()->getPositionX(), 138.0f) << "order " << i;
  }
}

TEST_F(SliderTest, FingerSetsTheValueAlongTheTrackAtAnyRotation) {
  // The track starts at x 300, so this is 50 along it: 50 / 20 = 2.5. The y is 5 off the middle,
  // still on the track and without effect on the value.
  dispatcher().dispatchTouchBegan(0, PointF(350.0f, 305.0f));
  EXPECT_FLOAT_EQ(slider_->getValue(), 2.5f);
  // 160 along the track gives 8, the highest allowed value.
  dispatcher().dispatchTouchMoved(0, PointF(460.0f, 300.0f));
  EXPECT_FLOAT_EQ(slider_->getValue(), 8.0f);
  dispatcher().dispatchTouchEnded(0, PointF(460.0f, 300.0f));

  // Turned a quarter clockwise, the track runs from the top down.
  slider_->setRotation(90.0f);
  // The track now runs from y 400 down to 200, so the point is again 50 from its start and gives
  // the same 2.5.
  dispatcher().dispatchTouchBegan(1, PointF(400.0f, 350.0f));
  EXPECT_FLOAT_EQ(slider_->getValue(), 2.5f);
  dispatcher().dispatchTouchEnded(1, PointF(400.0f, 350.0f));
  // The turned track ends at y 200, so this point is 100 beyond it and must not be claimed.
  dispatcher().dispatchTouchBegan(2, PointF(400.0f, 100.0f));
  EXPECT_EQ(dispatcher().getActiveTouchCount(), 0u) << "far off the track";
}

}  // namespace
