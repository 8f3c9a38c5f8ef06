/*
 * Drives bought and received items through their states and starts, warns about and ends their
 * effects. Each frame of play steps the bought list and then the received one, with runItem
 * handling the timed items. The tsunami item works by count instead and is spent in
 * freezeTsunamiByItem while the tsunami holds. An item's state lives in its shop entry, so both
 * lists share it by type.
 */
#include "framework/EventCode.h"
#include "model/MainModel.h"

// The effects of the items bought before the run and picked up in it.

namespace {

int typeAt(const GameObjectModel::ItemTypeList* list, int index) {
  return list->at(static_cast<size_t>(index))->getValue();
}

}  // namespace

// An item that is ending or has given its warning still counts as running; its effect stops only
// when runItem handles Expired.
bool MainModel::isItemRunning(int type) const {
  const ItemShop* item = findItemShop(type);
  return item != nullptr && item->getState() != ItemShop::Idle &&
         item->getState() != ItemShop::Expired;
}

bool MainModel::runItem(ItemShop* item, float dt, bool bought) {
  const int type = item->getType();
  // The clock moves before the state is read, so a state reached in this step is handled in the
  // same frame.
  item->step(dt);
  switch (item->getState()) {
    case ItemShop::Idle:
      itemEffects_.start(type);
      item->changeState(ItemShop::Running);
      fire(EventCode::ItemEffectStarted, item);
      return false;
    case ItemShop::Ending:
      itemEffects_.ending(type);
      item->changeState(ItemShop::EndWarned);
      fire(EventCode::ItemEffectEnding, item);
      return false;
    case ItemShop::Expired:
      itemEffects_.end(type);
      if (bought) {
        gameObjectModel_->removeItemFromBoughtList(type);
      } else {
        gameObjectModel_->removeItemFromReceivedList(type);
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
    const int type = typeAt(bought, i);
    ItemShop* item = findItemShop(type);
    ++i;
    if (item == nullptr) {
      continue;
    }
    if (type == ItemType::Protect || type == ItemType::Double || type == ItemType::Magnet) {
      // Bought, these last the whole run: their clocks do not run.
      if (item->getState() == ItemShop::Idle) {
        itemEffects_.start(type);
        item->changeState(ItemShop::Running);
        fire(EventCode::ItemEffectStarted, item);
      }
    } else if (type == ItemType::Invisible) {
      if (runItem(item, dt, true)) {
        // The next entry has moved into the removed one's place, so the index goes back: if entry
        // 0 expires, i returns from 1 to 0.
        --i;
      }
    } else {
      item->step(dt);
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
  const GameObjectModel::ItemTypeList* bought = getBoughtItemList();
  bool hasItem = false;
  for (const auto& type : *bought) {
    hasItem = hasItem || type->getValue() == ItemType::Tsunami;
  }
  ItemShop* item = findItemShop(ItemType::Tsunami);
  if (!hasItem || item == nullptr ||
      gameObjectModel_->getFreezeTsunamiTimes() >= item->getCurrentLevel()) {
    return;
  }
  gameObjectModel_->freezeTsunami();
  tsunamiModel_->freeze();
  fire(EventCode::TsunamiFrozen);
  // The count is read again after the freeze. An item at level 2 is used up once the count stands
  // at 2, and it then leaves the bought list.
  if (gameObjectModel_->getFreezeTsunamiTimes() == item->getCurrentLevel()) {
    gameObjectModel_->removeItemFromBoughtList(ItemType::Tsunami);
    item->resetState();
    fire(EventCode::ItemEffectEnded, item);
  }
}
