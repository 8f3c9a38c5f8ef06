#pragma once

#include <vector>

#include "engine/base/ColorRGBA.h"
#include "engine/base/PointF.h"
#include "engine/base/RectF.h"
#include "engine/base/RefCounted.h"
#include "engine/base/SizeF.h"

// The beast's forms.
namespace PlayerType {
enum : int { Wings = 1, Power = 2, Tiny = 3 };
}

// The beast the player steers: its form, size, collision boxes (owned) and
// the place the current form rests at. Position is the lower-left corner.
class Player : public engine::RefCounted {
 public:
  // The wings form flies below the top of the `visibleHeight` the screen
  // shows, in design units.
  static Player* create(int type, float visibleHeight);

  virtual int getTag() const;
  virtual void setTag(int tag);
  virtual int getType() const;
  virtual engine::PointF getPosition() const;
  virtual void setPosition(engine::PointF position);
  virtual engine::SizeF getSize() const;
  virtual void setSize(engine::SizeF size);
  virtual engine::ColorRGBA getColor() const;
  virtual void setColor(engine::ColorRGBA color);
  // Half the width plus the extra reach, the distance souls are taken from.
  virtual float getRadius() const;
  // The extra reach only (the magnet's).
  virtual void setRadius(float radius);
  virtual bool getAllowImpactWithImpediment() const;
  virtual void setAllowImpactWithImpediment(bool allow);
  virtual bool getAllowImpactWithMap() const;
  virtual void setAllowImpactWithMap(bool allow);
  virtual int getRectSize() const;
  // Grows the box array with empty boxes or cuts it short.
  virtual void setRectSize(int rectSize);
  virtual const engine::RectF* getRects() const;
  virtual void setRects(std::vector<engine::RectF> rects);
  virtual engine::RectF getBoundingBox() const;
  virtual engine::PointF getCenterPosition() const;
  // The centre in the player's own frame.
  virtual engine::PointF getCenterPoint() const;
  virtual engine::PointF getDefaultPosition() const;
  virtual bool setUp(int type, float visibleHeight);

  // Takes the form's size and boxes, keeps x and snaps y to the form's rest.
  void changeType(int type);

 private:
  // The form's table row, resting at `x`; other types only change the type.
  void applyForm(int type, float x);

  int tag_ = -1;
  int type_ = -1;
  engine::PointF position_;
  engine::SizeF size_;
  engine::ColorRGBA color_;
  float radius_ = 0.0f;
  bool allowImpactWithImpediment_ = true;
  bool allowImpactWithMap_ = true;
  std::vector<engine::RectF> rects_;
  engine::PointF defaultPosition_;
  float visibleHeight_ = 0.0f;
};
