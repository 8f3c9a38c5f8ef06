#pragma once

#include <cstdint>
#include <string>

// What the command line asked for.
struct LaunchOptions {
  bool help = false;
  bool headless = false;
  // Screen size in pixels.
  int windowWidth = 1366;
  int windowHeight = 768;
  // Quit after this many frames; 0 runs until the window closes.
  uint64_t frames = 0;
  // Empty: the Resources folder beside the program.
  std::string resourcesDir;
  // Empty: the player's data directory.
  std::string saveDir;
  bool traceEvents = false;
  // Empty: no screenshot; otherwise the PNG file the last frame goes to.
  std::string screenshotPath;
  // Print the saved player document and quit instead of playing.
  bool printSave = false;
};
