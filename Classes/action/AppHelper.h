#pragma once

#include <string>

// Formatting shared by every scene.
class AppHelper {
 public:
  // Decimal with a dot between groups of three digits: 1234567 is "1.234.567".
  static std::string ConvertNumberToString(int value);
};
