/*
 * Checks what a GameObjectModel keeps during a run: the lists of bought and received items, the
 * soul sum and the tags. A pickup either adds a received item or restarts an effect already under
 * way, and reset returns the values to their start.
 */
#include <gtest/gtest.h>

#include "data/ItemShop.h"
#include "engine/base/RefPtr.h"
#include "model/GameObjectModel.h"

namespace {

class GameObjectModelTest : public ::testing::Test {
 protected:
  void SetUp() override { model_ = GameObjectModel::create(); }

  // Counts by value and not by presence, so that a pickup entered twice would show up as 2.
  int countOf(const GameObjectModel::ItemTypeList* list, int type) const {
    int count = 0;
    for (const engine::RefPtr<engine::IntBox>& box : *list) {
      count += box->getValue() == type ? 1 : 0;
    }
    return count;
  }

  engine::RefPtr<GameObjectModel> model_;
};

}  // namespace

TEST_F(GameObjectModelTest, APickupOfARunningEffectRestartsIt) {
  engine::RefPtr<ItemShop> magnet = ItemShop::create(ItemType::Magnet);
  engine::RefPtr<ItemShop> protect = ItemShop::create(ItemType::Protect);

  model_->addReceivedItem(magnet.get());
  EXPECT_EQ(countOf(model_->getReceivedItemList(), ItemType::Magnet), 1);

  magnet->setState(ItemShop::Running);
  magnet->setTimeCount(4.0f);
  // While magnet is running, a second pickup adds no entry. It sets the elapsed 4 seconds back to
  // 0 and the state to Idle, so the effect starts over.
  model_->addReceivedItem(magnet.get());
  EXPECT_EQ(countOf(model_->getReceivedItemList(), ItemType::Magnet), 1);
  EXPECT_EQ(magnet->getTimeCount(), 0.0f);
  EXPECT_EQ(magnet->getState(), ItemShop::Idle);

  // Bought before the run: the pickup restarts it instead of adding one.
  model_->addBoughtItem(ItemType::Protect);
  // An effect that is already ending counts as active too, so it is restarted like a running one.
  protect->setState(ItemShop::Ending);
  protect->setTimeCount(13.0f);
  model_->addReceivedItem(protect.get());
  EXPECT_EQ(countOf(model_->getReceivedItemList(), ItemType::Protect), 0);
  EXPECT_EQ(protect->getTimeCount(), 0.0f);
  EXPECT_EQ(protect->getState(), ItemShop::Idle);

  model_->removeItemFromBoughtList(ItemType::Protect);
  model_->removeItemFromReceivedList(ItemType::Magnet);
  // Double is not in the list; removing an absent type must do no harm.
  model_->removeItemFromReceivedList(ItemType::Double);
  EXPECT_TRUE(model_->getBoughtItemList()->empty());
  EXPECT_TRUE(model_->getReceivedItemList()->empty());
}

TEST_F(GameObjectModelTest, SoulsCountAtTheCurrentScore) {
  model_->increaseSoulValue();
  model_->changeSoulScore(2);
  model_->increaseSoulValue();
  model_->increaseSoulValue();
  // The score is what one soul is worth at the moment it is collected: 1 for the first, then 2 and
  // 2, which makes 5. Changing the score does not revalue earlier souls.
  EXPECT_EQ(model_->getSoulSum(), 5);
  model_->freezeTsunami();
  model_->setImpactTag(12);
  model_->setTutorialTag(3);
  model_->addBoughtItem(ItemType::Double);

  model_->reset();
  EXPECT_EQ(model_->getSoulSum(), 0);
  EXPECT_EQ(model_->getSoulScore(), 1);
  EXPECT_EQ(model_->getFreezeTsunamiTimes(), 0);
  // The value -1 means that no tag is set.
  EXPECT_EQ(model_->getImpactTag(), -1);
  EXPECT_EQ(model_->getTutorialTag(), -1);
  EXPECT_EQ(model_->getItem(), nullptr);
  EXPECT_TRUE(model_->getBoughtItemList()->empty());
  model_->setImpactTag(4);
  model_->removeImpactTag();
  EXPECT_EQ(model_->getImpactTag(), -1);
}
