/*
 * Tests the finished program from the outside, one process per run, through its exit status, its
 * output, its save folder and its screenshots. Status 2 marks a command line or surroundings the
 * program refuses to start with, and status 1 a --print-save that has no readable save to show.
 * Runs that might wait or play on for too long are started under `timeout`, so that a regression
 * fails and does not stall the suite. Screenshots are decoded again and sampled pixel by pixel.
 */
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/ItemTable.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/Image.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

// The PNG the program wrote; empty when there is none.
engine::Image readPng(const std::string& path) {
  std::string bytes;
  engine::Image image;
  // A file that cannot be read skips the decoding, and callers notice through their checks of the
  // size.
  if (engine::FileUtils::readFile(path, bytes)) {
    engine::decodeImage(std::vector<uint8_t>(bytes.begin(), bytes.end()), path, image);
  }
  return image;
}

// Pixels are four bytes each, row after row from the top, so in a picture 1366 wide the pixel (57,
// 350) starts at (350 * 1366 + 57) * 4 = 1912628. Values below 8 count as black, and the fourth
// byte is ignored. There is no bounds check: x and y must lie inside the picture.
bool isBlack(const engine::Image& image, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + x) * 4;
  return image.pixels[i] < 8 && image.pixels[i + 1] < 8 && image.pixels[i + 2] < 8;
}

}  // namespace

TEST(ProgramTest, HeadlessLaunchShowsTheSplashThenLeavesIt) {
  TempDir save;
  const Outcome run =
      runProgram("--headless --frames 320 --trace-events --log-level debug --save-dir '" +
                 save.path() + "' --resources '" KOVA_RESOURCES_DIR "'");
  EXPECT_EQ(run.status, 0) << run.output;
  const size_t test = run.output.find("Test\n");
  const size_t start = run.output.find("event 4\n");
  const size_t splash = run.output.find("event 1\n");
  ASSERT_NE(test, std::string::npos) << run.output;
  ASSERT_NE(start, std::string::npos) << run.output;
  ASSERT_NE(splash, std::string::npos) << run.output;
  // The game's own first line must come before the start event, and that before the splash.
  EXPECT_LT(test, start);
  EXPECT_LT(start, splash);
}

