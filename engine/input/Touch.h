#pragma once

#include "engine/base/PointF.h"

namespace engine {

// One finger (or the mouse's left button) from press to release, in design
// coordinates. Synthetic touches are gestures made up from keys and pad
// buttons: listeners that press buttons or drag controls ignore them, so a
// key can swipe but never press anything by accident.
class Touch {
 public:
  Touch(int id, const PointF& location, bool synthetic)
      : id_(id),
        location_(location),
        previous_(location),
        start_(location),
        synthetic_(synthetic) {}

  int getId() const { return id_; }
  const PointF& getLocation() const { return location_; }
  const PointF& getPreviousLocation() const { return previous_; }
  const PointF& getStartLocation() const { return start_; }
  PointF getDelta() const { return location_ - previous_; }
  bool isSynthetic() const { return synthetic_; }

  void moveTo(const PointF& location) {
    previous_ = location_;
    location_ = location;
  }

 private:
  int id_;
  PointF location_;
  PointF previous_;
  PointF start_;
  bool synthetic_;
};

}  // namespace engine
