/*
 * Launches the program headless as far as the main menu and reads the sound requests it prints,
 * once with --trace-audio and once without.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

// The save folder is removed when this returns, which is fine because callers need only the status
// and output.
Outcome launchToTheMenu(const std::string& extra) {
  TempDir save;
  return runProgram("--headless --mute --frames 320 --trace-events " + extra + " --save-dir '" +
                    save.path() + "' --resources '" KOVA_RESOURCES_DIR "'");
}

TEST(TraceAudioTest, TheSplashEndsWithThePreloadsAndTheMenuMusic) {
  const Outcome run = launchToTheMenu("--trace-audio");
  ASSERT_EQ(run.status, 0) << run.output;
  // Searched for as one block, so the lines must follow each other in this order with nothing
  // between them.
  const std::string expected =
      "event 1\n"
      "music preload sounds/bm_game_over.ogg\n"
      "music preload sounds/bm_in_game_01.ogg\n"
      "music preload sounds/bm_in_game_02.ogg\n"
      "music preload sounds/bm_main.ogg\n"
      "music stop\n"
      "music play sounds/bm_main.ogg loop\n";
  EXPECT_NE(run.output.find(expected), std::string::npos) << run.output;
}

TEST(TraceAudioTest, WithoutTheOptionNoSoundIsPrinted) {
  const Outcome run = launchToTheMenu("");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("music "), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("effect "), std::string::npos) << run.output;
}

}  // namespace
