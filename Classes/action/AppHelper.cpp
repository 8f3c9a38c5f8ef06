#include "action/AppHelper.h"

#include <locale>
#include <sstream>

#include "action/dot_numpunct.h"

std::string AppHelper::ConvertNumberToString(int value) {
  std::ostringstream stream;
  // The locale owns the facet and deletes it with the last copy.
  stream.imbue(std::locale(std::locale(), new dot_numpunct()));
  stream << std::fixed << value;
  return stream.str();
}
