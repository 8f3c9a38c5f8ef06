/*
 * Runs the program's --simulate mode on small fixture content and judges it by its printed lines,
 * its exit status and the save it leaves. Most tests give each launch a new save folder, because
 * runs are credited to the save and would otherwise influence later ones. The last two tests cover
 * the other cases: no save folder named at all, and a store that cannot be read.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

std::string simulate(const TempDir& save, const std::string& extra) {
  return "--save-dir '" + save.path() + "' --resources '" KOVA_FIXTURES_DIR "/run' " + extra;
}

TEST(SimulateCommandTest, TwentyRunsAreSummedUpAndCreditedToTheSave) {
  TempDir save;
  const Outcome run = runProgram(simulate(save, "--simulate 20"));
  ASSERT_EQ(run.status, 0) << run.output;
  // Captures the run's number, its metres and its souls, in that order. The whole line has to
  // match, so progress and summary lines are passed over.
  const std::regex line(R"(run (\d+): (\d+) m, (\d+) souls, (.+), maps ([0-9>]+))");
  std::istringstream lines(run.output);
  std::string text;
  int runs = 0;
  int souls = 0;
  int best = 0;
  bool summary = false;
  bool deaths = false;
  while (std::getline(lines, text)) {
    std::smatch match;
    if (std::regex_match(text, match, line)) {
      // Counting up inside the comparison requires the runs to be numbered 1, 2, 3 and so on,
      // without gaps or repeats.
      EXPECT_EQ(std::stoi(match[1]), ++runs);
      best = std::max(best, std::stoi(match[2]));
      souls += std::stoi(match[3]);
    }
    // rfind with position 0 can only match at the start, so this asks whether the line begins with
    // the text.
    summary = summary || text.rfind("20 runs: mean ", 0) == 0;
    deaths = deaths || text.rfind("deaths: impediment type ", 0) == 0;
  }
  EXPECT_EQ(runs, 20) << run.output;
  EXPECT_TRUE(summary) << run.output;
  EXPECT_TRUE(deaths) << run.output;

  const Outcome saved = runProgram("--print-save --save-dir '" + save.path() + "'");
  ASSERT_EQ(saved.status, 0);
  // The starting beasts add no bonus: the save holds exactly the runs' souls.
  EXPECT_NE(saved.output.find("\"soul\" : " + std::to_string(souls) + ","), std::string::npos)
      << saved.output;
  // The stored high score is the longest single run in metres, while the souls above are the sum
  // over all runs.
  EXPECT_NE(saved.output.find("\"high-score\" : " + std::to_string(best) + ","), std::string::npos);
  EXPECT_NE(saved.output.find("\"skip-tutorial\" : true"), std::string::npos);
}

TEST(SimulateCommandTest, TheSameSeedAndSaveGiveTheSameRuns) {
  TempDir first;
  TempDir second;
  TempDir other;
  // The two launches with seed 42 use separate but equally fresh saves; on a shared one the second
  // would start from the first one's progress.
  const Outcome a = runProgram(simulate(first, "--simulate 3 --seed 42 --reaction 300"));
  const Outcome b = runProgram(simulate(second, "--simulate 3 --seed 42 --reaction 300"));
  const Outcome c = runProgram(simulate(other, "--simulate 3 --seed 43 --reaction 300"));
  ASSERT_EQ(a.status, 0);
  EXPECT_EQ(a.output, b.output);
  // Without this, a program that ignored --seed would pass the comparison above.
  EXPECT_NE(a.output, c.output);
}

TEST(SimulateCommandTest, TheRunsProgressLinesAreDebugLines) {
  const struct {
    const char* level;
    bool progress;
  } cases[] = {{"", false}, {"--log-level info", false}, {"--log-level debug", true}};
  // The empty level passes no option at all, so the default is checked along with info. The
  // summary must appear at each level; only the progress lines depend on it.
  for (const auto& c : cases) {
    TempDir save;
    const Outcome run = runProgram(simulate(save, std::string("--simulate 1 ") + c.level));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("1 runs: mean "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("\nregion: ") != std::string::npos, c.progress) << c.level;
    EXPECT_EQ(run.output.find("\nmap changed!") != std::string::npos, c.progress) << c.level;
  }
}

TEST(SimulateCommandTest, BadSimulationOptionsAreRefused) {
  const struct {
    const char* arguments;
    const char* message;
  } cases[] = {
      {"--simulate 0", "--simulate wants a number of runs"},
      {"--simulate many", "--simulate wants a number of runs"},
      {"--simulate 5 --seed -1", "--seed wants a whole number"},
      {"--simulate 5 --reaction 20000", "--reaction wants milliseconds"},
      {"--services sometimes", "--services wants available, unavailable or failing"},
      {"--simulate", "--simulate needs a value"},
      {"--simulate 1 --log-level loud", "--log-level wants error, warning, info or debug"},
  };
  for (const auto& c : cases) {
    const Outcome run = runProgram(c.arguments);
    // Status 2 marks a refused command line, unlike the 3 that a simulation returns when its saves
    // fail.
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << run.output;
  }
}

}  // namespace

TEST(SimulateCommandTest, WithoutSaveDirItPlaysOnAFreshSaveAndLeavesThePlayersAlone) {
  TempDir home;
  // All three locations are redirected into the temporary home: this store stands where the
  // program would find the player's data, and the fresh save has to land under tmp instead.
  home.write("data/kova-running/store.json", "{\"user\":\"the player's own\"}");
  // Creates the tmp folder that TMPDIR names. The file stays there and is the single entry counted
  // at the end.
  home.write("tmp/.keep", "");
  const Outcome run = runProgram("--simulate 2 --resources '" KOVA_FIXTURES_DIR "/run'",
                                 "HOME='" + home.path() + "' XDG_DATA_HOME='" + home.path() +
                                     "/data' TMPDIR='" + home.path() + "/tmp'");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("simulating on a fresh save in \"" + home.path() + "/tmp/"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("2 runs: mean "), std::string::npos) << run.output;
  EXPECT_EQ(home.read("data/kova-running/store.json"), "{\"user\":\"the player's own\"}");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.file("tmp")),
                          std::filesystem::directory_iterator()),
            1)
      << "the simulation's folder is removed";
}

TEST(SimulateCommandTest, SavesThatFailMakeItFail) {
  TempDir save;
  // A store file that is there but cannot be read is never saved over.
  ASSERT_EQ(::symlink("store.json", save.file("store.json").c_str()), 0);
  // The store is a link to itself, so it exists but cannot be opened. The runs are still played
  // and summed up; the failure shows in the status and in the count of failed saves, one for each
  // run.
  const Outcome run = runProgram(simulate(save, "--simulate 2"));
  EXPECT_EQ(run.status, 3) << run.output;
  EXPECT_NE(run.output.find("2 runs: mean "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("saves: 2 of 2 failed, the progress was not stored"), std::string::npos)
      << run.output;
}
