/*
 * Carries out one launch: it prints the saved game, simulates runs, or plays a session frame by
 * frame. The first two are over once starting returns, so stepping and finishing belong only to a
 * start that returned true. Folders are checked before the engine opens, because the engine is
 * given their paths. Simulation and play share the opening and closing of the engine; play adds a
 * session, whose platform and app must outlive the director.
 */
#include "desktop/GameLauncher.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <vector>

#include "app/GameApp.h"
#include "app/MainHandler.h"
#include "app/SaveNotice.h"
#include "data/DataModel.h"
#include "desktop/Autoplayer.h"
#include "desktop/CommandLine.h"
#include "desktop/DesktopJavaBridge.h"
#include "desktop/DesktopSettings.h"
#include "desktop/FrameStats.h"
#include "desktop/RunSimulator.h"
#include "desktop/ScaledEffectPlayer.h"
#include "desktop/ScaledMusicPlayer.h"
#include "desktop/SettingsFile.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/JsonField.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/audio/NullEffectPlayer.h"
#include "engine/audio/NullMusicPlayer.h"
#include "engine/audio/TracingEffectPlayer.h"
#include "engine/audio/TracingMusicPlayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/desktop/InputScript.h"
#include "engine/desktop/SdlEffectPlayer.h"
#include "engine/desktop/SdlMixer.h"
#include "engine/desktop/SdlMusicPlayer.h"
#include "model/MainModel.h"

namespace {

#ifdef __EMSCRIPTEN__
// The browser build runs on one thread: pictures are decoded on the main
// thread, at the start of the frame after the one that asked for them.
constexpr bool kLoaderThread = false;
#else
// Only headless runs need deterministic delivery switched on here; see prepareSession.
constexpr bool kLoaderThread = true;
#endif

#ifdef __EMSCRIPTEN__
// The page calls a frame at each of the browser's animation frames; a
// frame that waited would hold the browser up.
constexpr bool kHostPacesFrames = true;
#else
constexpr bool kHostPacesFrames = false;
#endif

// Says why there is no document to print; the status of --print-save then.
int refuseSave(bool unreadable, const std::string& directory) {
  // Both cases end in the same exit status; only the message tells them apart.
  if (unreadable) {
    std::fprintf(stderr, "kova-running: the saved game in \"%s\" cannot be read.\n",
                 directory.c_str());
  } else {
    std::fprintf(stderr, "kova-running: there is no saved game in \"%s\".\n", directory.c_str());
  }
  return GameLauncher::kExitNoSave;
}

}  // namespace

// False means the program should end with `status`, which is 0 after a request for help and an
// error status after a bad command line. On true, `status` is left untouched.
bool GameLauncher::readCommandLine(int argc, char** argv, LaunchOptions& options, int& status) {
  std::string error;
  // The first argument is the program's own name, so parsing starts after it.
  if (!CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::fprintf(stderr, "kova-running: %s\n%s", error.c_str(), CommandLine::usage().c_str());
    status = kExitBadSetup;
    return false;
  }
  if (options.help) {
    std::printf("%s", CommandLine::usage().c_str());
    status = 0;
    return false;
  }
  return true;
}

// What one played session owns, from makeSession until endPlay resets it. Members go in reverse
// order of declaration, so the platform is destroyed before the app.
struct GameLauncher::Session {
  Session(const GameAppSettings& settings, const engine::DesktopConfig& config,
          std::unique_ptr<DesktopSettings> device)
      : app(settings), platform(config), deviceSettings(std::move(device)) {}

  // Both outlive the director: the platform lets go of the window's
  // renderer and closes SDL only after the engine is gone.
  GameApp app;
  engine::DesktopPlatform platform;
  // Until the engine opens and takes it.
  std::unique_ptr<DesktopSettings> deviceSettings;
  // Stays usable after prepareSession has moved the ownership to DeviceSettings; valid until
  // endPlay clears that instance.
  DesktopSettings* desktopSettings = nullptr;
  FrameStats stats;
  engine::RefPtr<Autoplayer> autoplayer;
};

GameLauncher::GameLauncher(LaunchOptions options) : options_(std::move(options)) {}

GameLauncher::~GameLauncher() = default;

