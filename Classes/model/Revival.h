#pragma once

// The price of coming back after a death, and the protection that follows:
// the first revival costs kFirstCost souls, each one after it twice the
// last, and for kProtectSeconds of play nothing can hit the beast.
class Revival {
 public:
  static constexpr int kFirstCost = 500;
  static constexpr float kProtectSeconds = 3.0f;

  void reset();
  int getCost() const { return cost_; }
  void startProtection() { protectTime_ = kProtectSeconds; }
  // Doubles the cost, stopping at the largest int.
  void raiseCost();
  // One frame of play; true in the frame the protection runs out.
  bool stepProtection(float dt);

 private:
  int cost_ = kFirstCost;
  float protectTime_ = 0.0f;
};
