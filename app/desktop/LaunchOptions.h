#pragma once

#include <cstdint>
#include <string>

#include "desktop/ServiceMode.h"
#include "engine/base/Log.h"

// What the command line asked for.
struct LaunchOptions {
  bool help = false;
  bool headless = false;
  // Screen size in pixels.
  int windowWidth = 1366;
  int windowHeight = 768;
  // --window was given: it wins over the size the window last had.
  bool windowGiven = false;
  // Quit after this many frames; 0 runs until the window closes.
  uint64_t frames = 0;
  // Empty: the Resources folder beside the program.
  std::string resourcesDir;
  // Empty: the player's data directory.
  std::string saveDir;
  bool traceEvents = false;
  // Print every command the music and effect players get.
  bool traceAudio = false;
  // No audio device is opened: the game plays silent.
  bool mute = false;
  // The most detailed log lines printed; a run's progress lines are debug.
  engine::LogLevel logLevel = engine::LogLevel::Info;
  // Empty: no screenshot; otherwise the PNG file the last frame goes to.
  std::string screenshotPath;
  // Print the saved player document and quit instead of playing.
  bool printSave = false;
  // Play this many runs headless with the pilot and print their outcome
  // instead of playing; 0 plays normally.
  uint64_t simulateRuns = 0;
  // The random seed (--seed): of a simulation, which defaults to 1, and of
  // every random draw of a played game, which without it seeds from the
  // clock.
  uint64_t seed = 1;
  bool seedGiven = false;
  // A loading target to start at instead of the splash (--scene); 0 for
  // the splash.
  int startTarget = 0;
  // An input script to play (--input); empty for none.
  std::string inputPath;
  // Where the player's input is written as a script (--record); empty for
  // nowhere.
  std::string recordPath;
  // The pilot's reaction time in a simulation or autoplay, in milliseconds.
  uint64_t reactionMs = 250;
  // The pilot plays the game on screen (--autoplay).
  bool autoplay = false;
  // One line of frame and memory figures at quit (--stats).
  bool stats = false;
  // How the desktop's ad network and game service behave.
  ServiceMode services = ServiceMode::Available;
};
