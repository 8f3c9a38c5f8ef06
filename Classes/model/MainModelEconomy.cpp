/*
 * Runs the shop side of the game: spending souls on items, upgrades and beasts, paying achievement
 * rewards and working out how long items last. Commands find the catalogue's own entry, check the
 * rules, change the state, fire events for listeners and save last, so the save holds the whole
 * change. A refusal returns before anything is changed. A beast goes from Locked to Unlocked by a
 * reward, to Owned by purchase and to Selected by choice, and selected beasts lengthen items.
 */
#include <cmath>

#include "data/ItemTable.h"
#include "engine/base/Log.h"
#include "engine/base/ValueBox.h"
#include "framework/EventCode.h"
#include "model/MainModel.h"

// Souls spent and earned: items, upgrades, achievement rewards and beasts.

namespace {

// The seconds of `item`'s current level raised by a bonus in percent.
void applyDurationBonus(ItemShop* item, const ItemDefinition& definition, int bonus) {
  // Starts again from the level's own row, so repeated calls don't pile one bonus on another. The
  // result is rounded up to whole seconds: 10 seconds with a bonus of 25 percent give 10 * 1.25 =
  // 12.5, stored as 13.
  item->changeLevel(definition, item->getCurrentLevel());
  if (bonus != 0) {
    const float seconds = static_cast<float>(item->getTimeAffected());
    item->setTimeAffected(
        static_cast<int>(std::ceil(seconds * (1.0f + static_cast<float>(bonus) / 100.0f))));
  }
}

// The sum of one bonus over the selected beasts.
int selectedBonus(const DataModel::BeastList* beasts, int (Beast::*bonus)() const) {
  // Bonuses of several selected beasts add up before they are applied: 10 and 15 percent make 25.
  // The getter to call comes from the item's table row.
  int sum = 0;
  if (beasts != nullptr) {
    for (const auto& beast : *beasts) {
      if (beast->getState() == BeastState::Selected) {
        sum += (beast.get()->*bonus)();
      }
    }
  }
  return sum;
}

}  // namespace

ItemShop* MainModel::findItemShop(int type) const {
  if (DataModel::ItemShopList* items = getItemShopList()) {
    for (const auto& item : *items) {
      if (item->getType() == type) {
        return item.get();
      }
    }
  }
  return nullptr;
}

Achievement* MainModel::findAchievementInList(int type) const {
  if (DataModel::AchievementList* achievements = getAchievementList()) {
    for (const auto& achievement : *achievements) {
      if (achievement->getType() == type) {
        return achievement.get();
      }
    }
  }
  return nullptr;
}

Beast* MainModel::findBeast(int id) const {
  if (DataModel::BeastList* beasts = getBeastList()) {
    for (const auto& beast : *beasts) {
      if (beast->getId() == id) {
        return beast.get();
      }
    }
  }
  return nullptr;
}

// The new list points at the catalogue's own beasts, so a state changed through it changes the
// catalogue. With no catalogue the list is empty.
engine::RefList<Beast>* MainModel::findBeasts(int form) const {
  engine::RefList<Beast>* found = engine::RefList<Beast>::create();
  DataModel::BeastList* beasts = getBeastList();
  if (found == nullptr || beasts == nullptr) {
    return found;
  }
  for (const auto& beast : *beasts) {
    if (beast->getType() == form) {
      found->pushBack(beast.get());
    }
  }
  return found;
}

bool MainModel::isUnlimitedItemShop(int type) const {
  const ItemDefinition* item = ItemTable::find(type);
  return item != nullptr && item->unlimitedWhenBought && isItemBought(type);
}

bool MainModel::isItemBought(int type) const {
  for (const auto& bought : *getBoughtItemList()) {
    if (bought->getValue() == type) {
      return true;
    }
  }
  return false;
}

