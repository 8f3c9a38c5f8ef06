#pragma once

#include <string>

#include "world/GameObject.h"

// An obstacle. Its kind (ImpedimentType) comes from its content id; some
// kinds are drawn as skeletons and some can be smashed by the power form.
class Impediment : public GameObject {
 public:
  static Impediment* create(const std::string& id);
  // Whether the content id names an obstacle drawn as a skeleton.
  static bool isAnimatedId(const std::string& id);
  // Whether the power form smashes obstacles of this kind.
  static bool isBreakableType(int type);

  Impediment();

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
