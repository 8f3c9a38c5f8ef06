/*
 * Creates and copies souls, each with two independent flags. Setting the magnet flag does not mark
 * a soul destroyed, nor the other way round.
 */
#include "world/Soul.h"

Soul* Soul::create() {
  return engine::createWithSetUp<Soul>();
}

Soul::Soul() {
  setGameObjectType(GameObjectType::Soul);
}

bool Soul::setUp() {
  return true;
}

GameObject* Soul::clone() const {
  Soul* copy = makeClone(*this);
  if (copy != nullptr) {
    // A copy takes the flags as they stand, so a prototype should be unmarked when it is cloned.
    copy->isDestroyed_ = isDestroyed_;
    copy->isDestroyedByMagnet_ = isDestroyedByMagnet_;
  }
  return copy;
}

bool Soul::getIsDestroyed() const {
  return isDestroyed_;
}

void Soul::setIsDestroyed(bool isDestroyed) {
  isDestroyed_ = isDestroyed;
}

bool Soul::getIsDestroyedByMagnet() const {
  return isDestroyedByMagnet_;
}

void Soul::setIsDestroyedByMagnet(bool isDestroyedByMagnet) {
  isDestroyedByMagnet_ = isDestroyedByMagnet;
}
