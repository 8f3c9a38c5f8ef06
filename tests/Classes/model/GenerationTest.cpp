/*
 * Checks how the world ahead of the player is made: which map type is drawn, which region follows,
 * which objects are cloned from it and how a map change is announced. The draws are static
 * functions of a number u, so their limits are tested without randomness, and the random paths are
 * run often enough to meet each outcome. Later tests take regions or maps away and expect the run
 * to go on. generateRegion depends on the current region and game state, so the tests set these
 * first.
 */
#include <gtest/gtest.h>

#include <set>

#include "RunModelTest.h"
#include "framework/EventCode.h"
#include "support/LogCapture.h"
#include "world/Item.h"

namespace {

using GenerationTest = RunModelTest;

// Returns null when the map has no region with this id. The region stays owned by the map's list.
MapRegion* findRegion(MapGame* map, int id) {
  for (const auto& region : *map->getMapRegionList()) {
    if (region->getId() == id) {
      return region.get();
    }
  }
  return nullptr;
}

TEST(MapOddsTest, TheTablesAnswerAtTheirBoundaries) {
  // Upper limits belong to the lower band. Before a run at 4000, u = 0.3 is still Cave, 0.31 is
  // Bridge and 0.61 is Jungle. The same milestone has other limits during a run, where 0.4 is
  // still Cave. The last row has no table for its milestone and gives -1, which callers must not
  // use as a type.
  const struct {
    int milestone;
    bool beforeRun;
    float u;
    int type;
  } cases[] = {
      {0, true, 0.99f, MapType::Jungle},
      {500, false, 0.0f, MapType::Jungle},
      {2000, true, 0.4f, MapType::Bridge},
      {2000, true, 0.41f, MapType::Jungle},
      {1000, false, 0.5f, MapType::Bridge},
      {1000, false, 0.51f, MapType::Jungle},
      {3000, false, 0.35f, MapType::Cave},
      {3000, false, 0.65f, MapType::Bridge},
      {3000, false, 0.75f, MapType::Jungle},
      {4000, true, 0.3f, MapType::Cave},
      {4000, true, 0.31f, MapType::Bridge},
      {4000, true, 0.61f, MapType::Jungle},
      {4000, false, 0.4f, MapType::Cave},
      {4000, false, 0.7f, MapType::Bridge},
      {700, true, 0.5f, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MainModel::mapTypeForDraw(c.milestone, c.beforeRun, c.u), c.type)
        << c.milestone << (c.beforeRun ? " before " : " during ") << c.u;
  }
}

// With three regions the draw covers two: 0.49 * 2 = 0.98 gives index 0, 0.5 * 2 = 1 gives 1, and
// 0.9999 * 2 = 1.9998 still gives 1. A single region is the exception and is drawn at index 0.
TEST(MapOddsTest, TheRegionDrawNeverTakesTheLastOfSeveral) {
  EXPECT_EQ(MainModel::regionIndexForDraw(3, 0.0f), 0);
  EXPECT_EQ(MainModel::regionIndexForDraw(3, 0.49f), 0);
  EXPECT_EQ(MainModel::regionIndexForDraw(3, 0.5f), 1);
  EXPECT_EQ(MainModel::regionIndexForDraw(3, 0.9999f), 1);
  EXPECT_EQ(MainModel::regionIndexForDraw(1, 0.9999f), 0);
}

TEST_F(GenerationTest, PlainRegionsAreDrawnFromAllButTheLast) {
  startRun();
  // Jungle's plain regions are 100, 101 and the spare 102.
  model_->setCurrentRegion(findRegion(model_->getCurrentMap(), 101));
  std::set<int> drawn;
  // Both regions are equally likely, so 200 draws miss one of them with a chance too small to
  // matter. Region 101 may follow itself.
  for (int i = 0; i < 200; ++i) {
    MapRegion* region = model_->generateRegion();
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->getType(), RegionType::Plain);
    drawn.insert(region->getId());
  }
  EXPECT_EQ(drawn, (std::set<int>{100, 101}));
}

