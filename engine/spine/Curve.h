#pragma once

namespace engine::spine {

// How a keyed value travels from one key to the next: straight, held until
// the next key, or along a cubic Bezier whose ends are fixed at (0, 0) and
// (1, 1) and whose control points are fractions of the time (x) and of the
// change in value (y) between the keys.
class Curve {
 public:
  enum class Type { Linear, Stepped, Bezier };

  static Curve linear() { return Curve(Type::Linear, 0.0f, 0.0f, 1.0f, 1.0f); }
  static Curve stepped() { return Curve(Type::Stepped, 0.0f, 0.0f, 1.0f, 1.0f); }
  // The control points' x are kept within 0 to 1, so the curve moves
  // forward in time and every time has exactly one value.
  static Curve bezier(float cx1, float cy1, float cx2, float cy2);

  Type getType() const { return type_; }
  // The fraction of the change reached at `percent` (0 to 1) of the time
  // between the keys.
  float apply(float percent) const;

 private:
  Curve(Type type, float cx1, float cy1, float cx2, float cy2)
      : type_(type), cx1_(cx1), cy1_(cy1), cx2_(cx2), cy2_(cy2) {}

  Type type_;
  float cx1_;
  float cy1_;
  float cx2_;
  float cy2_;
};

}  // namespace engine::spine