TEST(ProgramTest, BadCommandLinesAreRefusedWithStatusTwo) {
  // The first rows are options that are unknown, malformed or lack a value, and one folder that
  // does not exist. The others are well-formed options that would have no effect together, which
  // is refused and not silently ignored.
  const struct {
    const char* arguments;
    const char* message;
  } cases[] = {
      {"--bogus", "unknown option \"--bogus\""},
      {"--window 800", "--window wants WIDTHxHEIGHT"},
      {"--window 0x600", "--window wants WIDTHxHEIGHT"},
      {"--frames -3", "--frames wants a whole number"},
      {"--frames 12x", "--frames wants a whole number"},
      {"--save-dir", "--save-dir needs a value"},
      {"--headless --resources /no/such/folder", "\"/no/such/folder\" does not exist"},
      {"--simulate 2 --frames 10", "--frames does nothing with --simulate"},
      {"--screenshot a.png --simulate 2", "--screenshot does nothing with --simulate"},
      {"--reaction 100", "--reaction does nothing without --simulate or --autoplay"},
      {"--headless --reaction 100 --frames 5", "--reaction does nothing without"},
      {"--print-save --headless", "--headless does nothing with --print-save"},
      {"--simulate 3 --print-save", "--simulate does nothing with --print-save"},
      {"--print-save --frames 3", "--frames does nothing with --print-save"},
  };
  for (const auto& c : cases) {
    const Outcome run = runProgram(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << "\n" << run.output;
  }
  // The row above checks that the message names the folder; this run checks that it also names the
  // option to correct.
  const Outcome missing = runProgram("--headless --resources /no/such/folder");
  EXPECT_NE(missing.output.find("--resources"), std::string::npos);
}

TEST(ProgramTest, FoldersAndFilesThatCannotServeAreRefusedBeforeAnythingPlays) {
  TempDir dir;
  // This folder exists and is not empty, but it holds no db.json, which is what tells a resource
  // folder from another one.
  dir.write("empty/readme.txt", "not the resources");
  dir.write("a-file", "x");
  const std::string resources = " --resources '" KOVA_RESOURCES_DIR "'";
  const std::string save = " --save-dir '" + dir.file("save") + "'";
  const struct {
    std::string arguments;
    std::string message;
  } cases[] = {
      {"--resources '" + dir.file("empty") + "'" + save,
       "no db.json in \"" + dir.file("empty") + "\""},
      {"--resources '" + dir.file("a-file") + "'" + save,
       "\"" + dir.file("a-file") + "\" is not a folder"},
      {"--save-dir '" + dir.file("a-file") + "'" + resources,
       "\"" + dir.file("a-file") + "\" is not a folder"},
      {"--save-dir '" + dir.file("a-file") + "/kova'" + resources, "cannot create the save folder"},
      // Refused at once: the frames would take hours.
      {"--screenshot '" + dir.file("no/such/shot.png") + "' --frames 100000000" + save + resources,
       "cannot write the screenshot \"" + dir.file("no/such/shot.png") + "\""},
      {"--screenshot '" + dir.file("empty") + "' --frames 100000000" + save + resources,
       "cannot write the screenshot"},
  };
  for (const auto& c : cases) {
    // Should the program start playing, `timeout` ends it after a minute with a status other than
    // 2, and the row fails.
    const Outcome run = runProgram("--headless " + c.arguments, "timeout 60");
    EXPECT_EQ(run.status, 2) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << "\n" << run.output;
  }
  // One check after the loop is enough, because the rows with a usable save folder all share this
  // one.
  EXPECT_FALSE(dir.exists("save/store.json")) << "nothing was played";
  // The plain file was offered as the resources, as the save folder and as the parent of one; none
  // of these may change it.
  EXPECT_EQ(dir.read("a-file"), "x");
}

TEST(ProgramTest, WithoutADisplayItPointsToHeadless) {
  // Left to itself SDL falls back to a driver that shows nothing; without
  // a frame limit the game would then play unseen until killed.
  // The Wayland library, asked without a runtime folder, would print its
  // own complaint first.
  for (const char* driver :
       {"SDL_VIDEODRIVER=x11", "-u SDL_VIDEODRIVER", "-u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR"}) {
    TempDir save;
    // `driver` is pasted in as further arguments of env, either a variable to set or variables to
    // remove. The two display variables are removed in each case.
    const Outcome run =
        runProgram("--mute --save-dir '" + save.path() + "' --resources '" KOVA_RESOURCES_DIR "'",
                   std::string("timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY ") + driver);
    EXPECT_EQ(run.status, 2) << driver << "\n" << run.output;
    // Position 0 is required, so a message printed by a library ahead of the program's own would
    // fail the test.
    EXPECT_EQ(run.output.find("kova-running: cannot open a window"), 0u) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("SDL_VIDEODRIVER"), std::string::npos) << run.output;
  }
}

TEST(ProgramTest, HelpListsTheOptions) {
  const Outcome run = runProgram("--help");
  EXPECT_EQ(run.status, 0);
  for (const char* option : {"--headless", "--window", "--frames", "--resources", "--save-dir",
                             "--trace-events", "--print-save"}) {
    EXPECT_NE(run.output.find(option), std::string::npos) << option;
  }
}

