#pragma once

#include "world/GameObject.h"

// A soul, the game's currency. Collected by reach from the beast's centre,
// not by its boxes; the magnet flag marks one drawn in by the magnet.
class Soul : public GameObject {
 public:
  static Soul* create();

  Soul();

  bool setUp() override;
  GameObject* clone() const override;
  virtual bool getIsDestroyed() const;
  virtual void setIsDestroyed(bool isDestroyed);
  virtual bool getIsDestroyedByMagnet() const;
  virtual void setIsDestroyedByMagnet(bool isDestroyedByMagnet);

 private:
  bool isDestroyed_ = false;
  bool isDestroyedByMagnet_ = false;
};
