/*
 * Checks SettingsFile in two ways: directly on temporary folders, and through launches of the
 * desktop program that are given a temporary config folder. The direct tests write or plant a
 * settings.json and compare what read() returns. The launch tests search the program's output for
 * its "settings:" line and then look at the files left under kova-running. Where a test launches
 * the program more than once, the launches share one TempDir and their order matters, because the
 * file is what carries a choice from one launch to the next.
 */
#include "desktop/SettingsFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

// Compares with a default-constructed object instead of literals, so a changed default needs no
// edit here. A field added to DeviceSettingValues goes unchecked until it gets a line of its own.
void expectDefaults(const DeviceSettingValues& values, const std::string& what) {
  const DeviceSettingValues defaults;
  EXPECT_EQ(values.musicVolume, defaults.musicVolume) << what;
  EXPECT_EQ(values.effectsVolume, defaults.effectsVolume) << what;
  EXPECT_EQ(values.fullscreen, defaults.fullscreen) << what;
  EXPECT_EQ(values.windowWidth, defaults.windowWidth) << what;
  EXPECT_EQ(values.windowHeight, defaults.windowHeight) << what;
}

// A windowed launch on SDL's offscreen driver, its settings in `config`,
// drawn in software: a GL driver loaded for it would leave its own
// allocations behind as it is unloaded.
Outcome launchWindowed(const TempDir& config, const std::string& arguments) {
  // The save folder lies under the same TempDir as the settings, so both last from one launch to
  // the next. The timeout turns a program that hangs into a failed launch after 120 seconds.
  return runProgram("--mute --log-level debug --save-dir '" + config.file("save") +
                        "' --resources '" KOVA_RESOURCES_DIR "' " + arguments,
                    "timeout 120 env SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software "
                    "SDL_FRAMEBUFFER_ACCELERATION=0 XDG_CONFIG_HOME='" +
                        config.path() + "'");
}

}  // namespace

TEST(SettingsFileTest, WhatIsWrittenIsReadBack) {
  TempDir folder;
  SettingsFile file(folder.file("kova-running"));
  DeviceSettingValues values;
  // Each value differs from its default (volumes 1.00, windowed, 1366x768), so a read that fell
  // back to the defaults could not pass.
  values.musicVolume = 0.25f;
  values.effectsVolume = 0.7f;
  values.fullscreen = true;
  values.windowWidth = 1024;
  values.windowHeight = 600;
  ASSERT_TRUE(file.write(values));
  // A second object does the reading, so the values have to come from the disk and not from the
  // memory of the one that wrote them.
  const DeviceSettingValues read = SettingsFile(folder.file("kova-running")).read();
  EXPECT_FLOAT_EQ(read.musicVolume, 0.25f);
  EXPECT_FLOAT_EQ(read.effectsVolume, 0.7f);
  EXPECT_TRUE(read.fullscreen);
  EXPECT_EQ(read.windowWidth, 1024);
  EXPECT_EQ(read.windowHeight, 600);
  // A finished write leaves no temporary file beside the settings.
  EXPECT_FALSE(folder.exists("kova-running/settings.json.tmp"));
}

TEST(SettingsFileTest, WhatCannotServeReadsAsTheDefaults) {
  const struct {
    const char* what;
    const char* text;
    // Kept aside as settings.json.unreadable.
    bool keptAside;
  } cases[] = {
      {"not JSON", "{\"music-volume\": 0.5", true},
      {"not an object", "[0.5, 0.5]", true},
      {"empty", "", true},
      {"values of the wrong type", "{\"music-volume\": \"loud\", \"fullscreen\": 1, \"window\": 3}",
       false},
      {"values out of range",
       "{\"music-volume\": 1.5, \"effects-volume\": -0.1, "
       "\"window\": {\"width\": 0, \"height\": 99999}}",
       false},
  };
  // Text that does not parse to a JSON object is kept aside under another name. An object with
  // unusable values, such as a volume of 1.5 or a width of 0, also reads as the defaults but is
  // not kept aside.
  for (const auto& c : cases) {
    TempDir folder;
    folder.write("settings.json", c.text);
    SettingsFile file(folder.path());
    expectDefaults(file.read(), c.what);
    EXPECT_EQ(folder.exists("settings.json.unreadable"), c.keptAside) << c.what;
    if (c.keptAside) {
      EXPECT_EQ(folder.read("settings.json.unreadable"), c.text) << c.what;
    }
  }
}

TEST(SettingsFileTest, OneThatCannotBeOpenedIsNeverWrittenOver) {
  TempDir folder;
  // A link that points to its own name exists but fails to open with ELOOP. This holds for root
  // too, whom cleared permission bits would not stop.
  ASSERT_EQ(::symlink("settings.json", folder.file("settings.json").c_str()), 0);
  SettingsFile file(folder.path());
  expectDefaults(file.read(), "a link to itself");
  EXPECT_FALSE(file.write(DeviceSettingValues()));
}

