#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

// The game played headless from `scene` (empty: from the splash) with the
// script, its events traced.
Outcome play(const std::string& scene, const std::string& script, int frames,
             const std::string& more = "") {
  TempDir save;
  const std::string path = save.path() + "/keys.txt";
  std::ofstream(path) << script;
  return runProgram("--headless --mute --seed 3 --trace-events --save-dir '" + save.path() +
                    "' --resources '" KOVA_RESOURCES_DIR "' --frames " + std::to_string(frames) +
                    (scene.empty() ? "" : " --scene " + scene) + " --input '" + path + "'" + more);
}

// Where the lines come one after the other in `output`; npos when one is
// missing.
size_t findInOrder(const std::string& output, const std::vector<std::string>& lines) {
  size_t at = 0;
  for (const std::string& line : lines) {
    at = output.find("\n" + line + "\n", at);
    if (at == std::string::npos) {
      return at;
    }
    ++at;
  }
  return at;
}

// Into a run with the start button, through the four tutorial prompts, so
// that the run is in play from about frame 2100.
const char* const kIntoPlay =
    "160 tap 713 540\n1560 swipe up\n1726 swipe down\n1891 swipe right\n2057 swipe up\n";

}  // namespace

TEST(KeysTest, EverySceneAnswersItsKeys) {
  const struct {
    const char* what;
    const char* scene;
    std::string script;
    int frames;
    std::vector<std::string> events;
  } cases[] = {
      {"mute on the splash", "", "50 key m\n", 60, {"event 255", "event 256"}},
      {"mute while loading", "shop", "1 key m\n", 5, {"event 255", "event 256", "event 400 2"}},
      {"Tab shows the highlight on play, Enter presses it",
       "menu",
       "100 key tab\n105 key return\n",
       110,
       {"event 400 1", "event 1007", "event 250"}},
      {"the pad's arrows and A",
       "menu",
       "100 pad down\n102 pad down\n104 pad a\n",
       110,
       {"event 400 1", "event 1007", "event 251"}},
      {"mute on the main menu",
       "menu",
       "100 key m\n",
       105,
       {"event 400 1", "event 255", "event 256"}},
      {"back on the shop",
       "shop",
       "100 key escape\n",
       105,
       {"event 400 2", "event 1007", "event 300"}},
      {"back on the beast scene",
       "beasts",
       "100 key escape\n",
       105,
       {"event 400 3", "event 500", "event 1007"}},
      {"back on the achievement scene",
       "achievements",
       "100 pad b\n",
       105,
       {"event 400 4", "event 1007", "event 450"}},
      {"back on the game over scene, once its buttons show",
       "game-over",
       "900 key escape\n",
       905,
       {"event 400 6", "event 1007", "event 352"}},
      {"back on the run's item shop",
       "run",
       "100 key backspace\n",
       105,
       {"event 1007", "event 216"}},
      {"P pauses a run in play, Esc resumes it",
       "run",
       std::string(kIntoPlay) + "2210 key p\n2220 key escape\n",
       2530,
       {"event 110", "event 207", "event 1007", "event 208"}},
      {"the pad's start and B",
       "run",
       std::string(kIntoPlay) + "2210 pad start\n2220 pad b\n",
       2530,
       {"event 110", "event 207", "event 1007", "event 208"}},
      {"the arrows stay swipes in a run",
       "run",
       std::string(kIntoPlay) + "2210 key down\n",
       2215,
       {"event 110", "event 203"}},
  };
  for (const auto& c : cases) {
    const Outcome run = play(c.scene, c.script, c.frames);
    EXPECT_EQ(run.status, 0) << c.what << "\n" << run.output;
    EXPECT_NE(findInOrder(run.output, c.events), std::string::npos) << c.what << "\n" << run.output;
  }
}

