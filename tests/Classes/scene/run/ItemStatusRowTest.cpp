/*
 * Checks how the row of item icons places, adds, removes and refreshes its sprites on a layer. The
 * row is set up with the layer, a left edge and a height; the icons are the layer's children,
 * found by their item type as tag and ordered from oldest to newest. The newest keeps the place at
 * the left edge and older ones stand one width further right, so a change to the row shows up as
 * moves of the older icons.
 */
#include <gtest/gtest.h>

#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "scene/run/ItemStatusRow.h"
#include "support/SceneTest.h"

namespace {

constexpr float kLeft = 110.0f;
constexpr float kY = 700.0f;
constexpr float kWidth = 80.0f;

class ItemStatusRowTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    layer_ = engine::Layer::create();
    scene_->addChild(layer_);
    row_.setUp(layer_, kLeft, kY);
  }
  // The size is set by hand because a sprite without a picture has none, and the row spaces icons
  // by their width. It starts hidden so that the tests can see the row show it.
  engine::Sprite* icon(int type) {
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setContentSize(engine::SizeF(kWidth, kWidth));
    sprite->setTag(type);
    sprite->setVisible(false);
    return sprite;
  }
  float newest() const { return kLeft + kWidth * 0.5f; }

  engine::Layer* layer_ = nullptr;
  ItemStatusRow row_;
};

TEST_F(ItemStatusRowTest, TheNewestSitsNextToThePauseButton) {
  const struct {
    int index;
    int count;
    float x;
  } cases[] = {{0, 1, 150.0f}, {2, 3, 150.0f}, {1, 3, 230.0f}, {0, 3, 310.0f}};
  // The centre is left + width * (count - 1 - index + 0.5). For index 0 of 3 that is 110 + 80 *
  // 2.5 = 310.
  for (const auto& c : cases) {
    const engine::PointF place = ItemStatusRow::placeOf(kLeft, kY, kWidth, c.index, c.count);
    EXPECT_FLOAT_EQ(place.x, c.x) << c.index << " of " << c.count;
    EXPECT_FLOAT_EQ(place.y, kY);
  }
}

TEST_F(ItemStatusRowTest, RemovingTheMiddleIconClosesTheGap) {
  engine::Sprite* oldest = icon(1);
  // The reference keeps the sprite alive after the row takes it off the layer, so its parent can
  // still be asked for.
  engine::RefPtr<engine::Sprite> middle = icon(2);
  engine::Sprite* latest = icon(3);
  for (engine::Sprite* s : {oldest, middle.get(), latest}) {
    layer_->addChild(s);
  }
  row_.showAll();
  EXPECT_TRUE(layer_->isVisible() && latest->isVisible());
  EXPECT_FLOAT_EQ(latest->getPositionX(), newest());
  EXPECT_FLOAT_EQ(oldest->getPositionX(), newest() + 2.0f * kWidth);

  row_.remove(2);
  stepFrames(41);
  EXPECT_EQ(middle->getParent(), nullptr);
  EXPECT_FLOAT_EQ(latest->getPositionX(), newest());
  EXPECT_FLOAT_EQ(oldest->getPositionX(), newest() + kWidth);
  EXPECT_EQ(row_.iconOf(2), nullptr);
  // No icon has tag 4, so this must leave the two others alone.
  row_.remove(4);
  EXPECT_EQ(layer_->getChildrenCount(), 2u);
}

TEST_F(ItemStatusRowTest, ANewIconPopsInAndTheOthersNudgeBack) {
  engine::Sprite* first = icon(1);
  layer_->addChild(first);
  row_.showAll();
  engine::Sprite* second = icon(4);
  row_.add(second);
  EXPECT_TRUE(second->isVisible());
  EXPECT_FLOAT_EQ(second->getScale(), 0.0f);
  EXPECT_NE(first->getActionByTag(ItemStatusRow::kMoveTag), nullptr);
  stepFrames(61);
  EXPECT_FLOAT_EQ(second->getScale(), 1.0f);
  EXPECT_FLOAT_EQ(second->getPositionX(), newest());
  EXPECT_FLOAT_EQ(first->getPositionX(), newest() + kWidth);

  // Taken again: a blink in progress stops and the icon is whole again.
  first->setOpacity(40);
  // A plain delay stands in for the blink: refresh has to find it by its tag, and five seconds
  // cannot run out before the check.
  first->runAction(engine::Sequence::create({engine::DelayTime::create(5.0f)}))
      ->setTag(ItemStatusRow::kBlinkTag);
  row_.refresh(first);
  EXPECT_EQ(first->getOpacity(), 255);
  EXPECT_EQ(first->getActionByTag(ItemStatusRow::kBlinkTag), nullptr);
  EXPECT_NE(first->getActionByTag(ItemStatusRow::kPulseTag), nullptr);
  // Only the icons older than the refreshed one nudge.
  EXPECT_EQ(second->getActionByTag(ItemStatusRow::kMoveTag), nullptr);
}

}  // namespace