TEST(ProgramTest, PrintSaveShowsTheProgressOfAFreshLaunch) {
  TempDir save;
  // The kova folder does not exist yet. The first --print-save therefore finds no save, and the
  // launch after it has to create the folder.
  const std::string where = " --save-dir '" + save.path() + "/kova'";
  const Outcome none = runProgram("--print-save" + where);
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.output.find("there is no saved game in"), std::string::npos) << none.output;

  // Three frames are enough for a new game to be saved, so what is printed next are the starting
  // values.
  const Outcome launch =
      runProgram("--headless --frames 3 --resources '" KOVA_RESOURCES_DIR "'" + where);
  ASSERT_EQ(launch.status, 0) << launch.output;
  const Outcome print = runProgram("--print-save" + where);
  ASSERT_EQ(print.status, 0) << print.output;
  Json::Value root;
  Json::CharReaderBuilder builder;
  std::string errors;
  std::istringstream in(print.output);
  ASSERT_TRUE(Json::parseFromStream(builder, in, &root, &errors)) << print.output;
  EXPECT_EQ(root["soul"].asInt(), 0);
  EXPECT_EQ(root["high-score"].asInt(), 0);
  ASSERT_EQ(root["beasts"].size(), 15u);
  for (const Json::Value& beast : root["beasts"]) {
    const int id = beast["id"].asInt();
    // The conditional operator binds more loosely than ||, so this reads as (id is 1, 6 or 11) ? 4
    // : 1. Those three beasts start in state 4 and the other twelve in state 1; beast 7, for
    // example, gives 1.
    EXPECT_EQ(beast["state"].asInt(), id == 1 || id == 6 || id == 11 ? 4 : 1) << id;
  }
  // The number of items is taken from the table, so adding an item needs no change here, while the
  // 15 beasts and 10 achievements are fixed numbers that would.
  ASSERT_EQ(root["items"].size(), ItemTable::all().size());
  for (const Json::Value& item : root["items"]) {
    EXPECT_EQ(item["level"].asInt(), 1);
  }
  ASSERT_EQ(root["achievements"].size(), 10u);
  for (const Json::Value& achievement : root["achievements"]) {
    EXPECT_EQ(achievement["level"].asInt(), 1);
  }

  // The store file itself is valid JSON here; it is the text kept under "user" that does not parse
  // as a document.
  save.write("kova/store.json", "{\"user\":\"not a document\"}");
  const Outcome broken = runProgram("--print-save" + where);
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(broken.output.find("cannot be read"), std::string::npos) << broken.output;

  // A damaged store file is reported and left exactly where and as it is.
  save.write("kova/store.json", "{\"user\":");
  const Outcome damaged = runProgram("--print-save" + where);
  EXPECT_EQ(damaged.status, 1);
  EXPECT_NE(damaged.output.find("cannot be read"), std::string::npos) << damaged.output;
  EXPECT_EQ(save.read("kova/store.json"), "{\"user\":");
  // Printing only looks. It must not set a damaged file aside under another name, as the bridge
  // does with its own file at launch.
  EXPECT_FALSE(save.exists("kova/store.json.unreadable"));

  // A document that is not text, and a store file there but not readable,
  // are saves that cannot be read, not missing ones.
  save.write("kova/store.json", "{\"user\":{\"soul\":5}}");
  const Outcome notText = runProgram("--print-save" + where);
  EXPECT_EQ(notText.status, 1);
  EXPECT_NE(notText.output.find("cannot be read"), std::string::npos) << notText.output;
  ::unlink(save.file("kova/store.json").c_str());
  // The link points to its own name, so opening it fails although the entry exists. The program
  // has to tell this from a save that is not there. The old file is unlinked first because symlink
  // does not replace an existing name.
  ASSERT_EQ(::symlink("store.json", save.file("kova/store.json").c_str()), 0);
  const Outcome unopenable = runProgram("--print-save" + where);
  EXPECT_EQ(unopenable.status, 1);
  EXPECT_NE(unopenable.output.find("cannot be read"), std::string::npos) << unopenable.output;
}

TEST(ProgramTest, AFifoAsTheSaveNeitherHangsTheGameNorIsReplaced) {
  TempDir save;
  const std::string where = " --save-dir '" + save.path() + "'";
  // Opening a FIFO for reading normally blocks until someone opens it for writing. Both the store
  // and the game service file are tried.
  for (const char* name : {"store.json", "game_service.json"}) {
    ASSERT_EQ(::mkfifo(save.file(name).c_str(), 0600), 0);
  }
  // A wait for a writer would be ended by the timeout, with its status.
  const Outcome print = runProgram("--print-save" + where, "timeout 60");
  EXPECT_EQ(print.status, 1) << print.output;
  EXPECT_NE(print.output.find("cannot be read"), std::string::npos) << print.output;
  const Outcome play = runProgram(
      "--headless --frames 400 --resources '" KOVA_RESOURCES_DIR "'" + where, "timeout 60");
  // The game plays its 400 frames to a normal end even though neither file can be read.
  EXPECT_EQ(play.status, 0) << play.output;
  for (const char* name : {"store.json", "game_service.json"}) {
    struct stat info {};
    ASSERT_EQ(::lstat(save.file(name).c_str(), &info), 0) << name;
    // A save written beside the FIFO and renamed over it would leave a regular file under this
    // name.
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << name;
  }
}

