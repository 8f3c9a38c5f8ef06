#pragma once

#include <string>

#include "world/GameObject.h"

// A pickup in the world. Its ItemType comes from its content id; no pickup
// carries the tsunami item, which is only bought.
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
