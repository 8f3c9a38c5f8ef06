#pragma once

class GameObjectModel;
class PlayerModel;
class RunSpeed;
class TsunamiModel;

// The parts of a run an item's effect changes. They belong to the run
// model, which outlives every effect.
struct RunParts {
  PlayerModel* players = nullptr;
  GameObjectModel* objects = nullptr;
  TsunamiModel* tsunami = nullptr;
  RunSpeed* speed = nullptr;
};

// What one kind of item does to a run, whether it was bought before the
// run or picked up in it. The run model keeps one per kind and calls it as
// the item's clock passes; the hooks that a kind does not need do nothing.
class ItemEffect {
 public:
  // How a copy bought before the run is spent.
  enum class Bought {
    // On from the start for the whole run, without a clock.
    WholeRun,
    // On from the start until its clock runs out.
    Timed,
    // Kept for the moment it is needed; only its clock runs.
    Held,
  };

  explicit ItemEffect(const RunParts& parts) : parts_(parts) {}
  virtual ~ItemEffect() = default;

  virtual Bought bought() const = 0;
  virtual void start() const {}
  // The effect is in its last seconds.
  virtual void ending() const {}
  virtual void end() const {}
  // Every frame of play while the effect is on, once the distance is run.
  virtual void whileRunning() const {}
  // While on, the beast stays untouchable when a revival's protection ends.
  virtual bool keepsUntouchable() const { return false; }
  // While on, it is spent on the first obstacle that would kill.
  virtual bool absorbsHit() const { return false; }
  // Bought, it stops the tsunami when the wave holds.
  virtual bool stopsTsunami() const { return false; }

 protected:
  const RunParts& parts() const { return parts_; }

 private:
  RunParts parts_;
};
