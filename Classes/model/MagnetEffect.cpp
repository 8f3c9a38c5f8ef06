/*
 * Sets the player's radius to 500 on start and resets it at the end.
 */
#include "model/MagnetEffect.h"

#include "world/PlayerModel.h"

void MagnetEffect::start() const {
  parts().players->changePlayerRadius(kRadius);
}

void MagnetEffect::end() const {
  parts().players->resetPlayerRadius();
}