// Stops at the first problem, after saying what it is. The checks that only look come first, so a
// wrong resources folder fails before a save folder is created or locked.
bool GameLauncher::prepareFolders() {
  resourcesDir_ = options_.resourcesDir.empty()
                      ? engine::FileUtils::executableDirectory() + "/Resources"
                      : options_.resourcesDir;
  // A path that does not exist passes this check, which is why the next one is still needed.
  if (!checkFolder(resourcesDir_, "--resources")) {
    return false;
  }
  if (!engine::FileUtils::isDirectory(resourcesDir_)) {
    std::fprintf(stderr,
                 "kova-running: the resources folder \"%s\" does not exist.\n"
                 "Build the game first, or point to the folder with --resources DIR.\n",
                 resourcesDir_.c_str());
    return false;
  }
  // The content file serves as the mark of the right folder: an existing folder without it is
  // refused here, not when the game first loads something.
  const std::string content = resourcesDir_ + "/" + DataModel::kContentFile;
  if (!engine::FileUtils::isRegularFile(content)) {
    std::fprintf(stderr,
                 "kova-running: no %s in \"%s\"; it is not the game's Resources folder.\n"
                 "Point to the folder the build made with --resources DIR.\n",
                 DataModel::kContentFile, resourcesDir_.c_str());
    return false;
  }
  if (!checkScreenshotPath()) {
    return false;
  }
  // A simulation without a named save gets a folder of its own and returns here, so the player's
  // save is neither opened nor locked. With --save-dir it takes the same path as a played game.
  if (options_.simulateRuns > 0 && options_.saveDir.empty()) {
    return prepareSimulationSave();
  }
  saveDir_ = saveDirectory();
  if (!checkFolder(saveDir_, "--save-dir")) {
    return false;
  }
  if (!engine::FileUtils::createDirectories(saveDir_)) {
    std::fprintf(stderr,
                 "kova-running: cannot create the save folder \"%s\".\n"
                 "Choose another one with --save-dir DIR.\n",
                 saveDir_.c_str());
    return false;
  }
  // Refused rather than played unsaved: a player would lose the whole
  // session's progress to a line on the screen they might not read.
  folderLock_ = std::make_unique<SaveFolderLock>(saveDir_);
  // The lock is kept in a member, so it lasts beyond this method and covers the whole launch.
  if (folderLock_->isInUse()) {
    std::fprintf(stderr,
                 "kova-running: the save folder \"%s\" is in use by another game of "
                 "Kova-running.\n"
                 "Close that game first, or play on another save with --save-dir DIR.\n",
                 saveDir_.c_str());
    return false;
  }
  return true;
}

// True for a folder and also for a path where nothing exists; only something else in its place,
// such as a plain file, is refused. What a missing folder means is left to the caller: an error
// for the resources, a folder to create for the save.
bool GameLauncher::checkFolder(const std::string& path, const char* option) {
  if (engine::FileUtils::isDirectory(path) || !engine::FileUtils::exists(path)) {
    return true;
  }
  std::fprintf(stderr, "kova-running: \"%s\" is not a folder.\nName a folder with %s DIR.\n",
               path.c_str(), option);
  return false;
}

bool GameLauncher::checkScreenshotPath() const {
  const std::string& path = options_.screenshotPath;
  if (path.empty()) {
    return true;
  }
  // Found out now, not after every frame has been played.
  const bool existed = engine::FileUtils::exists(path);
  // Opened without O_TRUNC, so a picture already there keeps its content if the launch ends before
  // a new one is written.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    std::fprintf(stderr, "kova-running: cannot write the screenshot \"%s\": %s.\n", path.c_str(),
                 std::strerror(errno));
    return false;
  }
  ::close(fd);
  // Removes only what the probe itself created; otherwise a launch that fails later would leave an
  // empty file behind.
  if (!existed) {
    ::unlink(path.c_str());
  }
  return true;
}

bool GameLauncher::prepareSimulationSave() {
  // The member keeps the folder object alive past this method, for as long as the runs need the
  // save.
  simulationSave_ = std::make_unique<TemporaryFolder>("kova-simulate");
  saveDir_ = simulationSave_->getPath();
  // An empty path is how a folder that could not be made shows.
  if (saveDir_.empty()) {
    std::fprintf(stderr,
                 "kova-running: cannot create a save folder for the simulation.\n"
                 "Choose one with --save-dir DIR.\n");
    return false;
  }
  std::fprintf(stderr,
               "kova-running: simulating on a fresh save in \"%s\", removed afterwards "
               "(--save-dir DIR plays on that save instead).\n",
               saveDir_.c_str());
  return true;
}

// Shared by prepareFolders and printSave, so that both mean the same folder for the same options.
std::string GameLauncher::saveDirectory() const {
  return options_.saveDir.empty() ? engine::FileUtils::defaultDataDirectory("kova-running")
                                  : options_.saveDir;
}

