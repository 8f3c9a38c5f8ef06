#pragma once

#include <string>

#include "world/GameObject.h"

// An obstacle. Its kind (ImpedimentType) comes from its content id; some
// kinds are drawn as skeletons and some can be smashed by the power form.
class Impediment : public GameObject {
 public:
  static Impediment* create(const std::string& id);
  // How many kinds are drawn as skeletons.
  static constexpr int kAnimatedCount = 10;
  // Whether the content id names an obstacle drawn as a skeleton.
  static bool isAnimatedId(const std::string& id);
  // The place of the id among the animated kinds, in the order of their
  // types (1, 3, 11, 13, 14, 15, 21, 23, 24, 26); -1 for any other id.
  static int animatedIndex(const std::string& id);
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
