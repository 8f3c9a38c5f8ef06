/*
 * Pins down how an int becomes text with dots between groups of three digits, at both ends of the
 * int range too.
 */
#include <gtest/gtest.h>

#include <climits>
#include <locale>

#include "action/AppHelper.h"

TEST(AppHelperTest, NumbersAreGroupedByDotsInThrees) {
  const struct {
    int value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1.000"},
      {10000, "10.000"},
      {1234567, "1.234.567"},
      {-1234, "-1.234"},
      {INT_MAX, "2.147.483.647"},
      {INT_MIN, "-2.147.483.648"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AppHelper::ConvertNumberToString(c.value), c.text);
  }
}

TEST(AppHelperTest, TheGlobalLocaleIsLeftAlone) {
  // A default-constructed std::locale copies the global one, so this keeps the state before the
  // call.
  const std::locale before;
  AppHelper::ConvertNumberToString(1000);
  EXPECT_EQ(std::locale().name(), before.name());
}
