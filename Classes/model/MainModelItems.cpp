/*
 * Takes each shop item from Idle through Running and its end warning to expiry and back to Idle,
 * calling the ItemEffect hooks on the way. stepBoughtItems and stepReceivedItems walk the two type
 * lists and hand timed items to runItem, which also takes an expired item off its list. The state
 * lives in the ItemShop objects themselves, so findRunningItem and stepRunningItems can scan the
 * shop without knowing which list an item came from.
 */
#include "framework/EventCode.h"
#include "model/MainModel.h"

// The effects of the items bought before the run and picked up in it.

namespace {

int typeAt(const GameObjectModel::ItemTypeList* list, int index) {
  return list->at(static_cast<size_t>(index))->getValue();
}

bool isRunning(const ItemShop* item) {
  return item->getState() != ItemShop::Idle && item->getState() != ItemShop::Expired;
}

}  // namespace

// The argument is one of ItemEffect's yes-or-no queries, such as absorbsHit, and the first match
// in shop order is returned. Ending and EndWarned still count as running, so an item keeps its
// effect until it expires.
ItemShop* MainModel::findRunningItem(bool (ItemEffect::*has)() const) const {
  if (DataModel::ItemShopList* items = getItemShopList()) {
    for (const auto& item : *items) {
      const ItemEffect* effect = itemEffects_.of(item.get());
      if (effect != nullptr && (effect->*has)() && isRunning(item.get())) {
        return item.get();
      }
    }
  }
  return nullptr;
}

void MainModel::stepRunningItems() {
  if (DataModel::ItemShopList* items = getItemShopList()) {
    for (const auto& item : *items) {
      const ItemEffect* effect = itemEffects_.of(item.get());
      if (effect != nullptr && isRunning(item.get())) {
        effect->whileRunning();
      }
    }
  }
}

void MainModel::startItem(ItemShop* item) {
  if (const ItemEffect* effect = itemEffects_.of(item)) {
    effect->start();
  }
  item->changeState(ItemShop::Running);
  fire(EventCode::ItemEffectStarted, item);
}

bool MainModel::runItem(ItemShop* item, float dt, bool bought) {
  const ItemEffect* effect = itemEffects_.of(item);
  // The item is stepped before its state is read, so a change made by this step is handled in the
  // same frame.
  item->step(dt);
  switch (item->getState()) {
    case ItemShop::Idle:
      startItem(item);
      return false;
    case ItemShop::Ending:
      if (effect != nullptr) {
        effect->ending();
      }
      // Leaving Ending at once keeps the hook and the event from running again in the next frame.
      item->changeState(ItemShop::EndWarned);
      fire(EventCode::ItemEffectEnding, item);
      return false;
    case ItemShop::Expired:
      if (effect != nullptr) {
        effect->end();
      }
      if (bought) {
        gameObjectModel_->removeItemFromBoughtList(item->getType());
      } else {
        gameObjectModel_->removeItemFromReceivedList(item->getType());
      }
      item->resetState();
      fire(EventCode::ItemEffectEnded, item);
      return true;
    default:
      return false;
  }
}

void MainModel::stepBoughtItems(float dt) {
  GameObjectModel::ItemTypeList* bought = getBoughtItemList();
  for (int i = 0; i < bought->count();) {
    ItemShop* item = findItemShop(typeAt(bought, i));
    // The index moves on first and steps back when runItem has removed the entry: if A of A, B, C
    // expires at 0, B slides to 0 and is read next.
    ++i;
    if (item == nullptr) {
      continue;
    }
    const ItemEffect* effect = itemEffects_.of(item);
    switch (effect != nullptr ? effect->bought() : ItemEffect::Bought::Held) {
      case ItemEffect::Bought::WholeRun:
        if (item->getState() == ItemShop::Idle) {
          startItem(item);
        }
        break;
      case ItemEffect::Bought::Timed:
        if (runItem(item, dt, true)) {
          --i;
        }
        break;
      case ItemEffect::Bought::Held:
        item->step(dt);
        break;
    }
  }
}

void MainModel::stepReceivedItems(float dt) {
  GameObjectModel::ItemTypeList* received = getReceivedItemList();
  for (int i = 0; i < received->count();) {
    ItemShop* item = findItemShop(typeAt(received, i));
    ++i;
    if (item != nullptr && runItem(item, dt, false)) {
      --i;
    }
  }
}

void MainModel::freezeTsunamiByItem() {
  ItemShop* item = nullptr;
  for (const auto& type : *getBoughtItemList()) {
    ItemShop* bought = findItemShop(type->getValue());
    const ItemEffect* effect = itemEffects_.of(bought);
    if (effect != nullptr && effect->stopsTsunami()) {
      item = bought;
      break;
    }
  }
  // The item's level is the number of freezes it may give: at level 2 a count of 1 still freezes,
  // a count of 2 returns.
  if (item == nullptr || gameObjectModel_->getFreezeTsunamiTimes() >= item->getCurrentLevel()) {
    return;
  }
  gameObjectModel_->freezeTsunami();
  tsunamiModel_->freeze();
  fire(EventCode::TsunamiFrozen);
  if (gameObjectModel_->getFreezeTsunamiTimes() == item->getCurrentLevel()) {
    gameObjectModel_->removeItemFromBoughtList(item->getType());
    item->resetState();
    fire(EventCode::ItemEffectEnded, item);
  }
}
