/*
 * Checks how a vertical scroll view limits, drags, flings, glides and clips its content, and how
 * it shares touches and wheel turns with buttons and listeners. The fixture is the view's own
 * delegate, so each reported offset lands in a list. Offsets are the container's y with y pointing
 * up: the minimum shows the top of the list and 0 its bottom. Movement after a release, and
 * animated movement, happens as frames are stepped, so tests step them before reading where the
 * list came to rest. A derived fixture replaces the recording with a slider that follows the list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Slider.h"
#include "support/DrawTest.h"

using engine::PointF;
using engine::ScrollView;
using engine::SizeF;

namespace {

const engine::ColorRGBA kRed(255, 0, 0, 255);

// A list like the achievement screen's: a view of 860 x 610 on a container
// 2100 high, at (100, 50), with a delegate that records every offset.
class ScrollViewTest : public DrawTest, public engine::ScrollViewDelegate {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    view_ = ScrollView::create(SizeF(860.0f, 610.0f));
    view_->getContainer()->setContentSize(SizeF(860.0f, 2100.0f));
    view_->setPosition(100.0f, 50.0f);
    view_->setDelegate(this);
    scene_->addChild(view_);
  }

  void scrollViewDidScroll(ScrollView* view) override {
    offsets_.push_back(view->getContentOffset().y);
  }

  engine::EventDispatcher& dispatcher() { return director()->getEventDispatcher(); }
  // Moves in equal steps with a frame after each, so time passes between the touches. From y 200
  // to 500 in 3 steps the moves go to 300, 400 and 500, so the last one lands on the end point
  // before the release.
  void drag(const PointF& from, const PointF& to, int steps) {
    dispatcher().dispatchTouchBegan(0, from);
    for (int i = 1; i <= steps; ++i) {
      dispatcher().dispatchTouchMoved(0, from + (to - from) * (static_cast<float>(i) / steps));
      stepFrames(1);
    }
    dispatcher().dispatchTouchEnded(0, to);
  }
  float offset() const { return view_->getContentOffset().y; }

  ScrollView* view_ = nullptr;
  std::vector<float> offsets_;
};

TEST_F(ScrollViewTest, OffsetsAreClampedAndEverySetIsReported) {
  // The view's height less the container's: 610 - 2100 = -1490.
  EXPECT_EQ(view_->minContainerOffset(), PointF(0.0f, -1490.0f));
  EXPECT_EQ(view_->maxContainerOffset(), PointF(0.0f, 0.0f));
  // The last case asks for the offset already held, which must be reported again; hence the two
  // zeros at the end of the recorded list.
  const struct {
    float asked;
    float expected;
  } cases[] = {{-700.0f, -700.0f}, {-5000.0f, -1490.0f}, {300.0f, 0.0f}, {0.0f, 0.0f}};
  for (const auto& c : cases) {
    view_->setContentOffset(PointF(0.0f, c.asked));
    EXPECT_EQ(offset(), c.expected) << c.asked;
  }
  EXPECT_EQ(offsets_, (std::vector<float>{-700.0f, -1490.0f, 0.0f, 0.0f}));
}

TEST_F(ScrollViewTest, ShortContentStaysPinnedToTheTop) {
  view_->getContainer()->setContentSize(SizeF(860.0f, 400.0f));
  // 610 - 400 = 210. Both limits are equal, so the content touches the top of the view and no
  // offset can move it.
  EXPECT_EQ(view_->minContainerOffset().y, 210.0f);
  EXPECT_EQ(view_->maxContainerOffset().y, 210.0f);
  view_->setContentOffset(PointF(0.0f, -1000.0f));
  EXPECT_EQ(offset(), 210.0f);
}

TEST_F(ScrollViewTest, DragMovesTheContentAndTheFlingComesToRestInside) {
  view_->setContentOffset(view_->minContainerOffset());
  drag(PointF(500.0f, 200.0f), PointF(500.0f, 500.0f), 3);
  // Pulling up by 300 raises the offset by 300. The release itself moves nothing; the fling needs
  // frames.
  EXPECT_FLOAT_EQ(offset(), -1490.0f + 300.0f);
  stepFrames(300);
  const float rest = offset();
  EXPECT_GT(rest, -1190.0f) << "the fling glides on";
  EXPECT_LE(rest, 0.0f);
  stepFrames(10);
  EXPECT_EQ(offset(), rest) << "and stops";
}

TEST_F(ScrollViewTest, DragPastAnEndBouncesBackToTheLimit) {
  // The list starts at its bottom end; pulling up goes past it.
  drag(PointF(500.0f, 100.0f), PointF(500.0f, 500.0f), 2);
  EXPECT_GT(offset(), 0.0f);
  EXPECT_LT(offset(), 400.0f) << "resistance past the end";
  stepFrames(200);
  EXPECT_EQ(offset(), 0.0f);
  // The bounce is reported too, down to the final offset at the limit.
  EXPECT_EQ(offsets_.back(), 0.0f);
}

TEST_F(ScrollViewTest, AnimatedOffsetGlidesThere) {
  view_->setContentOffset(PointF(0.0f, -1000.0f), true);
  // The call only starts the glide; the offset is still the old one until a frame passes.
  EXPECT_EQ(offset(), 0.0f);
  stepFrames(5);
  EXPECT_LT(offset(), 0.0f);
  EXPECT_GT(offset(), -1000.0f);
  stepFrames(20);
  EXPECT_EQ(offset(), -1000.0f);
  // The delegate hears the steps on the way and not just the arrival, so something that follows
  // the list can glide with it.
  EXPECT_GT(offsets_.size(), 10u);
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewPassOn) {
  // The view begins at x 100, so this touch is left of it and must stay unclaimed for other nodes.
  dispatcher().dispatchTouchBegan(0, PointF(50.0f, 300.0f));
  EXPECT_EQ(dispatcher().getActiveTouchCount(), 0u);
  // This point is inside the view, so the synthetic mark alone makes the view refuse it.
  dispatcher().dispatchTouchBegan(0, PointF(300.0f, 300.0f), true);
  EXPECT_EQ(dispatcher().getActiveTouchCount(), 0u) << "key swipes do not scroll";
}

TEST_F(ScrollViewTest, TheWheelScrollsTheListUnderThePointerWithinItsLimits) {
  // A listener behind the list hears only the turns the list does not take.
  std::vector<float> behind;
  auto* wheel = engine::EventListenerMouse::create();
  // Records the turn and claims it.
  wheel->onMouseScroll = [&](const PointF&, float amount) {
    behind.push_back(amount);
    return true;
  };
  dispatcher().addEventListenerWithSceneGraphPriority(wheel, scene_);
  view_->setContentOffset(view_->minContainerOffset());
  const PointF inView(500.0f, 300.0f);
  // Each case starts from the offset the one before it left. One notch and then half a notch add
  // up to 1.5 steps, so fractions must count. The last point is left of the view, so the list must
  // not move.
  const struct {
    PointF at;
    float notches;
    float offset;
  } cases[] = {
      // Towards the player: further down the list.
      {inView, -1.0f, -1490.0f + ScrollView::kWheelStep},
      {inView, -0.5f, -1490.0f + ScrollView::kWheelStep * 1.5f},
      // Away from the player, past the top: held at the top.
      {inView, 3.0f, -1490.0f},
      {inView, -100.0f, 0.0f},
      {PointF(50.0f, 300.0f), 1.0f, 0.0f},
  };
  for (const auto& c : cases) {
    dispatcher().dispatchMouseScroll(c.at, c.notches);
    EXPECT_FLOAT_EQ(offset(), c.offset) << c.notches;
  }
  // The turn that was held at the top is missing here: the list claims turns over it even when it
  // cannot move further.
  EXPECT_EQ(behind, std::vector<float>{1.0f});
}

TEST_F(ScrollViewTest, ButtonInTheListTapsButADragScrollsInstead) {
  int taps = 0;
  engine::Node* picture = engine::Node::create();
  picture->setContentSize(SizeF(200.0f, 100.0f));
  engine::MenuItemImage* button = engine::MenuItemImage::create(
      picture, nullptr, nullptr, [&](engine::RefCounted*) { ++taps; });
  // The button sits at the bottom of the container, outside the view at
  // first, then in view once the list is scrolled to its end.
  button->setPosition(300.0f, 100.0f);
  view_->getContainer()->addChild(engine::Menu::create(button));
  view_->setContentOffset(view_->minContainerOffset());
  // With the offset at 0, the button's centre (300, 100) plus the view's position (100, 50) gives
  // this point. At the minimum offset the button is 1490 lower, well below the view.
  const PointF onButton(400.0f, 150.0f);
  dispatcher().dispatchTouchBegan(0, onButton);
  dispatcher().dispatchTouchEnded(0, onButton);
  EXPECT_EQ(taps, 0) << "scrolled out of view";

  view_->setContentOffset(view_->maxContainerOffset());
  dispatcher().dispatchTouchBegan(0, onButton);
  // A finger rarely stays quite still, so a move of 2 must leave the tap alive.
  dispatcher().dispatchTouchMoved(0, onButton + PointF(0.0f, 2.0f));
  dispatcher().dispatchTouchEnded(0, onButton + PointF(0.0f, 2.0f));
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(offset(), 0.0f) << "jitter below the threshold does not scroll";

  dispatcher().dispatchTouchBegan(0, onButton);
  dispatcher().dispatchTouchMoved(0, onButton + PointF(0.0f, -30.0f));
  // Once the drag passes the threshold the list takes over and the button lets go, so the release
  // back on the button does not tap.
  EXPECT_FALSE(button->isSelected());
  dispatcher().dispatchTouchEnded(0, onButton);
  EXPECT_EQ(taps, 1);
  EXPECT_LT(offset(), 0.0f);
}

TEST_F(ScrollViewTest, ContentIsClippedToTheView) {
  // The view now covers x 100..200 and y 50..150, while the block reaches 300 to the right and 300
  // up. The two points outside would be red without clipping.
  view_->setViewSize(SizeF(100.0f, 100.0f));
  view_->getContainer()->setContentSize(SizeF(100.0f, 300.0f));
  engine::Sprite* block = spriteOf(solidImage(300, 300, kRed));
  block->setAnchorPoint(PointF(0.0f, 0.0f));
  view_->getContainer()->addChild(block);
  drawFrame();
  EXPECT_EQ(pixel(150.0f, 100.0f), kRed);
  EXPECT_NE(pixel(250.0f, 100.0f), kRed);
  EXPECT_NE(pixel(150.0f, 200.0f), kRed);
}

// The achievement screen's pairing of list and indicator: the top of the
// list is 0, the bottom 100.
class ListIndicatorTest : public ScrollViewTest {
 protected:
  // The slider's value range is wider than the allowed one: 138 + 38 = 176 units on a track 176
  // wide, one unit to a pixel. The thumb so runs from 38 to 138 and keeps clear of the track's
  // ends.
  void SetUp() override {
    ScrollViewTest::SetUp();
    slider_ = engine::Slider::create(spriteOf(solidImage(176, 10, kRed)),
                                     spriteOf(solidImage(176, 10, kRed)),
                                     spriteOf(solidImage(20, 20, kRed)));
    slider_->setMinimumValue(-38.0f);
    slider_->setMaximumValue(138.0f);
    slider_->setMinimumAllowedValue(0.0f);
    slider_->setMaximumAllowedValue(100.0f);
    slider_->setEnabled(false);
    slider_->setRotation(90.0f);
    scene_->addChild(slider_);
  }

  // Maps the offset from its limits to 0..100: at -745, (-745 + 1490) / 1490 * 100 = 50. This
  // needs a container taller than the view, as equal limits would divide by zero, and a slider
  // made before the first scroll.
  void scrollViewDidScroll(ScrollView* view) override {
    const float low = view->minContainerOffset().y;
    const float high = view->maxContainerOffset().y;
    slider_->setValue((view->getContentOffset().y - low) / (high - low) * 100.0f);
  }

  engine::Slider* slider_ = nullptr;
};

TEST_F(ListIndicatorTest, TopAndBottomMapToZeroAndHundred) {
  view_->setContentOffset(view_->minContainerOffset());
  EXPECT_FLOAT_EQ(slider_->getValue(), 0.0f);
  EXPECT_FLOAT_EQ(slider_->getThumb()->getPositionX(), 38.0f);
  view_->setContentOffset(view_->maxContainerOffset());
  // The slider is disabled, yet setValue still works: disabling shuts out the finger, not the
  // code.
  EXPECT_FLOAT_EQ(slider_->getValue(), 100.0f);
  EXPECT_FLOAT_EQ(slider_->getThumb()->getPositionX(), 138.0f);
  view_->setContentOffset(PointF(0.0f, -745.0f));
  EXPECT_FLOAT_EQ(slider_->getValue(), 50.0f);
}

TEST_F(ListIndicatorTest, DisabledSliderIgnoresTheFinger) {
  // Clear of the list, whose view ends at x 960 and y 660, so the list cannot be what claims the
  // touch. At the slider's centre an enabled slider would read 88 - 38 = 50.
  slider_->setPosition(990.0f, 700.0f);
  dispatcher().dispatchTouchBegan(0, PointF(990.0f, 700.0f));
  EXPECT_EQ(dispatcher().getActiveTouchCount(), 0u);
  EXPECT_FLOAT_EQ(slider_->getValue(), 0.0f);
}

}  // namespace
