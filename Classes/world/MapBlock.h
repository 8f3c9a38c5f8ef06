#pragma once

#include "world/GameObject.h"

// A piece of terrain. Contact with it counts only while the player's map
// flag allows it.
class MapBlock : public GameObject {
 public:
  static MapBlock* create();

  MapBlock();

  bool setUp() override;
  GameObject* clone() const override;
};
