#include <cstdlib>
#include <string>

#include "desktop/GameLauncher.h"
#include "web/WebSave.h"

// The page passes the options of its address as the command line; the
// resources are the packages it downloaded and the save lives in IndexedDB.
int main(int argc, char** argv) {
  LaunchOptions options;
  int status = 0;
  if (!GameLauncher::readCommandLine(argc, argv, options, status)) {
    return status;
  }
  // The page's canvas is the display; there is no X or Wayland to look for.
  setenv("SDL_VIDEODRIVER", "emscripten", 0);
  if (options.resourcesDir.empty()) {
    options.resourcesDir = "/Resources";
  }
  if (options.saveDir.empty()) {
    options.saveDir = WebSave::kFolder;
  }
  WebSave::open(options.saveDir);
  // The player's settings (volumes, fullscreen) are kept beside the save,
  // the one folder the browser keeps.
  const std::string config = options.saveDir + "/config";
  setenv("XDG_CONFIG_HOME", config.c_str(), 0);
  status = GameLauncher(options).run();
  WebSave::persist();
  // main went to sleep while the save folder was read in, so its return
  // no longer reaches the page; the exit has to be said.
  std::exit(status);
}
