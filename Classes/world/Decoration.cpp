/*
 * Sets its object type on construction and clones through makeClone, with no fields to add.
 */
#include "world/Decoration.h"

Decoration* Decoration::create() {
  return engine::createWithSetUp<Decoration>();
}

Decoration::Decoration() {
  setGameObjectType(GameObjectType::Decoration);
}

bool Decoration::setUp() {
  return true;
}

GameObject* Decoration::clone() const {
  return makeClone(*this);
}
