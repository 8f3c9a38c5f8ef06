/*
 * Turns the arguments into launch options and returns the launcher's result as the exit code; bad
 * arguments and a help request end before a launcher is built.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "desktop/CommandLine.h"
#include "desktop/GameLauncher.h"

int main(int argc, char** argv) {
  LaunchOptions options;
  std::string error;
  if (!CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::fprintf(stderr, "kova-running: %s\n%s", error.c_str(), CommandLine::usage().c_str());
    return GameLauncher::kExitBadSetup;
  }
  if (options.help) {
    std::printf("%s", CommandLine::usage().c_str());
    return 0;
  }
  return GameLauncher(options).run();
}
