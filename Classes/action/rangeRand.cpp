#include "action/rangeRand.h"

#include <cmath>
#include <cstdlib>

namespace {

// 2^-31 as a float.
constexpr float kDrawScale = 4.656613e-10f;

}  // namespace

float rangeRandFromDraw(long draw, float lo, float hi) {
  const float value = static_cast<float>(draw) * kDrawScale * (hi - lo) + lo;
  // The largest draws round up to 2^31 as floats, which would give hi
  // itself; the range is open at hi.
  if (hi > lo && value >= hi) {
    return std::nextafter(hi, lo);
  }
  return value;
}

float rangeRand(float lo, float hi) {
  return rangeRandFromDraw(lrand48(), lo, hi);
}
