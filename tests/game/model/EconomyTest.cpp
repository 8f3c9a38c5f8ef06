/*
 * Puts the run model through purchases, upgrades, achievement claims and beast selection, and
 * checks soul totals, states and the events sent. The fixture gathers events in events_ and
 * codes() lists them in order, so comparing codes() fixes both which events come and their
 * sequence. Where a test calls loadUser() and reads again, it shows that the operation saved by
 * itself.
 */
#include <gtest/gtest.h>

#include "RunModelTest.h"
#include "framework/EventCode.h"

namespace {

using EconomyTest = RunModelTest;

TEST_F(EconomyTest, AnItemCanBeBoughtDownToExactlyNoSouls) {
  // 300 is the whole price, so the price test must accept an equal total: 300 - 300 leaves 0.
  user()->setSoulTotal(300);
  model_->buyItem(ItemType::Protect);
  EXPECT_EQ(user()->getSoulTotal(), 0);
  EXPECT_EQ(codes(), (std::vector<int>{EventCode::SoulsSpent, EventCode::ItemBought}));
  EXPECT_EQ(events_[0].value, 300);
  ASSERT_EQ(model_->getBoughtItemList()->size(), 1u);
  EXPECT_EQ(model_->getBoughtItemList()->at(0)->getValue(), ItemType::Protect);
  EXPECT_EQ(model_->findAchievementInList(AchievementType::ItemsUsed)->getCurrentValue(), 1);
  model_->getDataModel()->loadUser();
  EXPECT_EQ(model_->getUser()->getSoulTotal(), 0);
}

TEST_F(EconomyTest, RefusalsChangeAndSaveNothing) {
  ItemShop* top = model_->findItemShop(ItemType::Double);
  top->setCurrentLevel(ItemShop::kMaxLevel);
  model_->saveDatas();
  // Three rows stand one soul short of the price: 299 of 300, 499 of 500, 2999 of 3000. The row
  // with 100000 souls can pay but is at the top level, which refuses without an event.
  const struct {
    int souls;
    std::function<void()> operation;
    std::vector<int> events;
  } cases[] = {
      {299, [&] { model_->buyItem(ItemType::Protect); }, {EventCode::ItemBuyRefused}},
      {499, [&] { model_->upgradeItem(ItemType::Magnet); }, {EventCode::ItemUpgradeRefused}},
      // The price test comes first, even at the top level.
      {100, [&] { model_->upgradeItem(ItemType::Double); }, {EventCode::ItemUpgradeRefused}},
      {100000, [&] { model_->upgradeItem(ItemType::Double); }, {}},
      {2999, [&] { model_->buyBeast(model_->findBeast(2)); }, {EventCode::BeastBuyRefused}},
  };
  for (const auto& c : cases) {
    user()->setSoulTotal(c.souls);
    // Saving the new total before the snapshot means that a later difference in storedUser() comes
    // from the operation.
    model_->saveDatas();
    const std::string saved = storedUser();
    clearEvents();
    c.operation();
    EXPECT_EQ(codes(), c.events) << c.souls;
    EXPECT_EQ(user()->getSoulTotal(), c.souls);
    EXPECT_EQ(storedUser(), saved) << c.souls;
  }
  EXPECT_EQ(top->getCurrentLevel(), ItemShop::kMaxLevel);
  EXPECT_TRUE(model_->getBoughtItemList()->empty());
  EXPECT_EQ(model_->findBeast(2)->getState(), BeastState::Locked);
}

TEST_F(EconomyTest, AnUpgradePaysThePriceOfTheLevelItLeaves) {
  // 1600 - 500 for leaving level 1 - 1000 for leaving level 2 = 100.
  user()->setSoulTotal(1600);
  ItemShop* magnet = model_->findItemShop(ItemType::Magnet);
  model_->upgradeItem(ItemType::Magnet);
  model_->upgradeItem(ItemType::Magnet);
  EXPECT_EQ(magnet->getCurrentLevel(), 3);
  EXPECT_EQ(user()->getSoulTotal(), 100);
  EXPECT_EQ(codes(), (std::vector<int>{EventCode::SoulsSpent, EventCode::ItemUpgraded,
                                       EventCode::SoulsSpent, EventCode::ItemUpgraded}));
  EXPECT_EQ(events_[0].value, 500);
  EXPECT_EQ(events_[2].value, 1000);
  EXPECT_EQ(events_[1].data, magnet);
  EXPECT_EQ(model_->findAchievementInList(AchievementType::Upgrades)->getCurrentValue(), 2);
}

TEST_F(EconomyTest, ClaimsPaySoulsOrUnlockABeast) {
  user()->setSoulTotal(10);
  // This claim's reward is the beast, so the total stays 10 and no SoulsGained is sent. The
  // unlocked beast is itself unclaimed, which makes isBeastsClaimed() false.
  model_->upgradeAchievement(AchievementType::WingsRun);
  Beast* beast = model_->findBeast(2);
  EXPECT_EQ(beast->getState(), BeastState::Unlocked);
  EXPECT_FALSE(beast->getIsClaimed());
  EXPECT_FALSE(model_->isBeastsClaimed());
  EXPECT_EQ(user()->getSoulTotal(), 10);
  EXPECT_EQ(codes(), std::vector<int>{EventCode::AchievementClaimed});
  EXPECT_EQ(events_[0].value, AchievementType::WingsRun);

  clearEvents();
  // A claim paid in souls sends SoulsGained before AchievementClaimed: 10 + 1000 = 1010.
  Achievement* runs = model_->findAchievementInList(AchievementType::RunTotal);
  model_->upgradeAchievement(AchievementType::RunTotal);
  EXPECT_EQ(user()->getSoulTotal(), 1010);
  EXPECT_EQ(codes(), (std::vector<int>{EventCode::SoulsGained, EventCode::AchievementClaimed}));
  EXPECT_EQ(events_[0].value, 1000);
  EXPECT_EQ(events_[1].value, AchievementType::RunTotal);
  EXPECT_EQ(runs->getCurrentLevel(), 2);
  EXPECT_EQ(runs->getTotalValue(), 50000);
}

TEST_F(EconomyTest, ACompletedAchievementPaysNothingMore) {
  Achievement* runs = model_->findAchievementInList(AchievementType::RunTotal);
  // One claim per level completes the achievement.
  for (int level = 1; level <= runs->getMaxLevel(); ++level) {
    model_->upgradeAchievement(AchievementType::RunTotal);
  }
  ASSERT_TRUE(runs->isCompleted());
  const int souls = user()->getSoulTotal();
  clearEvents();
  model_->upgradeAchievement(AchievementType::RunTotal);
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(user()->getSoulTotal(), souls);
}

TEST_F(EconomyTest, SelectingKeepsOneSelectedBeastPerForm) {
  model_->findBeast(2)->setState(BeastState::Owned);
  model_->findBeast(3)->setState(BeastState::Owned);
  model_->selectBeast(model_->findBeast(3));
  EXPECT_EQ(model_->findBeast(1)->getState(), BeastState::Owned);
  EXPECT_EQ(model_->findBeast(2)->getState(), BeastState::Owned);
  EXPECT_EQ(model_->findBeast(3)->getState(), BeastState::Selected);
  // Beasts 6 and 11 belong to the other two forms, so selecting 3 must leave them selected.
  EXPECT_EQ(model_->findBeast(6)->getState(), BeastState::Selected);
  EXPECT_EQ(model_->findBeast(11)->getState(), BeastState::Selected);
  EXPECT_EQ(codes(), std::vector<int>{EventCode::BeastSelected});
  model_->getDataModel()->loadUser();
  EXPECT_EQ(model_->findBeast(3)->getState(), BeastState::Selected);
}

TEST_F(EconomyTest, ABeastBoughtWithTheLastSoulsIsOwned) {
  model_->findBeast(7)->setState(BeastState::Unlocked);
  user()->setSoulTotal(3000);
  model_->buyBeast(model_->findBeast(7));
  EXPECT_EQ(model_->findBeast(7)->getState(), BeastState::Owned);
  EXPECT_EQ(user()->getSoulTotal(), 0);
  // Buying a beast sends BeastBought before SoulsSpent, the reverse of the order in buyItem().
  EXPECT_EQ(codes(), (std::vector<int>{EventCode::BeastBought, EventCode::SoulsSpent}));
  EXPECT_EQ(events_[0].data, model_->findBeast(7));
  EXPECT_EQ(events_[1].value, 3000);
}

TEST_F(EconomyTest, SelectedBeastsLengthenTheItems) {
  ItemShop* magnet = model_->findItemShop(ItemType::Magnet);
  ItemShop* invisible = model_->findItemShop(ItemType::Invisible);
  ItemShop* protect = model_->findItemShop(ItemType::Protect);
  invisible->setCurrentLevel(2);
  model_->reloadItemShopValue();
  EXPECT_EQ(magnet->getTimeAffected(), 10);
  EXPECT_EQ(invisible->getTimeAffected(), 7);
  EXPECT_EQ(protect->getTimeAffected(), 15);
  // Beast 5 adds 40 % magnet, 30 % invisible and 20 % protect.
  model_->selectBeast(model_->findBeast(5));
  // The second pass catches a bonus added on top of the last one: magnet would then go from 14 to
  // 19.6 instead of staying at 14.
  for (int run = 0; run < 2; ++run) {
    model_->reset();
    model_->prepare();
    EXPECT_EQ(magnet->getTimeAffected(), 14);
    // 7 * 1.3 is 9.1 and 10 is expected, so a fraction rounds up; 10 * 1.4 and 15 * 1.2 come out
    // whole.
    EXPECT_EQ(invisible->getTimeAffected(), 10);
    EXPECT_EQ(protect->getTimeAffected(), 18);
    EXPECT_EQ(model_->findItemShop(ItemType::Double)->getTimeAffected(), 10);
  }
}

TEST_F(EconomyTest, BoughtDoubleAndMagnetLastTheWholeRun) {
  user()->setSoulTotal(5000);
  model_->buyItem(ItemType::Magnet);
  model_->buyItem(ItemType::Protect);
  EXPECT_TRUE(model_->isUnlimitedItemShop(ItemType::Magnet));
  // A purchase alone is not enough: Protect is bought yet stays limited, while Double is not
  // unlimited because it was not bought.
  EXPECT_FALSE(model_->isUnlimitedItemShop(ItemType::Protect));
  EXPECT_FALSE(model_->isUnlimitedItemShop(ItemType::Double));
}

TEST_F(EconomyTest, TheBadgesFollowClaimableAchievements) {
  // Both flags are true while nothing waits to be claimed; the deaths counted below make an
  // achievement claimable and turn only the first one false.
  EXPECT_TRUE(model_->isAchievementsClaimed());
  model_->countAchievement(AchievementType::Deaths, 100000);
  EXPECT_FALSE(model_->isAchievementsClaimed());
  EXPECT_TRUE(model_->isBeastsClaimed());
}

}  // namespace