TEST_F(GenerationTest, RegionsFollowTheRhythmOfTheRun) {
  user()->setIsTutorialSkipped(false);
  model_->reset();
  model_->prepare();
  // Until the run starts only openings come.
  EXPECT_EQ(model_->generateRegion()->getType(), RegionType::Opening);
  model_->startGame();
  const int tutorial[] = {RegionType::Entrance, RegionType::Tutorial, RegionType::Entrance,
                          RegionType::Entrance, RegionType::Plain};
  for (int type : tutorial) {
    MapRegion* region = model_->generateRegion();
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->getType(), type);
    // The region is made current by hand, because the next call of generateRegion decides by what
    // came before it.
    model_->setCurrentRegion(region);
    if (type == RegionType::Entrance && !model_->getIsPlaying() &&
        model_->getChangeMapTime() == 0.0f) {
      // The entrance after the tutorial region ends the tutorial.
      model_->playGame();
    }
  }
}

TEST_F(GenerationTest, OnePickupIsPlacedPerItemWindow) {
  startRun();
  // The region holds every kind of pickup and one soul. Cloning it must keep one pickup and the
  // soul, hence the size of 2 below.
  MapRegion* region = MapRegion::create();
  engine::RefList<GameObject>* objects = engine::RefList<GameObject>::create();
  for (const auto& prototype : *model_->getGameObjectList()) {
    if (prototype->getGameObjectType() == GameObjectType::Item ||
        prototype->getId() == FixtureId::kSoul) {
      objects->pushBack(prototype->clone());
    }
  }
  region->setMapObjectList(objects);
  model_->setCurrentRegion(region);

  auto countPickups = [](engine::RefList<GameObject>* list) {
    int pickups = 0;
    for (const auto& object : *list) {
      pickups += object->getGameObjectType() == GameObjectType::Item ? 1 : 0;
    }
    return pickups;
  };
  engine::RefList<GameObject>* first = model_->getClonedMapObjectList();
  EXPECT_EQ(countPickups(first), 1);
  EXPECT_EQ(first->size(), 2u);
  // Clones need tags of their own, since two objects in the world could not be told apart
  // otherwise.
  EXPECT_NE(first->at(0)->getTag(), first->at(1)->getTag());
  // The window opened by the first pickup is still running, so the same region now yields none.
  EXPECT_EQ(countPickups(model_->getClonedMapObjectList()), 0);

  // The window ends once the item time has passed in play.
  model_->getMapObjectList()->clear();
  model_->setLastMapBlock(nullptr);
  // The cast cuts off part of a frame, so two more are added to be past the end of the window.
  const int frames = static_cast<int>(model_->getItemTime() * 100.0f) + 2;
  stepModel(frames);
  EXPECT_EQ(countPickups(model_->getClonedMapObjectList()), 1);
}

TEST_F(GenerationTest, TheLastMapBlockIsTheRightMostPastZero) {
  startRun();
  placeOnly(FixtureId::kFloor, -100.0f, 0.0f);
  // A floor left of zero does not count, so the answer is null and callers must expect that.
  EXPECT_EQ(model_->findLastMapBlock(), nullptr);
  GameObject* first = place(FixtureId::kFloor, 900.0f, 0.0f);
  place(FixtureId::kFloor, 900.0f, 0.0f);
  place(FixtureId::kSoul, 5000.0f, 0.0f);
  // Of two floors at 900 the first one found wins, so the comparison has to be strict. The soul at
  // 5000 is further right but is not a map block.
  EXPECT_EQ(model_->findLastMapBlock(), first);
}

