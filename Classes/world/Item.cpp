/*
 * Maps four content ids to pickup types 1 to 4 and keeps a type and a destroyed flag for each
 * pickup. create leads to setUp, which looks the id up; clone then copies both fields onto the new
 * object.
 */
#include "world/Item.h"

namespace {

struct ItemKind {
  const char* id;
  int type;
};

const ItemKind kKinds[] = {
    {"c141df72-3989-43df-9748-94273e897e18", 1},
    {"aea07235-75df-4df1-95a8-4fccb1be7abf", 2},
    {"8e551193-5aa5-4db7-acd0-561c8d53a4ca", 3},
    {"255b4502-a6d5-4d6a-a76d-5fb4ecf32f05", 4},
};

}  // namespace

Item* Item::create(const std::string& id) {
  return engine::createWithSetUp<Item>(id);
}

Item::Item() {
  setGameObjectType(GameObjectType::Item);
}

GameObject* Item::clone() const {
  Item* copy = makeClone(*this);
  if (copy != nullptr) {
    copy->type_ = type_;
    copy->isDestroyed_ = isDestroyed_;
  }
  return copy;
}

int Item::getType() const {
  return type_;
}

void Item::setType(int type) {
  type_ = type;
}

bool Item::getIsDestroyed() const {
  return isDestroyed_;
}

void Item::setIsDestroyed(bool isDestroyed) {
  isDestroyed_ = isDestroyed;
}

bool Item::setUp(const std::string& id) {
  for (const ItemKind& kind : kKinds) {
    // An id that matches no row leaves type_ at 0 on a new object, and the result is still true.
    if (id == kind.id) {
      type_ = kind.type;
      break;
    }
  }
  return true;
}