TEST(KeysTest, AShortDragInARunIsATapAndALongerOneASwipe) {
  const Outcome shortDrag =
      play("run", std::string(kIntoPlay) + "2210 drag 500 400 512 400 3\n", 2220);
  const Outcome longDrag =
      play("run", std::string(kIntoPlay) + "2210 drag 500 400 530 400 3\n", 2220);
  ASSERT_NE(findInOrder(shortDrag.output, {"event 110"}), std::string::npos) << shortDrag.output;
  EXPECT_EQ(findInOrder(shortDrag.output, {"event 110", "event 204"}), std::string::npos);
  EXPECT_NE(findInOrder(longDrag.output, {"event 110", "event 204"}), std::string::npos)
      << longDrag.output;
}

// Back on the main menu asks first: Enter quits at once, so the rest of
// the script is never played (nor recorded); Esc closes the question
// without the scene hearing it too (it would ask again and hold the tap on
// play that follows).
TEST(KeysTest, BackOnTheMainMenuAsksBeforeQuitting) {
  TempDir folder;
  const std::string record = folder.path() + "/record.txt";
  const std::string tapPlay = "120 tap 683 284\n";
  const Outcome quits =
      play("menu", "100 key escape\n105 key return\n" + tapPlay, 400, " --record '" + record + "'");
  EXPECT_EQ(quits.status, 0) << quits.output;
  EXPECT_EQ(quits.output.find("event 250"), std::string::npos) << quits.output;
  std::ifstream recorded(record);
  const std::string played((std::istreambuf_iterator<char>(recorded)),
                           std::istreambuf_iterator<char>());
  EXPECT_EQ(played.find("120 tap"), std::string::npos) << played;
  EXPECT_NE(played.find("105 key return"), std::string::npos) << played;
  for (const char* stay : {"105 key escape\n", "105 pad b\n"}) {
    const Outcome stays = play("menu", "100 key escape\n" + std::string(stay) + tapPlay, 400);
    EXPECT_EQ(stays.status, 0) << stays.output;
    EXPECT_NE(stays.output.find("event 250"), std::string::npos) << stay << "\n" << stays.output;
  }
}

// A tap during the game over show ends it, and a tap on TRY AGAIN half a
// second later starts the next run; the tap that ends the show presses
// nothing, and the save is what the whole show would have left.
TEST(KeysTest, ATapCutsTheGameOverShowShortAndTryAgainWorksAtOnce) {
  // The beast dies at about frame 4300; giving up brings the game over
  // screen at about 4530.
  const std::string toGameOver = std::string(kIntoPlay) + "4530 tap 851 384\n";
  const std::string tapShow = "4560 tap 100 700\n";
  const std::string tryAgain = "4610 tap 683 514\n";
  const struct {
    std::string script;
    int frames;
    bool tries;
  } cases[] = {
      {toGameOver + tapShow, 4640, false},
      {toGameOver + tapShow + tryAgain, 4640, true},
      {toGameOver + "5400 tap 683 514\n", 5430, true},
  };
  std::vector<std::string> saves;
  for (const auto& c : cases) {
    TempDir save;
    const std::string path = save.path() + "/keys.txt";
    std::ofstream(path) << c.script;
    const std::string where = " --save-dir '" + save.path() + "'";
    const Outcome run = runProgram("--headless --mute --seed 3 --trace-events --scene run" + where +
                                   " --resources '" KOVA_RESOURCES_DIR "' --frames " +
                                   std::to_string(c.frames) + " --input '" + path + "'");
    ASSERT_NE(findInOrder(run.output, {"event 214", "event 400 6"}), std::string::npos)
        << run.output;
    EXPECT_EQ(findInOrder(run.output, {"event 400 6", "event 350"}) != std::string::npos, c.tries)
        << c.script;
    const Outcome printed = runProgram("--print-save" + where);
    ASSERT_EQ(printed.status, 0) << printed.output;
    saves.push_back(printed.output);
  }
  EXPECT_EQ(saves[1], saves[2]);
  EXPECT_NE(saves[1].find("\"skip-tutorial\" : true"), std::string::npos) << saves[1];
}
