#include "model/ItemEffects.h"

#include "data/ItemShop.h"
#include "model/GameObjectModel.h"
#include "model/RunSpeed.h"
#include "world/PlayerModel.h"

ItemEffects::ItemEffects(PlayerModel* players, GameObjectModel* objects, RunSpeed* speed)
    : players_(players), objects_(objects), speed_(speed) {}

void ItemEffects::start(int type) {
  switch (type) {
    case ItemType::Invisible:
      players_->allowImpactWithMap(false);
      players_->allowImpactWithImpediment(false);
      speed_->startInvisible();
      break;
    case ItemType::Magnet:
      players_->changePlayerRadius(kMagnetRadius);
      break;
    case ItemType::Double:
      objects_->changeSoulScore(2);
      break;
    default:
      break;
  }
}

void ItemEffects::ending(int type) {
  if (type == ItemType::Invisible) {
    speed_->endInvisible();
  }
}

void ItemEffects::end(int type) {
  switch (type) {
    case ItemType::Invisible:
      players_->allowImpactWithMap(true);
      players_->allowImpactWithImpediment(true);
      break;
    case ItemType::Magnet:
      players_->resetPlayerRadius();
      break;
    case ItemType::Double:
      objects_->changeSoulScore(1);
      break;
    default:
      break;
  }
}
