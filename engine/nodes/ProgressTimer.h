#pragma once

#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

namespace engine {

// Shows part of a sprite as a filling bar. The shown part grows from the
// midpoint (0 to 1 across the sprite) along the axes whose change rate is 1
// and stays whole along those whose rate is 0; at 0 % nothing shows.
class ProgressTimer : public Node {
 public:
  enum class Type { Bar };

  // Null for a null sprite.
  static ProgressTimer* create(Sprite* sprite) { return createWithSetUp<ProgressTimer>(sprite); }
  bool setUp(Sprite* sprite);

  Sprite* getSprite() const { return sprite_.get(); }
  Type getType() const { return type_; }
  void setType(Type type) { type_ = type; }
  const PointF& getMidpoint() const { return midpoint_; }
  void setMidpoint(const PointF& midpoint);
  const PointF& getBarChangeRate() const { return changeRate_; }
  void setBarChangeRate(const PointF& rate);
  float getPercentage() const { return percentage_; }
  // Clamped to 0 to 100.
  void setPercentage(float percentage);

  void draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
            const ColorRGBA& color) override;

 private:
  // The shown part, 0 to 1 across the content, y up.
  RectF shownPart() const;

  RefPtr<Sprite> sprite_;
  Type type_ = Type::Bar;
  PointF midpoint_ = PointF(0.5f, 0.5f);
  PointF changeRate_ = PointF(1.0f, 1.0f);
  float percentage_ = 0.0f;
};

}  // namespace engine
