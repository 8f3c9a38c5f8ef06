/*
 * Holds a colour as four 8-bit channels; the default is opaque white, and a colour built without
 * an alpha is opaque.
 */
#pragma once

#include <cstdint>

namespace engine {

struct ColorRGBA {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  ColorRGBA() = default;
  ColorRGBA(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
      : r(red), g(green), b(blue), a(alpha) {}

  // Alpha counts too: colours that differ only in opacity are unequal.
  bool operator==(const ColorRGBA& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  bool operator!=(const ColorRGBA& o) const { return !(*this == o); }

  static ColorRGBA white() { return {255, 255, 255, 255}; }
  static ColorRGBA black() { return {0, 0, 0, 255}; }
};

}  // namespace engine
