/*
 * Appends names to one growing list in call order, each call returning the builder for chaining.
 */
#include "scene/SheetListBuilder.h"

#include <cstdio>

SheetListBuilder& SheetListBuilder::framed(int from, int to, int digits) {
  return run(kFramedFolder, from, to, digits);
}

SheetListBuilder& SheetListBuilder::animated(int from, int to) {
  return run(kAnimationFolder, from, to, 0);
}

SheetListBuilder& SheetListBuilder::animated(const char* name) {
  list_.push_back(std::string(kAnimationFolder) + name);
  return *this;
}

SheetListBuilder& SheetListBuilder::run(const char* folder, int from, int to, int digits) {
  // Both ends are included, and a range with `from` above `to` adds nothing.
  for (int n = from; n <= to; ++n) {
    char number[16];
    // The width comes from `digits`: 2 turns 8 into "08", and 0 leaves it as "8". A number wider
    // than the width is not cut.
    std::snprintf(number, sizeof number, "%0*d", digits, n);
    list_.push_back(folder + std::string(number));
  }
  return *this;
}
