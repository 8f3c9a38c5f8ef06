/*
 * Paces the pickups: place closes the window and restarts its timer, and advance reopens it once
 * the drawn time has passed.
 */
#include "model/ItemWindow.h"

#include <cstdlib>

void ItemWindow::reset() {
  *this = ItemWindow();
}

void ItemWindow::advance(float dt) {
  timer_ += dt;
  if (placed_ && timer_ >= time_) {
    generateItemTime();
    placed_ = false;
  }
}

bool ItemWindow::place() {
  if (placed_) {
    return false;
  }
  timer_ = 0.0f;
  placed_ = true;
  return true;
}

void ItemWindow::generateItemTime() {
  // The remainder is 0 to 20, giving 20 to 40 seconds, both included.
  time_ = static_cast<float>(20 + lrand48() % 21);
}
