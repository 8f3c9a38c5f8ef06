/*
 * Keeps the doubling revival price and counts the protection down, reporting its end once for each
 * start.
 */
#include "model/Revival.h"

#include <climits>

void Revival::reset() {
  *this = Revival();
}

void Revival::raiseCost() {
  cost_ = cost_ > INT_MAX / 2 ? INT_MAX : cost_ * 2;
}

bool Revival::stepProtection(float dt) {
  if (protectTime_ <= 0.0f) {
    return false;
  }
  protectTime_ -= dt;
  if (protectTime_ > 0.0f) {
    return false;
  }
  protectTime_ = 0.0f;
  return true;
}