// Returns 0 once the document is on stdout, and otherwise the status of refuseSave, whose message
// goes to stderr, so redirected output holds nothing but the document.
int GameLauncher::printSave() const {
  const std::string directory = saveDirectory();
  // Read without opening the store: opening it sets an unreadable file
  // aside, and printing must leave the save folder as it is.
  std::map<std::string, std::string> values;
  std::map<std::string, std::string> others;
  const auto read = engine::KeyValueStore::readValues(
      directory + "/" + engine::KeyValueStore::kFileName, values, &others);
  // The user key turning up among `others` instead of `values` counts as unreadable too: something
  // is stored there, so saying that there is no saved game would mislead.
  if (read == engine::KeyValueStore::ReadResult::Unreadable ||
      read == engine::KeyValueStore::ReadResult::Unopenable || others.count(DataModel::kUserKey)) {
    return refuseSave(true, directory);
  }
  const auto stored = values.find(DataModel::kUserKey);
  // An empty text is treated like a missing key: no game has been saved.
  if (stored == values.end() || stored->second.empty()) {
    return refuseSave(false, directory);
  }
  Json::Value document;
  if (!DataModel::parseUserDocument(stored->second, document)) {
    return refuseSave(true, directory);
  }
  std::printf("%s\n", engine::JsonField::writeIndented(document).c_str());
  return 0;
}

int GameLauncher::run() {
  int status = 0;
  // No finish() here: a start that returns false has already closed whatever it opened.
  if (!start(status)) {
    return status;
  }
  while (step()) {
  }
  return finish();
}

bool GameLauncher::start(int& status) {
  engine::setLogLevel(options_.logLevel);
  // Comes before prepareFolders, which would create the save folder and take its lock. Printing
  // therefore changes no folder and does not stop at a lock another game holds.
  if (options_.printSave) {
    status = printSave();
    return false;
  }
  if (!prepareFolders()) {
    status = kExitBadSetup;
    return false;
  }
  // The simulation runs to its end inside this call, so false is returned even when it went well;
  // `status` tells the outcome.
  if (options_.simulateRuns > 0) {
    status = simulate();
    return false;
  }
  return startPlay(status);
}

bool GameLauncher::step() {
  // Needs the session that a successful start() made; false ends the loop in run().
  return session_->platform.step(session_->app);
}

int GameLauncher::finish() {
  // The platform finishes first and gives the status, which endPlay passes on after taking the
  // rest down.
  return endPlay(session_->platform.finish(session_->app));
}

// Needs the paths that prepareFolders settled. Everything opened here is undone by closeEngine,
// for play and simulation alike.
void GameLauncher::openEngine() {
  engine::Director* director = engine::Director::getInstance();
  director->getFileUtils().setResourceRoot(resourcesDir_);
  director->getFileUtils().setWritablePath(saveDir_);
  // Only a player at a window closes the ad card and answers the sign-in.
  const bool attended = !options_.headless && !options_.autoplay && options_.simulateRuns == 0;
  auto bridge = std::make_unique<DesktopJavaBridge>(options_.services, saveDir_, attended);
  bridge->setWriteObserver(SaveNotice::leaderboardSaved);
  // Back on the first screen asks over the game before the program ends.
  director->setQuitPrompt([desktop = bridge.get()] { desktop->askToQuit(); });
  director->setKeyboardPresent(true);
  // Moving the bridge does not move the object itself, so the pointer the quit prompt captured
  // stays good until closeEngine.
  JavaBridge::setInstance(std::move(bridge));
}

// The order matters. The pool is drained while the director still exists, for the objects released
// then may need it. The quit prompt goes before the bridge, because it holds a bare pointer to it.
// The model goes last, after the director and the scenes it holds.
void GameLauncher::closeEngine() {
  engine::AutoreleasePool::getInstance().drain();
  engine::Director::getInstance()->setQuitPrompt(nullptr);
  JavaBridge::setInstance(nullptr);
  engine::Director::destroyInstance();
  MainModel::destroyInstance();
}

bool GameLauncher::startPlay(int& status) {
  // A failure here comes before the engine is opened, so there is nothing to close.
  if (!makeSession()) {
    status = kExitBadSetup;
    return false;
  }
  openEngine();
  prepareSession();
  if (!session_->platform.start(session_->app, status)) {
    // The engine and the session are already up, so a failed platform start needs the same
    // teardown as a played game; its status comes back unchanged.
    status = endPlay(status);
    return false;
  }
  return true;
}

