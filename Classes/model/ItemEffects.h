#pragma once

class GameObjectModel;
class PlayerModel;
class RunSpeed;

// What each item does to the run while it is on, whether it was bought
// before the run or picked up in it: the invisible item makes the beast
// untouchable and fast, the magnet widens its reach for souls, the double
// item doubles every soul. The protect and tsunami items act when they are
// spent, elsewhere. The parts it changes belong to the run model, which
// outlives it.
class ItemEffects {
 public:
  static constexpr float kMagnetRadius = 500.0f;

  ItemEffects() = default;
  ItemEffects(PlayerModel* players, GameObjectModel* objects, RunSpeed* speed);

  void start(int type);
  // The effect is about to end; the invisible item hands the speed back.
  void ending(int type);
  void end(int type);

 private:
  PlayerModel* players_ = nullptr;
  GameObjectModel* objects_ = nullptr;
  RunSpeed* speed_ = nullptr;
};
