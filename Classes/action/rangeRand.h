#pragma once

// A uniform float in [lo, hi) from the C library's 48-bit generator.
float rangeRand(float lo, float hi);

// The same for a given draw of lrand48 (0 to 2^31 - 1), so that the edges
// can be checked.
float rangeRandFromDraw(long draw, float lo, float hi);