TEST(ProgramTest, ScreenshotWritesTheSplashAsDrawn) {
  TempDir save;
  // Begins with a space because it is appended after the --screenshot argument in both runs.
  const std::string common = " --headless --frames 100 --window 1024x768 --save-dir '" +
                             save.path() + "' --resources '" KOVA_RESOURCES_DIR "'";
  const std::string path = save.path() + "/splash.png";
  const Outcome run = runProgram("--screenshot '" + path + "'" + common);
  ASSERT_EQ(run.status, 0) << run.output;
  const engine::Image image = readPng(path);
  EXPECT_EQ(image.width, 1024);
  EXPECT_EQ(image.height, 768);
  // The generated splash, not a cleared screen: the picture holds many colours.
  std::set<uint32_t> colours;
  // Looks at every 97th pixel, about 8100 of the 786432. As 97 does not divide the width of 1024,
  // the samples wander over the columns and do not stay in a few. The bound i + 3 keeps the whole
  // pixel inside the data.
  for (size_t i = 0; i + 3 < image.pixels.size(); i += 4 * 97) {
    // Packs red, green and blue into one number so that the set counts distinct colours; the
    // fourth byte is left out.
    colours.insert(image.pixels[i] << 16 | image.pixels[i + 1] << 8 | image.pixels[i + 2]);
  }
  // A screen cleared to one colour would give a single entry.
  EXPECT_GT(colours.size(), 50u);

  const Outcome refused = runProgram("--screenshot /no/such/folder/shot.png" + common);
  EXPECT_NE(refused.status, 0) << refused.output;
  EXPECT_NE(refused.output.find("/no/such/folder/shot.png"), std::string::npos) << refused.output;
}

TEST(ProgramTest, TheSplashFillsTheWindowHeightWithEitherPictureFolder) {
  // The picture is 16:9 and scaled to the full height. At 1366x700 it is 700 * 16 / 9 = 1244 wide,
  // which leaves (1366 - 1244) / 2 = 61 on each side. At 1366x768 and 1067x600 the exact width is
  // less than a pixel short of the window, so no bar is expected.
  const struct {
    int width;
    int height;
    int bar;  // width of each bar at the sides, 0 when the shape matches
  } cases[] = {{1366, 700, 61}, {1280, 720, 0}, {1366, 768, 0}, {1067, 600, 0}};
  for (const auto& c : cases) {
    TempDir save;
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    const std::string path = save.path() + "/splash.png";
    const Outcome run =
        runProgram("--headless --frames 10 --window " + size + " --screenshot '" + path +
                   "' --save-dir '" + save.path() + "' --resources '" KOVA_RESOURCES_DIR "'");
    ASSERT_EQ(run.status, 0) << run.output;
    const engine::Image image = readPng(path);
    ASSERT_EQ(image.width, c.width) << size;
    ASSERT_EQ(image.height, c.height) << size;
    const int middle = c.width / 2;
    EXPECT_FALSE(isBlack(image, middle, 1)) << size << ": the top row is picture";
    EXPECT_FALSE(isBlack(image, middle, c.height - 2)) << size << ": the bottom row is picture";
    // The samples keep a few pixels away from the edge of the picture, where rounding could decide
    // the colour. With a bar of 61 they fall at x = 64 and 1301 inside the picture, and at 57 and
    // 1308 in the bars.
    EXPECT_FALSE(isBlack(image, c.bar + 3, c.height / 2)) << size;
    EXPECT_FALSE(isBlack(image, c.width - c.bar - 4, c.height / 2)) << size;
    // Without a bar the samples below would fall outside the picture, at x = -4 and width + 3, and
    // isBlack does not check for that.
    if (c.bar > 0) {
      EXPECT_TRUE(isBlack(image, c.bar - 4, c.height / 2)) << size << ": a bar";
      EXPECT_TRUE(isBlack(image, c.width - c.bar + 3, c.height / 2)) << size << ": a bar";
    }
  }
}
