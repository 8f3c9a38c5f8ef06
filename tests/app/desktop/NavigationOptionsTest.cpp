/*
 * Runs the program as a separate headless process and judges it by its exit status, its printed
 * event trace and the files it writes. The tests cover the way from launch to a loading scene, the
 * refusal of bad scripts and options, and the input scripts themselves: the same seed and script
 * must repeat a run exactly, and a recorded run must come out as a script again. Command lines
 * start from headless(), which points the save at a temporary folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

// Ends with a space so that callers can append options directly. The paths stand in single quotes
// because the result is read as a command line.
std::string headless(const TempDir& save) {
  return "--headless --mute --save-dir '" + save.path() + "' --resources '" KOVA_RESOURCES_DIR "' ";
}

std::string writeFile(const TempDir& folder, const std::string& name, const std::string& text) {
  const std::string path = folder.path() + "/" + name;
  // The unnamed stream closes at the end of this statement, so the text is on disk before a
  // program is started on it.
  std::ofstream(path) << text;
  return path;
}

// Reads in binary because pictures are compared byte by byte. A missing file gives an empty
// string, so callers that compare two files must also check that one is not empty.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

TEST(NavigationOptionsTest, LaunchGoesFromTheSplashToTheMainMenusLoadingScene) {
  TempDir save;
  const Outcome run = runProgram(headless(save) + "--seed 1 --frames 320 --trace-events");
  EXPECT_EQ(run.status, 0) << run.output;
  const size_t start = run.output.find("event 4\n");
  const size_t splash = run.output.find("event 1\n");
  const size_t loaded = run.output.find("event 400 1\n");
  // Checking `loaded` alone is enough: npos is the largest size_t, so a missing start or splash
  // fails one of the comparisons below.
  ASSERT_NE(loaded, std::string::npos) << run.output;
  EXPECT_LT(start, splash);
  EXPECT_LT(splash, loaded);
}

TEST(NavigationOptionsTest, SceneStartsAtTheLoadingSceneOfItsTarget) {
  const struct {
    const char* name;
    const char* loaded;
  } cases[] = {{"menu", "event 400 1\n"},   {"shop", "event 400 2\n"},
               {"beasts", "event 400 3\n"}, {"achievements", "event 400 4\n"},
               {"run", "event 400 5\n"},    {"game-over", "event 400 6\n"}};
  for (const auto& c : cases) {
    TempDir save;
    const Outcome run = runProgram(headless(save) + "--frames 5 --trace-events --scene " + c.name);
    EXPECT_EQ(run.status, 0) << c.name << "\n" << run.output;
    EXPECT_NE(run.output.find(c.loaded), std::string::npos) << c.name << "\n" << run.output;
    // The newline in the pattern matters, since "event 1" alone would also match longer codes such
    // as "event 110".
    EXPECT_EQ(run.output.find("event 1\n"), std::string::npos) << "the splash ran for " << c.name;
  }
}

TEST(NavigationOptionsTest, BadScriptsAndOptionsAreRefusedBeforeTheGameStarts) {
  TempDir save;
  const std::string bad = writeFile(save, "bad.txt", "# fine\n10 tap 5 5\n20 swipe sideways\n");
  const struct {
    std::string arguments;
    std::string message;
  } cases[] = {
      {"--input '" + bad + "'", bad + ":3: swipe up, down, left or right, not \"sideways\""},
      {"--input /no/such/script.txt", "/no/such/script.txt: cannot be read"},
      {"--input", "--input needs a value"},
      {"--scene lobby", "--scene wants one of menu, shop, beasts, achievements, run, game-over"},
      {"--record /no/such/folder/input.txt", "cannot write the input record"},
  };
  for (const auto& c : cases) {
    const Outcome run = runProgram(headless(save) + "--frames 5 " + c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << "\n" << run.output;
    // "Test" is a line the game prints when it starts, so its absence shows that the refusal came
    // first.
    EXPECT_EQ(run.output.find("Test\n"), std::string::npos) << "the game started: " << c.arguments;
  }
}

TEST(NavigationOptionsTest, TheSameOptionsAndScriptGiveTheSameTraceAndPicture) {
  TempDir folder;
  // Through the splash into the loading scene; and into a run, where the
  // start button is pressed and the beast swiped.
  const struct {
    const char* options;
    const char* script;
  } cases[] = {{"--frames 340", "310 tap 683 400\n315 swipe up\n320 drag 100 100 600 120 6\n"},
               {"--scene run --frames 400", "160 tap 713 540\n240 swipe up\n300 swipe down\n"}};
  for (const auto& c : cases) {
    const std::string script = writeFile(folder, "play.txt", c.script);
    std::string traces[2];
    std::string pictures[2];
    for (int i = 0; i < 2; ++i) {
      // Each run gets a new save, or the second would start from what the first left behind and
      // could differ.
      TempDir save;
      const std::string picture = folder.path() + "/shot" + std::to_string(i) + ".png";
      const Outcome run = runProgram(headless(save) + "--seed 7 --trace-events " + c.options +
                                     " --input '" + script + "' --screenshot '" + picture + "'");
      ASSERT_EQ(run.status, 0) << run.output;
      traces[i] = run.output;
      pictures[i] = readFile(picture);
    }
    EXPECT_EQ(traces[0], traces[1]) << c.options;
    // Two missing pictures would compare equal, hence this check.
    EXPECT_FALSE(pictures[0].empty());
    EXPECT_EQ(pictures[0], pictures[1]) << c.options;
  }
}

TEST(NavigationOptionsTest, ARecordedSessionIsAScriptThatPlaysBack) {
  TempDir folder;
  // No --frames is given here; the quit at frame 6 is what ends the run.
  const std::string script = writeFile(folder, "play.txt", "3 tap 10 20\n4 key p\n6 quit\n");
  const std::string record = folder.path() + "/record.txt";
  const Outcome run =
      runProgram(headless(folder) + "--input '" + script + "' --record '" + record + "'");
  EXPECT_EQ(run.status, 0) << run.output;
  // The record is the script again under a heading. The heading starts with #, which scripts treat
  // as a comment, so the file can be fed back as it is.
  EXPECT_EQ(readFile(record),
            "# kova-running input, played back with --input\n3 tap 10 20\n4 key p\n6 quit\n");
}
