#include "world/Item.h"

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

bool Item::setUp(const std::string&) {
  // The world knows no items: the content database gives a pickup its
  // type from the item table once it is made.
  return true;
}
