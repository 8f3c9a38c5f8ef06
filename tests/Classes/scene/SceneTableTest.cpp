/*
 * Walks the scene table and checks that its lookups by target, name and intent lead back to the
 * row they started from, and that keys outside it give null.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "framework/EventCode.h"
#include "scene/SceneTable.h"

namespace {

// A second row with the same target, name or intent would never be reached:
// every lookup stops at the first.
TEST(SceneTableTest, EachTargetNameAndIntentLeadsToOneRow) {
  std::set<int> targets;
  std::set<std::string> names;
  std::map<int, int> intentTargets;
  for (const SceneRow& row : SceneTable::rows()) {
    // insert() reports false in second when the key was already there, which is how a repeated
    // target or name shows.
    EXPECT_TRUE(targets.insert(row.target).second) << "target " << row.target;
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    EXPECT_NE(row.factory, nullptr) << row.name;
    EXPECT_FALSE(row.sheets.empty()) << row.name;
    for (int code : row.intents) {
      EXPECT_TRUE(intentTargets.emplace(code, row.target).second)
          << EventCode::nameOf(code) << " leads to two scenes";
      // Addresses are compared, so an equal copy of the row would not pass.
      EXPECT_EQ(SceneTable::findByIntent(code), &row) << EventCode::nameOf(code);
    }
    EXPECT_EQ(SceneTable::find(row.target), &row) << row.name;
    EXPECT_EQ(SceneTable::findByName(row.name), &row) << row.name;
  }
  // One past the last row's target is free as long as that row has the highest target.
  EXPECT_EQ(SceneTable::find(SceneTable::rows().back().target + 1), nullptr);
  EXPECT_EQ(SceneTable::findByName("splash"), nullptr);
  EXPECT_EQ(SceneTable::findByIntent(EventCode::LoadingDone), nullptr);
  EXPECT_EQ(SceneTable::findByIntent(EventCode::ClickCue), nullptr);
}

}  // namespace
