#pragma once

#include "world/GameObject.h"

// Scenery: drawn, never tested for contact.
class Decoration : public GameObject {
 public:
  static Decoration* create();

  Decoration();

  bool setUp() override;
  GameObject* clone() const override;
};