// Matches both id and form, since the beast passed in may be another object than the catalogue's.
// Commands change only the entry returned here.
Beast* MainModel::findCatalogueBeast(const Beast* beast) const {
  if (beast == nullptr) {
    return nullptr;
  }
  Beast* entry = findBeast(beast->getId());
  return entry != nullptr && entry->getType() == beast->getType() ? entry : nullptr;
}

// True when no reward is waiting, which includes having no achievements at all.
bool MainModel::isAchievementsClaimed() const {
  if (DataModel::AchievementList* achievements = getAchievementList()) {
    for (const auto& achievement : *achievements) {
      if (achievement->isClaimable()) {
        return false;
      }
    }
  }
  return true;
}

// Only beasts for sale count: a locked, owned or selected beast never makes this false, whatever
// its claimed flag says.
bool MainModel::isBeastsClaimed() const {
  if (DataModel::BeastList* beasts = getBeastList()) {
    for (const auto& beast : *beasts) {
      if (beast->getState() == BeastState::Unlocked && !beast->getIsClaimed()) {
        return false;
      }
    }
  }
  return true;
}

void MainModel::buyItem(int type) {
  ItemShop* item = findItemShop(type);
  User* user = getUser();
  if (item == nullptr || user == nullptr) {
    return;
  }
  // One of each kind a run: a second one would be paid for and do nothing.
  if (isItemBought(type)) {
    engine::logWarning("buyItem: item %d is already bought for this run", type);
    return;
  }
  const int cost = item->getBuyCost();
  // A total equal to the cost is enough and leaves the player with 0 souls.
  if (user->getSoulTotal() < cost) {
    fire(EventCode::ItemBuyRefused);
    return;
  }
  user->setSoulTotal(user->getSoulTotal() - cost);
  fire(EventCode::SoulsSpent, engine::IntBox::create(cost));
  countAchievement(AchievementType::ItemsUsed, 1);
  unlockGameCenterCHM();
  fire(EventCode::ItemBought);
  // From here on isItemBought answers true for this type, which is what blocks a second purchase
  // in the run.
  gameObjectModel_->addBoughtItem(type);
  saveDatas();
}

void MainModel::upgradeItem(int type) {
  ItemShop* item = findItemShop(type);
  User* user = getUser();
  if (item == nullptr || user == nullptr) {
    return;
  }
  const int cost = item->getUpgradeCost();
  if (user->getSoulTotal() < cost) {
    fire(EventCode::ItemUpgradeRefused);
    return;
  }
  // Checked before any souls are taken, so an item at the top level costs nothing and fires no
  // event.
  if (item->getCurrentLevel() >= ItemShop::kMaxLevel) {
    return;
  }
  user->setSoulTotal(user->getSoulTotal() - cost);
  fire(EventCode::SoulsSpent, engine::IntBox::create(cost));
  item->setCurrentLevel(item->getCurrentLevel() + 1);
  countAchievement(AchievementType::Upgrades, 1);
  unlockGameCenterCHM();
  fire(EventCode::ItemUpgraded, item);
  saveDatas();
}

void MainModel::upgradeAchievement(int type) {
  Achievement* achievement = findAchievementInList(type);
  User* user = getUser();
  if (achievement == nullptr || user == nullptr) {
    return;
  }
  // Also refuses a completed achievement, so no reward is paid twice.
  if (!achievement->isClaimable()) {
    engine::logWarning("upgradeAchievement: achievement %d has no reward to claim", type);
    return;
  }
  // Held: the next level's row replaces the reward box.
  const engine::RefPtr<engine::IntBox> reward = achievement->getRewardValue();
  // The meaning depends on the type: for the three form achievements below it is the id of the
  // beast to unlock, for the others a number of souls. A missing reward counts as 0.
  const int amount = reward ? reward->getValue() : 0;
  if (type == AchievementType::WingsRun || type == AchievementType::PowerRun ||
      type == AchievementType::TinyRun) {
    // A beast the player already has (a save from elsewhere) stays his.
    Beast* beast = findBeast(amount);
    if (beast != nullptr && beast->getState() == BeastState::Locked) {
      beast->setState(BeastState::Unlocked);
      // Marks the beast as not yet looked at, so isBeastsClaimed answers false until
      // markBeastClaimed is called for it or it is bought.
      beast->setIsClaimed(false);
    }
  } else {
    user->setSoulTotal(user->getSoulTotal() + amount);
    fire(EventCode::SoulsGained, reward.get());
  }
  // Goes up even when the beast was no longer locked, so the claim is used up either way.
  achievement->setCurrentLevel(achievement->getCurrentLevel() + 1);
  fire(EventCode::AchievementClaimed, engine::IntBox::create(type));
  unlockGameCenterCHM();
  saveDatas();
}

