#pragma once

// How fast the world scrolls, in units per second: slow before the opening
// cut scene, the run's speed after it, ten percent more at every distance
// milestone, and very fast while the invisible item runs, which keeps the
// speed to come back to aside.
class RunSpeed {
 public:
  static constexpr float kOpening = 100.0f;
  static constexpr float kRun = 580.0f;
  static constexpr float kInvisible = 2000.0f;

  void reset();
  void cutScene() { current_ = kRun; }
  // A milestone was passed; while invisible the speed set aside rises.
  void raise();
  void startInvisible();
  void endInvisible() { current_ = temp_; }

  float getCurrent() const { return current_; }
  float getTemp() const { return temp_; }
  bool isInvisible() const { return current_ == kInvisible; }

 private:
  float current_ = kOpening;
  float temp_ = 0.0f;
};
