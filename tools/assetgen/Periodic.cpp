/*
 * Solves for the whole steps k that keep x + k * period within reach of the picture; without a
 * positive period it draws once.
 */
#include "Periodic.h"

#include <cmath>

namespace assetgen {

void drawRepeated(double x, double reach, double period, double width,
                  const std::function<void(double)>& draw) {
  if (period <= 0)
    return draw(x);
  double first = std::ceil((-reach - x) / period);
  double last = std::floor((width + reach - x) / period);
  for (double k = first; k <= last; ++k)
    draw(x + k * period);
}

}  // namespace assetgen
