#pragma once

#include <string>
#include <vector>

#include "desktop/LaunchOptions.h"

// Reads the program's options from one table that also writes --help. Every
// value is checked; anything unknown or malformed, and an option that would
// do nothing beside the others, is refused with a message that names it.
class CommandLine {
 public:
  // False with `error` set when the arguments are not valid.
  static bool parse(const std::vector<std::string>& arguments, LaunchOptions& options,
                    std::string& error);
  static std::string usage();
};