bool GameLauncher::makeSession() {
  engine::DesktopConfig config;
  // A script that cannot be loaded ends the launch before any session exists.
  if (!options_.inputPath.empty()) {
    auto script = std::make_shared<engine::InputScript>();
    std::string error;
    if (!engine::InputScript::load(options_.inputPath, *script, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return false;
    }
    config.script = script;
  }
  config.recordPath = options_.recordPath;
  // Without --seed the clock picks the seed, so two launches differ; with the same seed the
  // sequence of random numbers repeats.
  srand48(options_.seedGiven ? static_cast<long>(options_.seed)
                             : static_cast<long>(std::time(nullptr)));
  config.headless = options_.headless;
  config.hostPacesFrames = kHostPacesFrames;
  config.screenSize = engine::SizeF(static_cast<float>(options_.windowWidth),
                                    static_cast<float>(options_.windowHeight));
  // A window plays with the player's settings; headless runs play the same
  // whatever they are, so they neither read nor write them.
  auto deviceSettings = std::make_unique<DesktopSettings>(
      options_.headless ? nullptr : std::make_unique<SettingsFile>(SettingsFile::defaultFolder()));
  if (!options_.headless) {
    const DeviceSettingValues& stored = deviceSettings->getStored();
    // A size on the command line wins over the stored one, but fullscreen is taken from the file
    // either way. With 1280x720 stored, a launch given 800x600 opens at 800x600.
    if (!options_.windowGiven) {
      config.screenSize = engine::SizeF(static_cast<float>(stored.windowWidth),
                                        static_cast<float>(stored.windowHeight));
    }
    config.fullscreen = stored.fullscreen;
  }
  config.maxFrames = options_.frames;
  config.screenshotPath = options_.screenshotPath;
  GameAppSettings settings;
  settings.traceEvents = options_.traceEvents;
  settings.startTarget = options_.startTarget;
  session_ = std::make_unique<Session>(settings, config, std::move(deviceSettings));
  return true;
}

// Runs between openEngine and the platform's start: it needs the director, and the observer it
// sets must be in place before the window opens.
void GameLauncher::prepareSession() {
  Session& session = *session_;
  // The same options give the same frames: textures arrive at the frame
  // after the one that asked for them, whatever the loader thread does.
  engine::Director::getInstance()->getTextureCache().setDeterministicDelivery(options_.headless ||
                                                                              !kLoaderThread);
  const auto players = openAudio();
  // The bare pointer is taken before the next line moves the ownership away and leaves
  // deviceSettings null.
  session.desktopSettings = session.deviceSettings.get();
  DeviceSettings::setInstance(std::move(session.deviceSettings));
  if (options_.stats) {
    session.stats.setRunEndObserver([](int run, const FrameStats::Summary& summary) {
      std::printf("run %d over: %s\n", run, FrameStats::describe(summary).c_str());
      // Flushed at once, so that each run's line can be followed during a long game even when the
      // output goes to a pipe or a file.
      std::fflush(stdout);
    });
    session.stats.start();
  }
  if (options_.autoplay) {
    // The option is in milliseconds, the autoplayer takes seconds: 250 becomes 0.25.
    session.autoplayer = Autoplayer::create(static_cast<float>(options_.reactionMs) / 1000.0f);
    session.autoplayer->start();
  }
  // The window opens as the launch runs: only then is there one to set.
  session.platform.setDisplayOpenObserver([this, players] {
    // The director owns both players, so the captured pointers hold until closeEngine. Headless
    // runs pass no platform, so the settings report no window and never store its size.
    session_->desktopSettings->attach(players.first, players.second,
                                      options_.headless ? nullptr : &session_->platform);
  });
}

int GameLauncher::endPlay(int status) {
  Session& session = *session_;
  // First of all, while the settings object and the platform it reads the window from both exist.
  // If the display never opened, nothing was attached and there is no window to keep.
  session.desktopSettings->close();
  // The settings act on the players, which go with the director.
  DeviceSettings::setInstance(nullptr);
  if (session.autoplayer) {
    session.autoplayer->stop();
  }
  if (options_.stats) {
    session.stats.stop();
    // Summed up before closeEngine, because the texture bytes are read from the director and the
    // live nodes would be gone afterwards.
    std::printf("%s\n", FrameStats::describe(session.stats.summarize()).c_str());
  }
  // The pilot lets go of the scenes it watched while the engine is there.
  session.autoplayer = nullptr;
  closeEngine();
  // Only now, with the director destroyed, may the platform go.
  session_.reset();
  return status;
}

// Builds each player in layers: the real or silent one innermost, the volume scaling around it,
// and the trace, when asked for, outermost. Returns the scaling layer, which the settings act on;
// the director owns the whole stack.
std::pair<ScaledMusicPlayer*, ScaledEffectPlayer*> GameLauncher::openAudio() const {
  engine::Director* director = engine::Director::getInstance();
  std::shared_ptr<engine::SdlMixer> mixer = options_.mute ? nullptr : engine::SdlMixer::open();
  std::unique_ptr<engine::MusicPlayer> music;
  std::unique_ptr<engine::EffectPlayer> effects;
  // No mixer, whether muted or not opened, means silent players, so the rest of the game runs the
  // same without sound.
  if (mixer) {
    music = std::make_unique<engine::SdlMusicPlayer>(mixer, director->getFileUtils());
    effects = std::make_unique<engine::SdlEffectPlayer>(mixer, director->getFileUtils());
  } else {
    music = std::make_unique<engine::NullMusicPlayer>();
    effects = std::make_unique<engine::NullEffectPlayer>();
  }
  // The trace shows what the game asked for, whatever the volumes set.
  auto scaledMusic = std::make_unique<ScaledMusicPlayer>(std::move(music));
  auto scaledEffects = std::make_unique<ScaledEffectPlayer>(std::move(effects));
  // Taken before the moves below, after which the scaling layer can no longer be reached through
  // these variables.
  const auto scaled = std::make_pair(scaledMusic.get(), scaledEffects.get());
  music = std::move(scaledMusic);
  effects = std::move(scaledEffects);
  if (options_.traceAudio) {
    music = std::make_unique<engine::TracingMusicPlayer>(std::move(music));
    effects = std::make_unique<engine::TracingEffectPlayer>(std::move(effects));
  }
  director->setAudioPlayers(std::move(music), std::move(effects));
  return scaled;
}

int GameLauncher::simulate() {
  openEngine();
  // A call of its own, so that its controller and simulator are released on return, before
  // closeEngine destroys the director and the model.
  const int status = playSimulatedRuns();
  closeEngine();
  return status;
}

int GameLauncher::playSimulatedRuns() {
  engine::Director* director = engine::Director::getInstance();
  const engine::SizeF screen(static_cast<float>(options_.windowWidth),
                             static_cast<float>(options_.windowHeight));
  // A display with the size of the window but no platform behind it: the design resolution is
  // worked out as for a real screen.
  engine::Display* display = engine::Display::create("simulation", screen);
  display->setDesignResolutionSize(GameApp::kDesignWidth, GameApp::kDesignHeight,
                                   engine::ResolutionPolicy::FixedHeight);
  director->setDisplay(display);
  director->setAnimationInterval(RunSimulator::kTick);
  // Always the seed from the options, never the clock, so a simulation can be repeated without
  // passing --seed.
  srand48(static_cast<long>(options_.seed));
  MainModel* model = MainModel::getInstance();
  // Stands unless a model and a simulator could both be made.
  int status = kExitBadSetup;
  if (model != nullptr) {
    GameApp::prepareModel(model, screen);
    int saves = 0;
    int failedSaves = 0;
    // Captures the two counters by reference, so it must be taken off before they go out of scope,
    // as is done at the end of this block.
    model->getDataModel()->setSaveObserver([&saves, &failedSaves](bool saved) {
      ++saves;
      failedSaves += saved ? 0 : 1;
    });
    engine::RefPtr<Controller> controller = Controller::create();
    controller->setModel(model);
    controller->addHandler(MainHandler::create());
    engine::RefPtr<RunSimulator> simulator =
        RunSimulator::create(controller.get(), static_cast<float>(options_.reactionMs) / 1000.0f);
    std::vector<SimulatedRun> runs;
    // A missing simulator skips the loop altogether, and `runs` stays empty.
    for (uint64_t i = 0; simulator && i < options_.simulateRuns; ++i) {
      runs.push_back(simulator->playRun());
      std::printf("%s\n", RunSimulator::describe(static_cast<int>(i + 1), runs.back()).c_str());
    }
    for (const std::string& line : RunSimulator::summarize(runs)) {
      std::printf("%s\n", line.c_str());
    }
    status = simulator ? 0 : kExitBadSetup;
    // Failed saves override a good result: with 2 of 40 failed, the runs and their summary are
    // still printed, but the exit status says that progress was lost.
    if (failedSaves > 0) {
      std::printf("saves: %d of %d failed, the progress was not stored\n", failedSaves, saves);
      status = kExitSaveFailed;
    }
    model->getDataModel()->setSaveObserver(nullptr);
  }
  return status;
}
