/*
 * Runs the program through a shell and gathers its output and exit status.
 */
#include "support/ProgramRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

Outcome runProgram(const std::string& arguments, const std::string& environment) {
  const std::string command =
      environment + " '" + std::string(KOVA_PROGRAM) + "' " + arguments + " 2>&1";
  Outcome outcome;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    // The outcome keeps its status of -1 and empty output.
    return outcome;
  }
  std::array<char, 4096> buffer{};
  size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    outcome.output.append(buffer.data(), n);
  }
  // Output is read to its end first, so the program cannot block on a full pipe.
  const int raw = ::pclose(pipe);
  outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return outcome;
}
