#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "desktop/CommandLine.h"
#include "desktop/GameLauncher.h"
#include "web/WebSave.h"

// The page passes the options of its address as the command line; the
// resources are the packages it downloaded and the save lives in IndexedDB.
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
  if (options.resourcesDir.empty()) {
    options.resourcesDir = "/Resources";
  }
  if (options.saveDir.empty()) {
    options.saveDir = WebSave::kFolder;
  }
  WebSave::open(options.saveDir);
  const int status = GameLauncher(options).run();
  WebSave::persist();
  // main went to sleep while the save folder was read in, so its return
  // no longer reaches the page; the exit has to be said.
  std::exit(status);
}
