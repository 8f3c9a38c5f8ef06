#pragma once

#include <string>

#include "world/GameObject.h"

// A pickup in the world. Its ItemType is that of the item whose row in the
// item table names its content id, set by the content database, which makes
// every pickup; items without a pickup id are only bought.
class Item : public GameObject {
 public:
  static Item* create(const std::string& id);

  Item();

  using GameObject::setUp;
  GameObject* clone() const override;
  virtual int getType() const;
  virtual void setType(int type);
  virtual bool getIsDestroyed() const;
  virtual void setIsDestroyed(bool isDestroyed);
  virtual bool setUp(const std::string& id);

 private:
  int type_ = 0;
  bool isDestroyed_ = false;
};
