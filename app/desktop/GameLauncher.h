#pragma once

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
  ~GameLauncher();
  GameLauncher(const GameLauncher&) = delete;
  GameLauncher& operator=(const GameLauncher&) = delete;

  // The whole launch: start, every frame, finish.
  int run();
  // The launch in steps, for a host that asks for each frame itself (a
  // browser's animation frames). False when the launch is over at once,
  // with `status`: a bad set-up, a mode that plays no frames, a window that
  // did not open. Otherwise step until it returns false, then finish, which
  // tears the game down and gives the exit status.
  bool start(int& status);
  bool step();
  int finish();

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
  // What a played game holds from its start to its finish.
  struct Session;

  // The one way in and out of the engine for every mode that runs the game:
  // points the engine at the folders and installs the desktop bridge; the
  // close tears everything down again.
  void openEngine();
  void closeEngine();
  // Opens the window (or none, headless) for the frames to come; false
  // when the game ended there with `status`.
  bool startPlay(int& status);
  // The session of startPlay, before the engine opens; false (said on
  // stderr) when the input script cannot be read.
  bool makeSession();
  // Hands the session the engine's players, settings and helpers.
  void prepareSession();
  // Tears the played game down; returns `status`.
  int endPlay(int status);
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
  std::unique_ptr<Session> session_;
};
