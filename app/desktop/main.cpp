/*
 * Passes the parsed command line to GameLauncher and returns its status.
 */
#include "desktop/GameLauncher.h"

int main(int argc, char** argv) {
  LaunchOptions options;
  int status = 0;
  if (!GameLauncher::readCommandLine(argc, argv, options, status)) {
    return status;
  }
  return GameLauncher(options).run();
}
