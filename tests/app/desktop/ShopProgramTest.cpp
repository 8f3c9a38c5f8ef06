/*
 * Plays the shop from end to end through separate launches that share one save folder. A simulated
 * run earns the souls, --print-save gives the balance, a scripted headless launch buys one upgrade
 * for each of five items, and a second --print-save shows what was stored. The purchases are
 * checked twice, in the order of the traced events and in the final save.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <string>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

std::string headless(const TempDir& save) {
  return "--headless --mute --save-dir '" + save.path() + "' --resources '" KOVA_RESOURCES_DIR "' ";
}

// Parsing starts at the first brace, which skips anything printed ahead of the document. The
// status check is an EXPECT because ASSERT cannot be used in a function that returns a value.
Json::Value printedSave(const TempDir& save) {
  const Outcome printed = runProgram("--print-save --save-dir '" + save.path() + "'");
  EXPECT_EQ(printed.status, 0) << printed.output;
  Json::Value document;
  Json::Reader().parse(printed.output.substr(printed.output.find('{')), document);
  return document;
}

// Gives -1 for a type the save does not list, which matches no expected level and so fails the
// caller's check.
int itemLevel(const Json::Value& document, int type) {
  for (const Json::Value& item : document["items"]) {
    if (item["type"].asInt() == type) {
      return item["level"].asInt();
    }
  }
  return -1;
}

}  // namespace

// Souls from a simulated run, then a script that opens the shop and, for
// each item in turn, taps it and then its upgrade button (window pixels on
// the default 1366 x 768 window: the row at y 369, the button under the
// chosen item at y 434).
TEST(ShopProgramTest, AScriptUpgradesEveryItemOnceAndPaysItsPrice) {
  TempDir save;
  ASSERT_EQ(runProgram("--simulate 1 --save-dir '" + save.path() +
                       "' --resources '" KOVA_RESOURCES_DIR "'")
                .status,
            0);
  const int souls = printedSave(save)["soul"].asInt();
  // 3000 is the sum of the prices below: four items at 500 and one at 1000.
  ASSERT_GE(souls, 3000) << "the simulated run earned too little to test with";

  const struct {
    int type;
    int x;
    int price;
  } items[] = {{1, 838, 500}, {2, 528, 500}, {3, 993, 500}, {4, 683, 500}, {5, 373, 1000}};
  TempDir scripts;
  const std::string script = scripts.path() + "/shop.input";
  {
    // The stream is closed at the end of this block, so the script is completely on disk before
    // the program starts.
    std::ofstream out(script);
    // Items are 60 frames apart, with the upgrade tap 30 frames after the choice. The fifth item
    // is tapped at frame 300 and upgraded at 330, well inside the 400 frames of the launch.
    int frame = 60;
    for (const auto& item : items) {
      out << frame << " tap " << item.x << " 369\n" << frame + 30 << " tap " << item.x << " 434\n";
      frame += 60;
    }
  }
  const Outcome run = runProgram(
      headless(save) + "--scene shop --trace-events --frames 400 --input '" + script + "'");
  ASSERT_EQ(run.status, 0) << run.output;
  // Each search starts where the last one ended, so the purchases must appear in the order of the
  // script, each followed by its own event 104.
  size_t from = 0;
  for (const auto& item : items) {
    const std::string answer = "event 301 " + std::to_string(item.type) + "\nevent 102 " +
                               std::to_string(item.price) + "\n";
    const size_t asked = run.output.find(answer, from);
    ASSERT_NE(asked, std::string::npos) << item.type << "\n" << run.output;
    from = run.output.find("event 104\n", asked);
    ASSERT_NE(from, std::string::npos) << item.type;
  }

  const Json::Value after = printedSave(save);
  EXPECT_EQ(after["soul"].asInt(), souls - 3000);
  for (const auto& item : items) {
    EXPECT_EQ(itemLevel(after, item.type), 2) << item.type;
  }
}
