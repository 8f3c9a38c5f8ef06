#include "action/AppHelper.h"

#include <locale>
#include <sstream>

#include "action/dot_numpunct.h"

std::string AppHelper::ConvertNumberToString(int value) {
  // Made once: a locale costs thousands of instructions to build, and
  // counters that roll up call this every frame. It owns the facet.
  static const std::locale kDotted(std::locale(), new dot_numpunct());
  std::ostringstream stream;
  stream.imbue(kDotted);
  stream << std::fixed << value;
  return stream.str();
}
