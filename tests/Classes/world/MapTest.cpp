/*
 * Checks how a map is built from its content id and how a region holds its object list. One test
 * runs a table of ids through MapGame::create and compares type, picture names and region list.
 * The other swaps a region's list and reads reference counts to see who keeps it alive.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "world/MapGame.h"
#include "world/MapRegion.h"

TEST(MapTest, MapKindsAndPicturesComeFromTheContentId) {
  const struct {
    const char* id;
    int type;
    const char* background;
    const char* foreground;
  } table[] = {
      {"8f5d7eae-93cd-44fc-9d85-9b8a3deaccd5", 1, "background_01.png", "foreground_01.png"},
      {"17ab713e-7cf3-4ee5-984c-bee0adfabc44", 2, "background_02.png", "foreground_02.png"},
      {"8bf08b1f-f0e1-44b6-b2ee-56dd5fe63b48", 3, "background_03.png", "foreground_03.png"},
      {"ea0b9cbc-7c4e-4c0d-887b-ce89ba86359b", 4, "background_04.png", "foreground_04.png"},
      {"not-a-map", 1, "", ""},
  };
  // The last row is an id that matches no map. It still yields a map of type 1, but with empty
  // picture names, so the type alone does not tell a known id from an unknown one.
  for (const auto& row : table) {
    engine::RefPtr<MapGame> map = MapGame::create(row.id);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getId(), row.id);
    EXPECT_EQ(map->getType(), row.type) << row.id;
    EXPECT_EQ(map->getBgFileName(), row.background);
    EXPECT_EQ(map->getFgFileName(), row.foreground);
    ASSERT_NE(map->getMapRegionList(), nullptr) << row.id;
    EXPECT_TRUE(map->getMapRegionList()->empty());
  }
}

TEST(MapTest, ARegionOwnsItsObjectList) {
  engine::RefPtr<MapRegion> region = MapRegion::create();
  engine::RefList<GameObject>* first = region->getMapObjectList();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->empty());
  EXPECT_EQ(region->getId(), 0);
  EXPECT_EQ(region->getTag(), 0);
  EXPECT_EQ(region->getType(), 0);
  EXPECT_EQ(region->getMilestone(), 0);

  // Setting the list it holds changes nothing and keeps it alive.
  engine::AutoreleasePool::getInstance().drain();
  // With the pool drained, a count of 1 is the region's own reference, which setting the same list
  // must not drop.
  ASSERT_EQ(first->getReferenceCount(), 1);
  region->setMapObjectList(first);
  EXPECT_EQ(region->getMapObjectList(), first);
  EXPECT_EQ(first->getReferenceCount(), 1);

  engine::RefPtr<engine::RefList<GameObject>> second = engine::RefList<GameObject>::create();
  engine::AutoreleasePool::getInstance().drain();
  region->setMapObjectList(second.get());
  EXPECT_EQ(region->getMapObjectList(), second.get());
  // One reference is the test's RefPtr, the other the region's.
  EXPECT_EQ(second->getReferenceCount(), 2);
}
