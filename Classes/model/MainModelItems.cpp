#include "framework/EventCode.h"
#include "model/MainModel.h"

// The effects of the items bought before the run and picked up in it.

namespace {

int typeAt(const GameObjectModel::ItemTypeList* list, int index) {
  return list->at(static_cast<size_t>(index))->getValue();
}

}  // namespace

bool MainModel::isItemRunning(int type) const {
  const ItemShop* item = findItemShop(type);
  return item != nullptr && item->getState() != ItemShop::Idle &&
         item->getState() != ItemShop::Expired;
}

void MainModel::startInvisible() {
  playerModel_->allowImpactWithMap(false);
  playerModel_->allowImpactWithImpediment(false);
  if (currentSpeed_ != kInvisibleSpeed) {
    tempSpeed_ = currentSpeed_;
    currentSpeed_ = kInvisibleSpeed;
  }
}

void MainModel::endInvisible() {
  playerModel_->allowImpactWithMap(true);
  playerModel_->allowImpactWithImpediment(true);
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
        if (type == ItemType::Double) {
          gameObjectModel_->changeSoulScore(2);
        } else if (type == ItemType::Magnet) {
          playerModel_->changePlayerRadius(kMagnetRadius);
        }
        item->changeState(ItemShop::Running);
        fire(EventCode::ItemEffectStarted, item);
      }
      continue;
    }
    item->step(dt);
    if (type != ItemType::Invisible) {
      continue;
    }
    switch (item->getState()) {
      case ItemShop::Idle:
        startInvisible();
        item->changeState(ItemShop::Running);
        fire(EventCode::ItemEffectStarted, item);
        break;
      case ItemShop::Ending:
        currentSpeed_ = tempSpeed_;
        item->changeState(ItemShop::EndWarned);
        fire(EventCode::ItemEffectEnding, item);
        break;
      case ItemShop::Expired:
        endInvisible();
        gameObjectModel_->removeItemFromBoughtList(ItemType::Invisible);
        --i;
        item->resetState();
        fire(EventCode::ItemEffectEnded, item);
        break;
      default:
        break;
    }
  }
}

void MainModel::stepReceivedItems(float dt) {
  GameObjectModel::ItemTypeList* received = getReceivedItemList();
  for (int i = 0; i < received->count();) {
    const int type = typeAt(received, i);
    ItemShop* item = findItemShop(type);
    ++i;
    if (item == nullptr) {
      continue;
    }
    item->step(dt);
    if (item->getState() == ItemShop::Idle) {
      if (type == ItemType::Invisible) {
        startInvisible();
      } else if (type == ItemType::Magnet) {
        playerModel_->changePlayerRadius(kMagnetRadius);
      } else if (type == ItemType::Double) {
        gameObjectModel_->changeSoulScore(2);
      }
      item->changeState(ItemShop::Running);
      fire(EventCode::ItemEffectStarted, item);
    }
    if (item->getState() == ItemShop::Ending) {
      if (type == ItemType::Invisible) {
        currentSpeed_ = tempSpeed_;
      }
      item->changeState(ItemShop::EndWarned);
      fire(EventCode::ItemEffectEnding, item);
    }
    if (item->getState() == ItemShop::Expired) {
      if (type == ItemType::Invisible) {
        endInvisible();
      } else if (type == ItemType::Magnet) {
        playerModel_->resetPlayerRadius();
      } else if (type == ItemType::Double) {
        gameObjectModel_->changeSoulScore(1);
      }
      gameObjectModel_->removeItemFromReceivedList(type);
      --i;
      item->resetState();
      fire(EventCode::ItemEffectEnded, item);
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
  if (gameObjectModel_->getFreezeTsunamiTimes() == item->getCurrentLevel()) {
    gameObjectModel_->removeItemFromBoughtList(ItemType::Tsunami);
    item->resetState();
    fire(EventCode::ItemEffectEnded, item);
  }
}