TEST_F(GenerationTest, AMapChangeAnnouncesOnlyWhatChanges) {
  startRun();
  // In the first 500 m only the jungle is drawn: nothing changes.
  clearEvents();
  model_->changeMap();
  EXPECT_TRUE(codesAmong({EventCode::MapChanged, EventCode::MapTypeComing}).empty());

  // Once the run has left the start, its own milestone picks the table.
  placeOnly(FixtureId::kSoul, 5000.0f, 0.0f);
  stepModel(1);
  // At 3000 all three map types can be drawn, which the check on seen needs.
  model_->changeMilestone(3000);
  std::set<int> seen;
  for (int i = 0; i < 40; ++i) {
    // A roll shifts the types along: the current one becomes the previous, the next becomes the
    // current, and a new next one is drawn.
    const int current = model_->getCurrentMapType();
    const int next = model_->getNextMapType();
    clearEvents();
    model_->changeMap();
    EXPECT_EQ(model_->getPrevMapType(), current);
    EXPECT_EQ(model_->getCurrentMapType(), next);
    EXPECT_EQ(fired(EventCode::MapChanged), next != current);
    if (next != current) {
      EXPECT_EQ(model_->getCurrentMap()->getType(), next);
    }
    const int coming = model_->getNextMapType();
    // A coming type is announced only if it differs from both the map just left and the one just
    // entered. Going from Jungle to Cave, a coming Bridge is announced, while a coming Jungle or
    // Cave is not.
    const bool announced = coming != current && coming != next;
    EXPECT_EQ(fired(EventCode::MapTypeComing), announced);
    seen.insert(model_->getCurrentMapType());
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(GenerationTest, AMapWithoutTheWantedRegionKeepsTheRunGoing) {
  startRun();
  // A map without regions, so every request for a region fails.
  engine::RefPtr<MapGame> empty = MapGame::create("no-such-map");
  model_->setCurrentMap(empty.get());
  LogCapture log;
  clearEvents();
  stepModel(2000);
  EXPECT_EQ(model_->getGameState(), GameState::Running);
  EXPECT_FALSE(fired(EventCode::MapObjectsAdded));
  int complaints = 0;
  for (const std::string& line : log.lines()) {
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix test.
    complaints += line.rfind("no region of type", 0) == 0 ? 1 : 0;
  }
  // One complaint in 2000 steps: the failure is logged once and not on every frame.
  EXPECT_EQ(complaints, 1);
  EXPECT_GT(model_->getDistanceAchieved(), 0.0f);
}

TEST_F(GenerationTest, ADrawnMapTypeMissingFromTheContentKeepsTheRunGoing) {
  // Only the jungle is left in the content.
  DataModel::MapGameList* maps = model_->getMapGameList();
  while (maps->size() > 1) {
    // Erasing at index 1 until one entry is left keeps the first map, the jungle.
    maps->eraseAt(1);
  }
  startRun();
  placeOnly(FixtureId::kSoul, 5000.0f, 0.0f);
  stepModel(1);
  // Rolls at 3000 m until neither the map now current nor the one announced
  // exists, so that the next roll in play enters a missing map too.
  model_->changeMilestone(3000);
  LogCapture log;
  // The limit of 100 rolls ends the loop even if the wanted state does not come, and the
  // assertions below then report it.
  for (int i = 0; i < 100 && (model_->getCurrentMapType() == MapType::Jungle ||
                              model_->getNextMapType() == MapType::Jungle);
       ++i) {
    model_->changeMap();
  }
  ASSERT_NE(model_->getCurrentMapType(), MapType::Jungle);
  ASSERT_NE(model_->getNextMapType(), MapType::Jungle);
  EXPECT_EQ(model_->getCurrentMap(), nullptr);
  EXPECT_TRUE(log.contains("no map of type"));
  stepModel(500);
  EXPECT_EQ(model_->getGameState(), GameState::Running);

  // The world waits for a map, and a later roll brings one that exists.
  model_->setLastMapBlock(static_cast<MapBlock*>(place(FixtureId::kFloor, 900.0f, 0.0f)));
  clearEvents();
  bool appended = false;
  for (int frame = 0; frame < 30000 && !appended; ++frame) {
    // Stepping one frame at a time stops the loop on the frame of the append, so the region
    // checked below is the first one of the new map.
    model_->step(kTick);
    appended = fired(EventCode::MapObjectsAdded);
  }
  ASSERT_TRUE(appended);
  EXPECT_EQ(model_->getCurrentMapType(), MapType::Jungle);
  EXPECT_EQ(model_->getCurrentRegion()->getType(), RegionType::Entrance);
  EXPECT_EQ(model_->getGameState(), GameState::Running);
}

}  // namespace
