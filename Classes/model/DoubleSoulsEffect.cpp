/*
 * Switches a soul's worth to 2, then back to 1; souls already counted stay unchanged.
 */
#include "model/DoubleSoulsEffect.h"

#include "model/GameObjectModel.h"

void DoubleSoulsEffect::start() const {
  parts().objects->changeSoulScore(2);
}

void DoubleSoulsEffect::end() const {
  parts().objects->changeSoulScore(1);
}