TEST(SettingsFileTest, TheFolderFollowsXdgConfigHome) {
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  // The text is copied because setenv may invalidate the pointer that getenv returned. Afterwards
  // the pointer is only compared with null, to tell an unset variable from an empty one.
  const std::string before = saved != nullptr ? saved : "";
  setenv("XDG_CONFIG_HOME", "/tmp/config-here", 1);
  EXPECT_EQ(SettingsFile::defaultFolder(), "/tmp/config-here/kova-running");
  // A relative one is no XDG folder: the fallback under the home folder.
  setenv("XDG_CONFIG_HOME", "relative", 1);
  const char* home = std::getenv("HOME");
  EXPECT_EQ(SettingsFile::defaultFolder(),
            std::string(home != nullptr ? home : ".") + "/.config/kova-running");
  // The environment belongs to the whole test process, so later tests would see a value left
  // behind. The checks above are EXPECTs, which let a failing test still get here.
  if (saved != nullptr) {
    setenv("XDG_CONFIG_HOME", before.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
}

// F11 is remembered for the next launch; --window opens that launch at its
// size without changing the size the file remembers; headless runs neither
// read nor write the file.
TEST(SettingsFileTest, TheWindowIsRememberedAndTheCommandLineWinsForItsLaunch) {
  TempDir config;
  config.write("script.txt", "5 key f11\n20 quit\n");
  // The effects volume and fullscreen are left out on purpose: the first launch must fill them in
  // as 1.00 and windowed while keeping the values that are given.
  config.write("kova-running/settings.json",
               "{\"music-volume\": 0.5, \"window\": {\"width\": 1280, \"height\": 720}}");
  const Outcome first = launchWindowed(config, "--input '" + config.file("script.txt") + "'");
  ASSERT_EQ(first.status, 0) << first.output;
  // The first launch still reports windowed although its script presses F11 at frame 5; the change
  // shows in the second launch's line.
  EXPECT_NE(first.output.find("settings: music 0.50, effects 1.00, windowed, window 1280x720"),
            std::string::npos)
      << first.output;

  const Outcome second = launchWindowed(config, "--frames 3 --window 800x600");
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_NE(second.output.find("settings: music 0.50, effects 1.00, fullscreen, window 1280x720"),
            std::string::npos)
      << second.output;
  // Had the second launch stored its 800x600, this one would report that size.
  const Outcome third = launchWindowed(config, "--frames 3");
  EXPECT_NE(third.output.find("window 1280x720"), std::string::npos) << third.output;

  // Taken after the windowed launches, so that the comparison below sees only what the headless
  // run did to the file.
  const std::string kept = config.read("kova-running/settings.json");
  const Outcome headless =
      runProgram("--headless --frames 3 --log-level debug --save-dir '" + config.file("save") +
                     "' --resources '" KOVA_RESOURCES_DIR "'",
                 "XDG_CONFIG_HOME='" + config.path() + "'");
  EXPECT_EQ(headless.output.find("settings:"), std::string::npos) << headless.output;
  EXPECT_EQ(config.read("kova-running/settings.json"), kept);
}

// A player's session on the settings screen, in the 1366 x 768 window:
// the gear of the main menu, the music down twice and the effects three
// times with their - buttons, the next window size (1600 x 900, the
// picture then a sixth larger) and fullscreen. The next launch opens with
// all four.
TEST(SettingsFileTest, ASettingsSessionIsWhatTheNextLaunchOpensWith) {
  TempDir config;
  // The script's order matters. The last tap is in pixels of the enlarged window: 613 / (1600 /
  // 1366) is about 523, the same column as the tap before it. With those two swapped, the
  // coordinates would no longer fit.
  config.write("script.txt",
               "100 tap 1310 56\n"
               "200 tap 393 208\n205 tap 393 208\n"
               "210 tap 393 298\n215 tap 393 298\n220 tap 393 298\n"
               "230 tap 523 478\n"
               "260 tap 613 454\n"
               "300 quit\n");
  const Outcome session = launchWindowed(
      config, "--scene menu --trace-events --input '" + config.file("script.txt") + "'");
  ASSERT_EQ(session.status, 0) << session.output;
  // Two taps take the music from 100 to 80 and three take the effects from 100 to 70. Each line is
  // searched for from the start of the output, so their order is not checked.
  for (const char* change :
       {"event 400 8\n", "event 260 80\n", "event 261 70\n", "event 263 3\n", "event 262 1\n"}) {
    EXPECT_NE(session.output.find(change), std::string::npos) << change << session.output;
  }
  const Outcome next = launchWindowed(config, "--frames 3");
  ASSERT_EQ(next.status, 0) << next.output;
  EXPECT_NE(next.output.find("settings: music 0.80, effects 0.70, fullscreen, window 1600x900"),
            std::string::npos)
      << next.output;
}

TEST(SettingsFileTest, ADamagedFileIsKeptAsideAndTheGameStartsWithTheDefaults) {
  TempDir config;
  // The text breaks off inside "true", so it does not parse, and the launch must report windowed
  // instead of using the half-read value.
  config.write("kova-running/settings.json", "{\"fullscreen\": tru");
  const Outcome run = launchWindowed(config, "--frames 3");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("is damaged; it is kept aside and the defaults play"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("settings: music 1.00, effects 1.00, windowed, window 1366x768"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(config.read("kova-running/settings.json.unreadable"), "{\"fullscreen\": tru");
}
