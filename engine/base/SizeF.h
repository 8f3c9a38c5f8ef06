/*
 * A width and height pair, zero by default; scaling returns a new size, and equality is exact,
 * without tolerance.
 */
#pragma once

namespace engine {

struct SizeF {
  float width = 0.0f;
  float height = 0.0f;

  SizeF() = default;
  SizeF(float w, float h) : width(w), height(h) {}

  SizeF operator*(float s) const { return {width * s, height * s}; }
  bool operator==(const SizeF& o) const { return width == o.width && height == o.height; }
  bool operator!=(const SizeF& o) const { return !(*this == o); }
};

}  // namespace engine
