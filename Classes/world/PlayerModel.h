#pragma once

#include "engine/base/RefPtr.h"
#include "framework/Model.h"
#include "world/GameObject.h"
#include "world/Player.h"

// Holds the run's beast and answers what it touches. Every operation does
// nothing (or answers false) while no beast is held.
class PlayerModel : public Model {
 public:
  static PlayerModel* create();

  virtual Player* getPlayer() const;
  virtual void setPlayer(Player* player);

  // The height the screen shows in design units, which the wings form flies
  // below; given by the owner before the first beast is made.
  float getVisibleHeight() const { return visibleHeight_; }
  void setVisibleHeight(float height) { visibleHeight_ = height; }

  void createNewPlayer(int type);
  void changePlayerType(int type);
  void changePlayerRadius(float radius);
  void resetPlayerRadius();
  void allowImpactWithImpediment(bool allow);
  void allowImpactWithMap(bool allow);
  // `box` moved by the beast's position.
  engine::RectF getBoundingBox(const engine::RectF& box) const;
  // Souls by reach from the beast's centre, everything else by boxes; map
  // blocks only while the map flag allows it.
  bool isImpact(const GameObject* object) const;
  // A random whole point inside the beast's bounding box.
  engine::PointF getRandomPosition() const;
  void reset();

 private:
  engine::RefPtr<Player> player_;
  float visibleHeight_ = 0.0f;
};
