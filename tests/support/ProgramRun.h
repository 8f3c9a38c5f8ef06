#pragma once

#include <string>

// How a run of the game's program ended and what it printed.
struct Outcome {
  int status = -1;
  std::string output;
};

// Runs the program with `arguments` (shell words), after `environment`
// (assignments such as "HOME=/tmp"), and collects what it prints on both
// streams.
Outcome runProgram(const std::string& arguments, const std::string& environment = "");
