#pragma once

#include <locale>
#include <string>

// Numeric punctuation that groups digits in threes with a dot: 1.234.567.
class dot_numpunct : public std::numpunct<char> {
 protected:
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};
