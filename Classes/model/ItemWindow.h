#pragma once

// The pickups' pace: once a pickup has been placed in the world, no other
// is placed until a drawn number of seconds has passed.
class ItemWindow {
 public:
  void reset();
  // One frame of play: a window that has run out after a placement opens
  // again, with a new length.
  void advance(float dt);
  // True (and the window closes) when a pickup may be placed now.
  bool place();
  // Draws a new length for the window, in whole seconds.
  void generateItemTime();
  float getItemTime() const { return time_; }

 private:
  float timer_ = 0.0f;
  float time_ = 0.0f;
  bool placed_ = false;
};
