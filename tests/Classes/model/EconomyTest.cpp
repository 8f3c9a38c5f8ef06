/*
 * Runs the shop, upgrade, achievement and beast commands on the run model and checks the balance,
 * the beast states, the events and the stored user after them. Events collect in events_ in firing
 * order, so a test calls clearEvents before a step it wants to see alone. Calling loadUser reads
 * the store again, which shows whether a command saved its result or just changed memory. Refused
 * commands are held to the opposite: balance, states and stored user must stay as they were.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RunModelTest.h"
#include "framework/EventCode.h"

namespace {

using EconomyTest = RunModelTest;

TEST_F(EconomyTest, AnItemCanBeBoughtDownToExactlyNoSouls) {
  // Exactly the price of the item: 300 - 300 = 0. One soul less is refused in the next test, so
  // the price check must accept an equal balance.
  user()->setSoulTotal(300);
  model_->buyItem(ItemType::Protect);
  EXPECT_EQ(user()->getSoulTotal(), 0);
  EXPECT_EQ(codes(), (std::vector<int>{EventCode::SoulsSpent, EventCode::ItemBought}));
  EXPECT_EQ(events_[0].value, 300);
  ASSERT_EQ(model_->getBoughtItemList()->size(), 1u);
  EXPECT_EQ(model_->getBoughtItemList()->at(0)->getValue(), ItemType::Protect);
  EXPECT_EQ(model_->findAchievementInList(AchievementType::ItemsUsed)->getCurrentValue(), 1);
  // Reading the store again proves that the purchase saved itself, as the test does not call
  // saveDatas.
  model_->getDataModel()->loadUser();
  EXPECT_EQ(model_->getUser()->getSoulTotal(), 0);
}

TEST_F(EconomyTest, RefusalsChangeAndSaveNothing) {
  ItemShop* top = model_->findItemShop(ItemType::Double);
  top->setCurrentLevel(ItemShop::kMaxLevel);
  model_->findBeast(2)->setState(BeastState::Unlocked);
  // Saves the prepared level and beast state first, so that they are not taken for changes made by
  // an operation below.
  model_->saveDatas();
  // Three cases are one soul short of the price: 299 of 300, 499 of 500 and 2999 of 3000. With
  // 100000 souls the item at its top level passes the price test and is then left alone without an
  // event, so a silent result differs from a refusal for lack of souls.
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
    model_->saveDatas();
    // Taken after the new balance is saved, so a difference later can only come from the
    // operation.
    const std::string saved = storedUser();
    clearEvents();
    c.operation();
    EXPECT_EQ(codes(), c.events) << c.souls;
    EXPECT_EQ(user()->getSoulTotal(), c.souls);
    EXPECT_EQ(storedUser(), saved) << c.souls;
  }
  EXPECT_EQ(top->getCurrentLevel(), ItemShop::kMaxLevel);
  EXPECT_TRUE(model_->getBoughtItemList()->empty());
  EXPECT_EQ(model_->findBeast(2)->getState(), BeastState::Unlocked);
}

// Two upgrades lead from level 1 to 3. Leaving level 1 costs 500 and leaving level 2 costs 1000,
// so 1600 - 500 - 1000 = 100 souls remain. Each upgrade fires the payment first and then the
// upgrade.
TEST_F(EconomyTest, AnUpgradePaysThePriceOfTheLevelItLeaves) {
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

// The two rewards differ in kind. WingsRun at 3000 puts beast 2 on sale and leaves the 10 souls
// alone, while RunTotal at 10000 pays 1000 souls, giving 1010. A claim also moves the achievement
// to its next level, where RunTotal then needs 50000.
TEST_F(EconomyTest, ClaimsPaySoulsOrUnlockABeast) {
  user()->setSoulTotal(10);
  model_->countAchievement(AchievementType::WingsRun, 3000);
  model_->countAchievement(AchievementType::RunTotal, 10000);
  model_->upgradeAchievement(AchievementType::WingsRun);
  Beast* beast = model_->findBeast(2);
  EXPECT_EQ(beast->getState(), BeastState::Unlocked);
  // A beast that has just come on sale does not carry the claimed mark yet, and one such beast is
  // enough to make isBeastsClaimed false.
  EXPECT_FALSE(beast->getIsClaimed());
  EXPECT_FALSE(model_->isBeastsClaimed());
  EXPECT_EQ(user()->getSoulTotal(), 10);
  EXPECT_EQ(codes(), std::vector<int>{EventCode::AchievementClaimed});
  EXPECT_EQ(events_[0].value, AchievementType::WingsRun);

  clearEvents();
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
  // High enough for the target of every level, so each pass of the loop can claim one level until
  // none is left.
  runs->setCurrentValue(500000);
  for (int level = 1; level <= runs->getMaxLevel(); ++level) {
    model_->upgradeAchievement(AchievementType::RunTotal);
  }
  ASSERT_TRUE(runs->isCompleted());
  const int souls = user()->getSoulTotal();
  // Drops the events of the earlier claims, so that the empty list below speaks for the extra
  // claim alone.
  clearEvents();
  model_->upgradeAchievement(AchievementType::RunTotal);
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(user()->getSoulTotal(), souls);
}

// Choosing beast 3 sends beast 1 from Selected back to Owned. Beasts 6 and 11 stay selected
// because they belong to other forms, and beast 2, owned but not in use, is not touched.
TEST_F(EconomyTest, SelectingKeepsOneSelectedBeastPerForm) {
  model_->findBeast(2)->setState(BeastState::Owned);
  model_->findBeast(3)->setState(BeastState::Owned);
  model_->selectBeast(model_->findBeast(3));
  EXPECT_EQ(model_->findBeast(1)->getState(), BeastState::Owned);
  EXPECT_EQ(model_->findBeast(2)->getState(), BeastState::Owned);
  EXPECT_EQ(model_->findBeast(3)->getState(), BeastState::Selected);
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
  // The beast event comes before the payment here, the reverse of buying or upgrading an item.
  // Listeners that depend on the order must allow for both.
  EXPECT_EQ(codes(), (std::vector<int>{EventCode::BeastBought, EventCode::SoulsSpent}));
  EXPECT_EQ(events_[0].data, model_->findBeast(7));
  EXPECT_EQ(events_[1].value, 3000);
}

TEST_F(EconomyTest, CommandsRefuseWhatTheRulesDoNotAllowAndSaveNothing) {
  user()->setSoulTotal(100000);
  // This purchase takes 300 souls and puts one protect item in the run, which is why the first
  // case is refused and why 100000 - 300 is expected throughout.
  model_->buyItem(ItemType::Protect);
  model_->findBeast(3)->setState(BeastState::Unlocked);
  model_->findBeast(4)->setState(BeastState::Owned);
  model_->saveDatas();
  // Copies that claim what the catalogue does not: the catalogue decides.
  engine::RefPtr<Beast> forgedOwned = Beast::create(2);
  forgedOwned->setState(BeastState::Owned);
  engine::RefPtr<Beast> forgedForSale = Beast::create(2);
  forgedForSale->setState(BeastState::Unlocked);
  // Lists the states in catalogue order, so one comparison covers every beast and not just the one
  // a command names.
  auto beastStates = [this] {
    std::vector<int> states;
    for (const auto& beast : *model_->getBeastList()) {
      states.push_back(beast->getState());
    }
    return states;
  };
  const std::vector<int> states = beastStates();
  const std::string saved = storedUser();
  // Beast 2 is still locked, 3 is for sale, 4 is owned, and 1 and 6 are in use. Balance is no
  // obstacle in these cases, so each refusal has to come from the state of the item, achievement
  // or beast. None of them may fire an event, not even a refusal event.
  const struct {
    const char* what;
    std::function<void()> command;
  } cases[] = {
      {"a second protect item in the run", [&] { model_->buyItem(ItemType::Protect); }},
      {"a reward not reached", [&] { model_->upgradeAchievement(AchievementType::RunTotal); }},
      {"selecting a locked beast", [&] { model_->selectBeast(model_->findBeast(2)); }},
      {"selecting a beast for sale", [&] { model_->selectBeast(model_->findBeast(3)); }},
      {"selecting the beast in use", [&] { model_->selectBeast(model_->findBeast(1)); }},
      {"selecting through a forged copy", [&] { model_->selectBeast(forgedOwned.get()); }},
      {"buying a locked beast", [&] { model_->buyBeast(model_->findBeast(2)); }},
      {"buying an owned beast", [&] { model_->buyBeast(model_->findBeast(4)); }},
      {"buying the beast in use", [&] { model_->buyBeast(model_->findBeast(6)); }},
      {"buying through a forged copy", [&] { model_->buyBeast(forgedForSale.get()); }},
      {"no beast at all",
       [&] {
         model_->selectBeast(nullptr);
         model_->buyBeast(nullptr);
       }},
  };
  for (const auto& c : cases) {
    clearEvents();
    c.command();
    EXPECT_TRUE(events_.empty()) << c.what;
    EXPECT_EQ(user()->getSoulTotal(), 100000 - 300) << c.what;
    EXPECT_EQ(beastStates(), states) << c.what;
    EXPECT_EQ(storedUser(), saved) << c.what;
  }
  EXPECT_EQ(model_->getBoughtItemList()->size(), 1u);
  EXPECT_EQ(model_->findAchievementInList(AchievementType::RunTotal)->getCurrentLevel(), 1);
}

TEST_F(EconomyTest, ARewardIsPaidOnceAndNeverTakesABeastBack) {
  Achievement* wings = model_->findAchievementInList(AchievementType::WingsRun);
  model_->countAchievement(AchievementType::RunTotal, 10000);
  model_->upgradeAchievement(AchievementType::RunTotal);
  // The first claim raises the target from 10000 to 50000 while the count stays at 10000, so the
  // second claim is refused and the total stays at 1000.
  model_->upgradeAchievement(AchievementType::RunTotal);
  EXPECT_EQ(user()->getSoulTotal(), 1000);
  EXPECT_EQ(model_->findAchievementInList(AchievementType::RunTotal)->getCurrentLevel(), 2);

  // A save from elsewhere may already hold the reward beast: claiming keeps
  // it in use rather than putting it back on sale.
  model_->findBeast(2)->setState(BeastState::Owned);
  model_->selectBeast(model_->findBeast(2));
  wings->setCurrentValue(3000);
  clearEvents();
  model_->upgradeAchievement(AchievementType::WingsRun);
  // The claim still counts: it fires its event and moves WingsRun to level 2. Just the beast is
  // left as it is.
  EXPECT_EQ(codes(), std::vector<int>{EventCode::AchievementClaimed});
  EXPECT_EQ(wings->getCurrentLevel(), 2);
  EXPECT_EQ(model_->findBeast(2)->getState(), BeastState::Selected);
}

TEST_F(EconomyTest, TheClaimedMarkOfABeastForSaleIsSavedAtOnce) {
  model_->findBeast(3)->setState(BeastState::Unlocked);
  model_->findBeast(3)->setIsClaimed(false);
  model_->saveDatas();
  const std::string saved = storedUser();
  // Beast 2 is locked and beast 6 is in use, so marking them must leave the store unchanged.
  for (int id : {2, 6}) {
    model_->markBeastClaimed(model_->findBeast(id));
    EXPECT_EQ(storedUser(), saved) << "beast " << id << " is not for sale";
  }
  model_->markBeastClaimed(model_->findBeast(3));
  EXPECT_TRUE(model_->findBeast(3)->getIsClaimed());
  EXPECT_TRUE(model_->isBeastsClaimed());
  // Clears the mark in memory alone. If it is true again after loadUser, it must have come from
  // the store.
  model_->findBeast(3)->setIsClaimed(false);
  model_->getDataModel()->loadUser();
  EXPECT_TRUE(model_->findBeast(3)->getIsClaimed());
  EXPECT_TRUE(events_.empty());
}

TEST_F(EconomyTest, SelectedBeastsLengthenTheItems) {
  ItemShop* magnet = model_->findItemShop(ItemType::Magnet);
  ItemShop* invisible = model_->findItemShop(ItemType::Invisible);
  ItemShop* protect = model_->findItemShop(ItemType::Protect);
  invisible->setCurrentLevel(2);
  // The effect times are derived from the levels, so they are worked out again after the level was
  // set directly.
  model_->reloadItemShopValue();
  EXPECT_EQ(magnet->getTimeAffected(), 10);
  EXPECT_EQ(invisible->getTimeAffected(), 7);
  EXPECT_EQ(protect->getTimeAffected(), 15);
  // Beast 5 adds 40 % magnet, 30 % invisible and 20 % protect.
  model_->findBeast(5)->setState(BeastState::Owned);
  model_->selectBeast(model_->findBeast(5));
  // Two rounds show that the bonus is applied to the base time and does not pile up: magnet is 10
  // * 1.4 = 14 both times, not 19.6 in the second. Invisible gives 7 * 1.3 = 9.1, which is rounded
  // up to 10, and protect gives 15 * 1.2 = 18. Double gets no bonus and stays at 10.
  for (int run = 0; run < 2; ++run) {
    model_->reset();
    model_->prepare();
    EXPECT_EQ(magnet->getTimeAffected(), 14);
    EXPECT_EQ(invisible->getTimeAffected(), 10);
    EXPECT_EQ(protect->getTimeAffected(), 18);
    EXPECT_EQ(model_->findItemShop(ItemType::Double)->getTimeAffected(), 10);
  }
}

// Being unlimited takes both the right type and a purchase. Magnet has both, protect was bought
// but still runs out, and double was not bought.
TEST_F(EconomyTest, BoughtDoubleAndMagnetLastTheWholeRun) {
  user()->setSoulTotal(5000);
  model_->buyItem(ItemType::Magnet);
  model_->buyItem(ItemType::Protect);
  EXPECT_TRUE(model_->isUnlimitedItemShop(ItemType::Magnet));
  EXPECT_FALSE(model_->isUnlimitedItemShop(ItemType::Protect));
  EXPECT_FALSE(model_->isUnlimitedItemShop(ItemType::Double));
}

TEST_F(EconomyTest, TheBadgesFollowClaimableAchievements) {
  // True means nothing is waiting to be claimed. Reaching a death target turns this off, while the
  // flag for beasts is separate and stays true.
  EXPECT_TRUE(model_->isAchievementsClaimed());
  model_->countAchievement(AchievementType::Deaths, 100000);
  EXPECT_FALSE(model_->isAchievementsClaimed());
  EXPECT_TRUE(model_->isBeastsClaimed());
}

}  // namespace
