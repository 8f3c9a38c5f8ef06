#pragma once

#include "engine/base/PointF.h"
#include "engine/nodes/Node.h"

// The row of active-item icons to the right of the pause button, the newest
// nearest to it. The icons are the children of one layer, oldest first;
// an icon's tag is its item type. Icons slide when one joins or leaves.
class ItemStatusRow {
 public:
  // Action tags on the icons.
  static constexpr int kBlinkTag = 0;
  static constexpr int kPulseTag = 1;
  static constexpr int kMoveTag = 2;

  // `left` is where the newest icon's left edge sits (the pause button's
  // width and a margin), `y` the pause button's height on screen.
  void setUp(engine::Node* layer, float left, float y);

  // Where the icon at `index` of `count` icons of `width` belongs.
  static engine::PointF placeOf(float left, float y, float width, int index, int count);
  engine::PointF placeOf(const engine::Node* icon) const;
  // Null when no icon shows that item type.
  engine::Node* iconOf(int type) const;

  // Every icon shown at its place.
  void showAll();
  // A new icon, at scale 0, pops in beside the pause button; the others
  // make room with a nudge.
  void add(engine::Node* icon);
  // An icon of an item taken again pulses; the newer ones nudge.
  void refresh(engine::Node* icon);
  // The icon of the type shrinks away; the older ones close the gap.
  void remove(int type);

 private:
  int indexOf(const engine::Node* icon) const;
  // Stops a slide in progress and puts the icon at its place.
  void settle(engine::Node* icon) const;
  void nudge(engine::Node* icon, float outSeconds, float backSeconds) const;

  engine::Node* layer_ = nullptr;
  float left_ = 0.0f;
  float y_ = 0.0f;
};
