#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "desktop/LaunchOptions.h"
#include "desktop/SaveFolderLock.h"
#include "desktop/TemporaryFolder.h"

class ScaledEffectPlayer;
class ScaledMusicPlayer;

// Starts the game as the options say on the desktop: finds the resources and
// the save directory, runs the application and returns the exit status.
class GameLauncher {
 public:
  static constexpr int kExitBadSetup = 2;
  static constexpr int kExitNoSave = 1;
  // --simulate played, but the progress could not be stored.
  static constexpr int kExitSaveFailed = 3;

  // Reads the program's arguments; false when the program should end
  // there with `status`: a bad command line (said on stderr) or --help.
  static bool readCommandLine(int argc, char** argv, LaunchOptions& options, int& status);

  explicit GameLauncher(LaunchOptions options);
  int run();

 private:
  // False (with a message on stderr) when a folder the game needs is missing.
  bool prepareFolders();
  std::string saveDirectory() const;
  // False (said on stderr) when `path` is there but is no folder.
  static bool checkFolder(const std::string& path, const char* option);
  // False (said on stderr) when the --screenshot file cannot be written.
  bool checkScreenshotPath() const;
  // A simulation plays on a fresh save unless --save-dir names one, so it
  // never spends or credits the player's own progress.
  bool prepareSimulationSave();
  // Prints the stored player document, unscrambled; kExitNoSave when there
  // is none or it cannot be read.
  int printSave() const;
  // The one way in and out of the engine for every mode that runs the game:
  // points the engine at the folders, installs the desktop bridge, runs
  // `body` and tears everything down again; returns what `body` returned.
  int launch(const std::function<int()>& body);
  // Plays in the window (or headless) until it closes or the frames run out.
  int play();
  // Plays the runs of --simulate headless and prints their outcome.
  int simulate();
  int playSimulatedRuns();
  // The SDL_mixer players, or silent ones with --mute or no audio device;
  // with --trace-audio each command they get is printed too. Returns the
  // stages that scale them by the player's volumes.
  std::pair<ScaledMusicPlayer*, ScaledEffectPlayer*> openAudio() const;

  LaunchOptions options_;
  std::string resourcesDir_;
  std::string saveDir_;
  std::unique_ptr<TemporaryFolder> simulationSave_;
  // Held from before the save is first read until the program ends.
  std::unique_ptr<SaveFolderLock> folderLock_;
};