void MainModel::selectBeast(Beast* beast) {
  Beast* chosen = findCatalogueBeast(beast);
  // A beast already Selected is refused here too, since only Owned passes.
  if (chosen == nullptr || chosen->getState() != BeastState::Owned) {
    engine::logWarning("selectBeast: beast %d is not owned or already in use",
                       beast != nullptr ? beast->getId() : 0);
    return;
  }
  engine::RefPtr<engine::RefList<Beast>> sameForm = findBeasts(chosen->getType());
  // Puts back the form's earlier choice before the new one is set, which keeps one selected beast
  // per form. In the other order the loop would also reset the new choice to Owned. Beasts of
  // other forms keep their state.
  for (const auto& candidate : *sameForm) {
    if (candidate->getState() == BeastState::Selected) {
      candidate->setState(BeastState::Owned);
    }
  }
  chosen->setState(BeastState::Selected);
  fire(EventCode::BeastSelected);
  saveDatas();
}

void MainModel::buyBeast(Beast* beast) {
  User* user = getUser();
  Beast* chosen = findCatalogueBeast(beast);
  if (chosen == nullptr || user == nullptr) {
    return;
  }
  if (chosen->getState() != BeastState::Unlocked) {
    engine::logWarning("buyBeast: beast %d is not for sale", chosen->getId());
    return;
  }
  if (chosen->getPrice() > user->getSoulTotal()) {
    fire(EventCode::BeastBuyRefused);
    return;
  }
  user->setSoulTotal(user->getSoulTotal() - chosen->getPrice());
  // Buying doesn't put the beast in use; that takes a separate selectBeast, which now accepts it.
  // The state is set before the events, so listeners already see it as owned.
  chosen->setState(BeastState::Owned);
  fire(EventCode::BeastBought, chosen);
  fire(EventCode::SoulsSpent, engine::IntBox::create(chosen->getPrice()));
  saveDatas();
}

void MainModel::markBeastClaimed(Beast* beast) {
  Beast* seen = findCatalogueBeast(beast);
  // A beast already seen returns here, so looking at it again causes no further save.
  if (seen == nullptr || seen->getState() != BeastState::Unlocked || seen->getIsClaimed()) {
    return;
  }
  seen->setIsClaimed(true);
  saveDatas();
}

// Adds to the value in memory only; the caller has to save. An unknown type is ignored.
void MainModel::countAchievement(int type, int amount) {
  if (Achievement* achievement = findAchievementInList(type)) {
    achievement->setCurrentValue(achievement->getCurrentValue() + amount);
  }
}

// Uses the levels and selected beasts as they are at the time of the call, so a later upgrade or
// selection needs another call to count.
void MainModel::reloadItemShopValue() {
  DataModel::ItemShopList* items = getItemShopList();
  if (items == nullptr) {
    return;
  }
  for (const auto& item : *items) {
    const ItemDefinition* definition = item->getDefinition();
    // Items whose row names no bonus getter are left untouched. The others are recalculated even
    // when the bonus is 0, which removes one applied earlier.
    if (definition != nullptr && definition->durationBonus != nullptr) {
      applyDurationBonus(item.get(), *definition,
                         selectedBonus(getBeastList(), definition->durationBonus));
    }
  }
}
