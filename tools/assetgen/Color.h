#pragma once

#include <cstdint>

namespace assetgen {

// A straight (not premultiplied) colour with channels in 0..1, the unit every painter works in.
struct Color {
  double r = 0, g = 0, b = 0, a = 1;

  static Color hex(uint32_t rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
  }
  Color mix(const Color& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
  }
  Color lighter(double t) const { return mix({1, 1, 1, a}, t); }
  Color darker(double t) const { return mix({0, 0, 0, a}, t); }
  Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

}  // namespace assetgen
