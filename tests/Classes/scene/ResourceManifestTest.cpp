/*
 * Pins the sheet lists that scenes preload: their sizes, order and end entries, the list a loading
 * target and map type lead to, and the sheets without sprite frames. No sheet is loaded; names and
 * counts written out by hand are compared. A sheet added to the game list therefore shifts numbers
 * in several tests, as its 70 returns in the totals and indices of the run.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/LoadingTarget.h"
#include "scene/ResourceManifest.h"
#include "scene/SceneTable.h"

namespace {

using SheetList = ResourceManifest::SheetList;

}  // namespace

TEST(ResourceManifestTest, ListsHaveTheirEntriesInOrder) {
  struct Case {
    const SheetList& list;
    size_t size;
    const char* first;
    const char* last;
  } cases[] = {
      {ResourceManifest::jungleMapSheets(), 14, "datas/data_561", "datas_ani/data_574"},
      {ResourceManifest::bridgeMapSheets(), 9, "datas/data_520", "datas_ani/data_528"},
      {ResourceManifest::caveMapSheets(), 11, "datas/data_541", "datas_ani/data_551"},
      {ResourceManifest::gameSceneSheets(), 70, "datas/data_101", "datas_ani/data_590_e"},
      {ResourceManifest::loadingSceneSheets(), 3, "datas/data_251", "datas/data_253"},
      {ResourceManifest::mainSceneSheets(), 8, "datas/data_103", "datas_ani/data_404"},
      {ResourceManifest::shopSceneSheets(), 19, "datas/data_101", "datas_ani/data_403"},
      {ResourceManifest::beastSceneSheets(), 45, "datas/data_51", "datas_ani/data_150"},
      {ResourceManifest::achievementSceneSheets(), 16, "datas/data_01", "datas/data_110"},
      {ResourceManifest::gameOverSceneSheets(), 21, "datas/data_51", "datas_ani/data_205"},
  };
  for (const Case& c : cases) {
    // A wrong size ends the test here, so front() and back() are not asked of a list that turned
    // out empty.
    ASSERT_EQ(c.list.size(), c.size) << c.first;
    EXPECT_EQ(c.list.front(), c.first);
    EXPECT_EQ(c.list.back(), c.last);
    // A set drops repeats, so the sizes match only while no name occurs twice.
    EXPECT_EQ(std::set<std::string>(c.list.begin(), c.list.end()).size(), c.size)
        << "a list names a sheet twice: " << c.first;
  }
}

TEST(ResourceManifestTest, ListsWalkTheirRunsWithoutGaps) {
  // Pinning both ends of a numbered run shows a sheet missing between them as a shifted index:
  // data_106 is entry 3 and data_115 entry 12, nine apart in both counts.
  const SheetList& game = ResourceManifest::gameSceneSheets();
  const SheetList gameOpening = {"datas/data_101", "datas/data_102", "datas/data_104",
                                 "datas/data_106"};
  EXPECT_EQ(SheetList(game.begin(), game.begin() + 4), gameOpening);
  EXPECT_EQ(game[12], "datas/data_115");
  EXPECT_EQ(game[13], "datas/data_151");
  EXPECT_EQ(game[33], "datas/data_519");
  EXPECT_EQ(game[39], "datas_ani/data_136");
  EXPECT_EQ(game[48], "datas_ani/data_145_a");
  EXPECT_EQ(game[49], "datas_ani/data_145_b");
  const SheetList& achievements = ResourceManifest::achievementSceneSheets();
  EXPECT_EQ(achievements[7], "datas/data_08");
  EXPECT_EQ(achievements[8], "datas/data_101");
  const SheetList& beasts = ResourceManifest::beastSceneSheets();
  EXPECT_EQ(beasts[19], "datas/data_70");
  EXPECT_EQ(beasts[20], "datas/data_101");
  EXPECT_EQ(beasts[28], "datas_ani/data_71");
}

// The run appends its map's list to its own: 70 + 14 = 84 for map 1, 70 + 9 = 79 for map 2, 70 +
// 11 = 81 for map 3. Map types 4 and -1 add nothing, and neither does a map given for the game
// over scene.
TEST(ResourceManifestTest, TargetsPreloadTheirScenesListsAndTheRunItsMap) {
  struct Case {
    int target;
    int mapType;
    size_t count;
  } cases[] = {
      {LoadingTarget::MainMenu, -1, 8},
      {LoadingTarget::Shop, -1, 19},
      {LoadingTarget::Beasts, -1, 45},
      {LoadingTarget::Achievements, -1, 16},
      {LoadingTarget::Run, 1, 84},
      {LoadingTarget::Run, 2, 79},
      {LoadingTarget::Run, 3, 81},
      {LoadingTarget::Run, 4, 70},
      {LoadingTarget::Run, -1, 70},
      {LoadingTarget::GameOver, -1, 21},
      {LoadingTarget::GameOver, 1, 21},
      {0, -1, 0},
      {SceneTable::rows().back().target + 1, 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResourceManifest::sheetsForTarget(c.target, c.mapType).size(), c.count)
        << "target " << c.target << " map " << c.mapType;
  }
  const SheetList run = ResourceManifest::sheetsForTarget(LoadingTarget::Run, 2);
  // Entry 69 ends the game list and entry 70 opens the bridge map's, so the map's sheets come
  // second.
  EXPECT_EQ(run[69], "datas_ani/data_590_e");
  EXPECT_EQ(run[70], "datas/data_520");
}

TEST(ResourceManifestTest, OnlyTheAnimationSheetsOfTheListsHaveNoFrames) {
  std::set<std::string> animations;
  for (const SheetList* list : ResourceManifest::allLists()) {
    for (const std::string& sheet : *list) {
      if (!ResourceManifest::isSpriteFrameValid(sheet)) {
        animations.insert(sheet);
        EXPECT_EQ(sheet.rfind("datas_ani/", 0), 0u) << sheet;
      }
    }
  }
  EXPECT_EQ(animations.size(), 46u);
  // The lookup takes the exact manifest name: a folder prefix, an extension or a dropped _a suffix
  // makes it another name, and an unknown name counts as having frames.
  for (const char* name : {"datas/data_101", "datas_ani/data_999", "datas_ani/data_145", "",
                           "hd/datas_ani/data_404", "datas_ani/data_404.pvr"}) {
    EXPECT_TRUE(ResourceManifest::isSpriteFrameValid(name)) << name;
  }
  EXPECT_FALSE(ResourceManifest::isSpriteFrameValid("datas_ani/data_404"));
}
