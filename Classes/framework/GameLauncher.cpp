/*
 * Turns the launch options into a running game or a printed save, and returns the exit code. A
 * normal run checks the folders, gives them to the director's file utilities, runs the app on the
 * desktop platform, and then tears the singletons down in a set order. Printing a save skips all
 * of that and only reads the store.
 */
#include "framework/GameLauncher.h"

#include <cstdio>

#include "data/DataModel.h"
#include "data/JsonField.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/core/DesktopPlatform.h"
#include "engine/core/Director.h"
#include "framework/GameApp.h"
#include "model/MainModel.h"

GameLauncher::GameLauncher(LaunchOptions options) : options_(std::move(options)) {}

// The resources folder must already exist, while the save folder is created on demand. Both paths
// are kept in members for run to use.
bool GameLauncher::prepareFolders() {
  resourcesDir_ = options_.resourcesDir.empty()
                      ? engine::FileUtils::executableDirectory() + "/Resources"
                      : options_.resourcesDir;
  if (!engine::FileUtils::isDirectory(resourcesDir_)) {
    std::fprintf(stderr,
                 "kova-running: the resources folder \"%s\" does not exist.\n"
                 "Build the game first, or point to the folder with --resources DIR.\n",
                 resourcesDir_.c_str());
    return false;
  }
  saveDir_ = saveDirectory();
  if (!engine::FileUtils::createDirectories(saveDir_)) {
    std::fprintf(stderr,
                 "kova-running: cannot create the save folder \"%s\".\n"
                 "Choose another one with --save-dir DIR.\n",
                 saveDir_.c_str());
    return false;
  }
  return true;
}

// Shared by prepareFolders and printSave, so both look in the same place for the same options.
std::string GameLauncher::saveDirectory() const {
  return options_.saveDir.empty() ? engine::FileUtils::defaultDataDirectory("kova-running")
                                  : options_.saveDir;
}

// The document goes to standard output and the complaints to standard error, so the output can be
// piped. A missing save and an unreadable one differ in message but share one exit code.
int GameLauncher::printSave() const {
  const std::string directory = saveDirectory();
  const engine::KeyValueStore store(directory);
  const std::string stored = store.getStringForKey(DataModel::kUserKey);
  Json::Value document;
  if (stored.empty()) {
    std::fprintf(stderr, "kova-running: there is no saved game in \"%s\".\n", directory.c_str());
    return kExitNoSave;
  }
  if (!DataModel::parseUserDocument(stored, document)) {
    std::fprintf(stderr, "kova-running: the saved game in \"%s\" cannot be read.\n",
                 directory.c_str());
    return kExitNoSave;
  }
  std::printf("%s\n", JsonField::writeIndented(document).c_str());
  return 0;
}

int GameLauncher::run() {
  if (options_.printSave) {
    return printSave();
  }
  if (!prepareFolders()) {
    return kExitBadSetup;
  }
  engine::Director* director = engine::Director::getInstance();
  // Both paths are set before the platform runs, because the launch loads content and the save
  // through the same director.
  director->getFileUtils().setResourceRoot(resourcesDir_);
  director->getFileUtils().setWritablePath(saveDir_);

  engine::DesktopConfig config;
  config.headless = options_.headless;
  config.screenSize = engine::SizeF(static_cast<float>(options_.windowWidth),
                                    static_cast<float>(options_.windowHeight));
  config.maxFrames = options_.frames;
  config.screenshotPath = options_.screenshotPath;
  GameAppSettings settings;
  settings.traceEvents = options_.traceEvents;
  int status = 0;
  {
    // The block sets the order of teardown: the director goes while the app and platform still
    // exist, then the platform, then the app with its reference to the controller, and the model
    // singleton last.
    GameApp app(settings);
    engine::DesktopPlatform platform(config);
    status = platform.run(app);
    engine::Director::destroyInstance();
  }
  MainModel::destroyInstance();
  return status;
}
