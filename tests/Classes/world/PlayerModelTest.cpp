/*
 * Exercises the player model's geometry: the size, boxes and resting place of each form, and the
 * impact checks against souls, map blocks and obstacles. The fixture builds a model with a known
 * screen height but no player, so a test calls createNewPlayer before it reads the beast. Objects
 * to collide with come from one helper that gives them a position and a single box. Expected
 * numbers are worked out from the form's resting place, so a changed size or position shifts the
 * values in several tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/base/RefPtr.h"
#include "world/Impediment.h"
#include "world/MapBlock.h"
#include "world/PlayerModel.h"
#include "world/Soul.h"

namespace {

// On a screen 768 design units high, as the fixed-height policy makes every
// screen.
class PlayerModelTest : public ::testing::Test {
 protected:
  // The height is set before a player exists; the resting places expected below, such as y 608 for
  // the wings, are those for this height.
  void SetUp() override {
    model_ = PlayerModel::create();
    model_->setVisibleHeight(768.0f);
  }

  // Asks the model each time instead of keeping a pointer, since creating a player or resetting
  // changes the answer. It is null before createNewPlayer and after reset.
  Player* beast() const { return model_->getPlayer(); }

  // An object of one box (0, 0, w, h) at (x, y).
  template <typename T>
  engine::RefPtr<T> boxed(T* object, float x, float y, float w, float h) {
    // Takes a reference at once, so the object stays alive for as long as the caller keeps the
    // returned pointer.
    engine::RefPtr<T> held = object;
    std::shared_ptr<engine::RectF[]> rects(new engine::RectF[1]);
    rects[0] = engine::RectF(0, 0, w, h);
    held->setRects(rects);
    // A shared array does not carry its length, so the count has to be set beside it and must
    // match the one box allocated above.
    held->setRectSize(1);
    held->setX(x);
    held->setY(y);
    return held;
  }

  engine::RefPtr<PlayerModel> model_;
};

}  // namespace

TEST_F(PlayerModelTest, EachFormHasItsSizeBoxesAndRestingPlace) {
  const struct {
    int type;
    engine::SizeF size;
    std::vector<engine::RectF> boxes;
    engine::PointF rest;
    float reach;
  } forms[] = {
      {PlayerType::Wings, {145, 60}, {{0, 0, 145, 60}}, {250, 608}, 72.5f},
      {PlayerType::Power, {200, 200}, {{10, 0, 140, 168}, {150, 45, 88, 82}}, {250, 120}, 100.0f},
      {PlayerType::Tiny, {100, 60}, {{0, 0, 100, 60}}, {250, 120}, 50.0f},
  };
  for (const auto& form : forms) {
    model_->createNewPlayer(form.type);
    ASSERT_NE(beast(), nullptr);
    EXPECT_EQ(beast()->getType(), form.type);
    EXPECT_EQ(beast()->getSize(), form.size);
    // Asserted, not expected: the loop below indexes the beast's boxes by the form's count and
    // would read past the array if the beast had fewer.
    ASSERT_EQ(beast()->getRectSize(), static_cast<int>(form.boxes.size()));
    for (size_t i = 0; i < form.boxes.size(); ++i) {
      EXPECT_EQ(beast()->getRects()[i], form.boxes[i]) << form.type << " box " << i;
    }
    EXPECT_EQ(beast()->getDefaultPosition(), form.rest);
    EXPECT_EQ(beast()->getPosition(), form.rest);
    // The reach is half the form's width, for example 145 / 2 = 72.5 for the wings.
    EXPECT_FLOAT_EQ(beast()->getRadius(), form.reach);
    EXPECT_EQ(beast()->getTag(), -1);
    EXPECT_EQ(beast()->getColor(), engine::ColorRGBA(153, 0, 0, 180));
    EXPECT_TRUE(beast()->getAllowImpactWithImpediment());
    EXPECT_TRUE(beast()->getAllowImpactWithMap());
    EXPECT_EQ(beast()->getCenterPoint(), engine::PointF(form.size.width / 2, form.size.height / 2));
  }
}

TEST_F(PlayerModelTest, AFormChangeKeepsXAndSnapsY) {
  model_->createNewPlayer(PlayerType::Power);
  // A place that is no form's resting place, so the next checks can tell the kept x, 420, from the
  // replaced y, 333.
  beast()->setPosition(engine::PointF(420.0f, 333.0f));
  model_->changePlayerType(PlayerType::Wings);
  EXPECT_EQ(beast()->getPosition(), engine::PointF(420.0f, 608.0f));
  EXPECT_EQ(beast()->getDefaultPosition(), engine::PointF(420.0f, 608.0f));
  EXPECT_EQ(beast()->getRectSize(), 1);
  model_->changePlayerType(PlayerType::Tiny);
  EXPECT_EQ(beast()->getPosition(), engine::PointF(420.0f, 120.0f));
  EXPECT_EQ(beast()->getBoundingBox(), engine::RectF(420, 120, 100, 60));
  // Position plus half the size: 420 + 100 / 2 = 470 and 120 + 60 / 2 = 150.
  EXPECT_EQ(beast()->getCenterPosition(), engine::PointF(470, 150));
}

TEST_F(PlayerModelTest, SoulsAreTakenWithinReachOfTheCentre) {
  model_->createNewPlayer(PlayerType::Wings);
  // The wings centre is (322.5, 638); the reach is half the width.
  engine::RefPtr<Soul> near = boxed(Soul::create(), 322.5f + 72.5f, 638.0f, 1, 1);
  // A tenth of a unit beyond the soul above, which lies exactly on the limit and is still taken.
  engine::RefPtr<Soul> far = boxed(Soul::create(), 322.5f + 72.6f, 638.0f, 1, 1);
  EXPECT_TRUE(model_->isImpact(near.get()));
  EXPECT_FALSE(model_->isImpact(far.get()));

  // A soul's position, not its box, counts.
  engine::RefPtr<Soul> boxedFar = boxed(Soul::create(), 600.0f, 638.0f, 1000, 1000);
  EXPECT_FALSE(model_->isImpact(boxedFar.get()));

  // The amount is added to the form's own reach, not put in its place: 72.5 + 500 = 572.5. The
  // next soul lies exactly that far from the centre along y.
  model_->changePlayerRadius(500.0f);
  EXPECT_FLOAT_EQ(beast()->getRadius(), 572.5f);
  engine::RefPtr<Soul> magnet = boxed(Soul::create(), 322.5f, 638.0f - 572.5f, 1, 1);
  EXPECT_TRUE(model_->isImpact(magnet.get()));
  EXPECT_TRUE(model_->isImpact(far.get()));
  model_->resetPlayerRadius();
  EXPECT_FALSE(model_->isImpact(far.get()));
}

TEST_F(PlayerModelTest, MapBlocksOnlyHitWhileTheMapFlagAllows) {
  model_->createNewPlayer(PlayerType::Power);
  // The power form's second box reaches x 400..488, y 165..247.
  engine::RefPtr<MapBlock> block = boxed(MapBlock::create(), 488.0f, 200.0f, 50, 50);
  engine::RefPtr<Impediment> obstacle = boxed(Impediment::create(""), 488.0f, 200.0f, 50, 50);
  EXPECT_TRUE(model_->isImpact(block.get())) << "an edge touch counts";
  model_->allowImpactWithMap(false);
  EXPECT_FALSE(model_->isImpact(block.get()));
  model_->allowImpactWithImpediment(false);
  EXPECT_TRUE(model_->isImpact(obstacle.get())) << "the obstacle flag is the run step's to read";

  // A hundredth of a unit past the box's right edge at 488, enough to end the touch.
  engine::RefPtr<Impediment> clear = boxed(Impediment::create(""), 488.01f, 200.0f, 50, 50);
  EXPECT_FALSE(model_->isImpact(clear.get()));
  // A box local to the beast is moved by the beast's position: 250 + 150 = 400 and 120 + 45 = 165,
  // with the size unchanged.
  EXPECT_EQ(model_->getBoundingBox(engine::RectF(150, 45, 88, 82)),
            engine::RectF(400, 165, 88, 82));
}

TEST_F(PlayerModelTest, RandomPointsLieInsideTheBeast) {
  model_->createNewPlayer(PlayerType::Tiny);
  // A fixed seed makes draws from the C library's generator repeat, so a failing point can be
  // found again.
  srand48(7);
  for (int i = 0; i < 200; ++i) {
    const engine::PointF point = model_->getRandomPosition();
    EXPECT_TRUE(beast()->getBoundingBox().containsPoint(point)) << point.x << "," << point.y;
    // The cast to int drops any fraction, so equality holds only for a whole x.
    EXPECT_EQ(point.x, static_cast<float>(static_cast<int>(point.x)));
  }
}

TEST_F(PlayerModelTest, WithoutABeastNothingHits) {
  // Large enough to cover the place where a player would rest, so a false result comes from the
  // missing beast and not from distance.
  engine::RefPtr<MapBlock> block = boxed(MapBlock::create(), 0, 0, 2000, 2000);
  EXPECT_FALSE(model_->isImpact(block.get()));
  model_->createNewPlayer(PlayerType::Power);
  model_->reset();
  EXPECT_EQ(beast(), nullptr);
  EXPECT_FALSE(model_->isImpact(block.get()));
}
