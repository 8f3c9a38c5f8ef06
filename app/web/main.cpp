#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "desktop/GameLauncher.h"
#include "web/WebSave.h"

namespace {

// The game between its start and its last frame. The browser calls the
// frames after main has returned, so the game lives on the heap.
GameLauncher* game = nullptr;

void end(int status) {
  delete game;
  game = nullptr;
  WebSave::persist();
  // The page hears the status through the runtime's exit, which the frame
  // loop would otherwise keep from coming.
  emscripten_force_exit(status);
}

// One game frame for each of the browser's animation frames: a hidden page
// gets none, so a game in a background tab costs nothing.
void playFrame() {
  if (game->step()) {
    return;
  }
  emscripten_cancel_main_loop();
  end(game->finish());
}

}  // namespace

// The page passes the options of its address as the command line; the
// resources are the packages it downloaded and the save lives in IndexedDB,
// read in before main starts.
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
  WebSave::isKept(options.saveDir);
  // The player's settings (volumes, fullscreen) are kept beside the save,
  // the one folder the browser keeps.
  const std::string config = options.saveDir + "/config";
  setenv("XDG_CONFIG_HOME", config.c_str(), 0);
  game = new GameLauncher(options);
  if (!game->start(status)) {
    end(status);
  }
  emscripten_set_main_loop(playFrame, 0, 0);
  if (options.headless) {
    // Frames of simulated time need no screen to wait for.
    emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
  }
  return 0;
}
