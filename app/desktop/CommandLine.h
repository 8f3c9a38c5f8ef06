#pragma once

#include <string>
#include <vector>

#include "desktop/LaunchOptions.h"

// Reads the program's options. Every value is checked; anything unknown or
// malformed is refused with a message that names it.
class CommandLine {
 public:
  // False with `error` set when the arguments are not valid.
  static bool parse(const std::vector<std::string>& arguments, LaunchOptions& options,
                    std::string& error);
  static std::string usage();
};
