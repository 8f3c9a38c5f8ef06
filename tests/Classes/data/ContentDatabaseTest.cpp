/*
 * Checks how DataModel turns "db.json" into game data. Each fixture test writes a document into a
 * temporary resource root, loads it and inspects two lists: the prototypes, and the maps with
 * their regions. Regions refer to prototypes and maps by id, and placing an object clones its
 * prototype. Entries that cannot be resolved are skipped with a log line while the rest loads. The
 * last tests call the static helpers of DataModel directly, without a file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataModel.h"
#include "data/ItemTable.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "support/EngineTest.h"
#include "support/HiddenNesting.h"
#include "support/LogCapture.h"
#include "world/Impediment.h"
#include "world/Item.h"
#include "world/MapRegion.h"

namespace {

// Ids as they appear in the content. The loader knows kJungle by its value, whereas a map id it
// does not know draws a warning.
const char* const kJungle = "8f5d7eae-93cd-44fc-9d85-9b8a3deaccd5";
const char* const kCave = "8bf08b1f-f0e1-44b6-b2ee-56dd5fe63b48";
const char* const kAnimated = "e5a6b7e5-06b2-4d61-b939-725a5bca3716";
const char* const kPlainObstacle = "0def415e-2f2a-4e1d-89a8-1bb9669fbfe3";

// Two obstacles (one animated), a block, a soul, an item, a decoration and an
// entry of an unknown kind; the cave's region comes before the maps are
// listed, and one region names no map.
const char* const kContent = R"({
  "game-objects": [
    {"code": "data_500", "width": 120, "height": 210.5, "id": "e5a6b7e5-06b2-4d61-b939-725a5bca3716",
     "type": 1, "bounding-boxes": [{"x": 10.7, "y": 0, "width": 20.5, "height": 30},
                                   {"x": 40, "y": 5, "width": 10, "height": 10}]},
    {"code": "rock", "width": 80, "height": 60, "id": "0def415e-2f2a-4e1d-89a8-1bb9669fbfe3",
     "type": 1, "bounding-boxes": [{"x": 0, "y": 0, "width": 80, "height": 60}]},
    {"code": "floor", "width": 400, "height": 120, "id": "block-1", "type": 2,
     "bounding-boxes": []},
    {"code": "soul", "width": 48, "height": 48, "id": "soul-1", "type": 3,
     "bounding-boxes": [{"x": 0, "y": 0, "width": 48, "height": 48}]},
    {"code": "item_magnet", "width": 84, "height": 84, "id": "255b4502-a6d5-4d6a-a76d-5fb4ecf32f05",
     "type": 4, "bounding-boxes": [{"x": 0, "y": 0, "width": 84, "height": 84}]},
    {"code": "fern", "width": 90, "height": 70, "id": "fern-1", "type": 5},
    {"code": "ghost", "width": 1, "height": 1, "id": "ghost-1", "type": 9}
  ],
  "map-regions": [
    {"map-id": "8bf08b1f-f0e1-44b6-b2ee-56dd5fe63b48", "id": 30, "milestone": 500, "type": 0,
     "game-objects": [{"x": 5, "y": 6, "id": "block-1"}]}
  ],
  "map-games": [{"id": "8f5d7eae-93cd-44fc-9d85-9b8a3deaccd5"},
                {"id": "8bf08b1f-f0e1-44b6-b2ee-56dd5fe63b48"}],
  "extra": {"ignored": true}
})";

// Gives each test its own content directory as resource root and an empty model connected to the
// director's file utilities and key-value store. Nothing is loaded in SetUp, so a test writes its
// document first and then calls load().
class ContentDatabaseTest : public EngineTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, because the lines below use its director().
    EngineTest::SetUp();
    director()->getFileUtils().setResourceRoot(content_.path());
    model_ = DataModel::create();
    model_->setStorage(&director()->getFileUtils(), &director()->getKeyValueStore());
  }
  void TearDown() override {
    // The model was handed pointers to the director's file utilities and key-value store, so it is
    // released before the base fixture is torn down.
    model_.reset();
    EngineTest::TearDown();
  }

  // Writes "db.json" with the given regions appended to kContent's.
  void writeContent(const std::string& text) { content_.write("db.json", text); }
  // Inserts the text right after the opening bracket, so the new regions come before region 30.
  // The added comma relies on kContent having a region there already, and the anchor must match
  // kContent character for character. The argument may hold several regions separated by commas.
  void writeWithRegion(const std::string& region) {
    std::string text = kContent;
    const std::string anchor = R"("map-regions": [)";
    text.insert(text.find(anchor) + anchor.size(), region + ",");
    writeContent(text);
  }
  void load() {
    // Prototypes come first, because the regions loaded with the maps look them up by id.
    model_->loadGameObjects();
    model_->loadMapGames();
  }
  // Both indices follow loading order. With kContent, map 0 is the jungle and map 1 the cave.
  MapRegion* region(int map, int index) const {
    return model_->getMapGameList()->at(map)->getMapRegionList()->at(index);
  }

  TempDir content_;
  engine::RefPtr<DataModel> model_;
};

}  // namespace

TEST_F(ContentDatabaseTest, PrototypesComeInFileOrderWithTheirPicturesAndBoxes) {
  writeContent(kContent);
  load();
  DataModel::GameObjectList* prototypes = model_->getGameObjectList();
  // Fatal, because the loops and lookups below index up to 5.
  ASSERT_EQ(prototypes->size(), 6u) << "the entry of an unknown kind is skipped";
  const int types[] = {1, 1, 2, 3, 4, 5};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(prototypes->at(i)->getGameObjectType(), types[i]) << i;
    EXPECT_EQ(prototypes->at(i)->getX(), 0.0f);
  }
  GameObject* animated = prototypes->at(0);
  EXPECT_EQ(animated->getId(), kAnimated);
  // The cast relies on an entry of kind 1 being built as an Impediment.
  EXPECT_EQ(static_cast<Impediment*>(animated)->getType(), 1);
  EXPECT_EQ(animated->getFileName(), "data_500.png");
  EXPECT_EQ(animated->getJsonFileName(), "datas_ani/data_500.json");
  EXPECT_EQ(animated->getAtlasFileName(), "datas_ani/data_500.atlas");
  EXPECT_EQ(animated->getWidth(), 120.0f);
  EXPECT_EQ(animated->getHeight(), 210.5f);
  ASSERT_EQ(animated->getRectSize(), 2);
  // The origin 10.7 is cut to 10, while the width 20.5 keeps its fraction.
  EXPECT_EQ(animated->getRects()[0], engine::RectF(10, 0, 20.5f, 30)) << "box origins are whole";
  EXPECT_EQ(animated->getRects()[1], engine::RectF(40, 5, 10, 10));

  // Only the animated obstacles name skeletons.
  for (int i = 1; i < 6; ++i) {
    EXPECT_EQ(prototypes->at(i)->getJsonFileName(), "") << i;
    EXPECT_EQ(prototypes->at(i)->getAtlasFileName(), "") << i;
  }
  EXPECT_EQ(prototypes->at(1)->getFileName(), "rock.png");
  EXPECT_EQ(prototypes->at(2)->getRectSize(), 0);
  EXPECT_EQ(prototypes->at(5)->getRectSize(), 0) << "a missing box list reads as empty";
}

// The region lists its objects in mixed order: soul, obstacle, decoration, block, obstacle,
// unknown, obstacle. Loading regroups them as obstacles, blocks, souls, items, decorations, and
// within a group the file order stays.
TEST_F(ContentDatabaseTest, RegionsGroupTheirObjectsByKindInFileOrder) {
  writeWithRegion(R"({"map-id": "8f5d7eae-93cd-44fc-9d85-9b8a3deaccd5", "id": 7, "milestone": 1000,
      "type": 2, "game-objects": [
        {"x": 100, "y": 50, "id": "soul-1"},
        {"x": 300, "y": 120, "id": "e5a6b7e5-06b2-4d61-b939-725a5bca3716"},
        {"x": 100, "y": 50, "id": "fern-1"},
        {"x": 0, "y": 0, "id": "block-1"},
        {"x": 500, "y": 121, "id": "0def415e-2f2a-4e1d-89a8-1bb9669fbfe3"},
        {"x": 1, "y": 1, "id": "nobody"},
        {"x": 700, "y": 140, "id": "e5a6b7e5-06b2-4d61-b939-725a5bca3716"}]})");
  load();
  ASSERT_EQ(model_->getMapGameList()->size(), 2u);
  MapRegion* tutorial = region(0, 0);
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->getId(), 7);
  EXPECT_EQ(tutorial->getMilestone(), 1000);
  EXPECT_EQ(tutorial->getType(), 2);
  engine::RefList<GameObject>* objects = tutorial->getMapObjectList();
  ASSERT_EQ(objects->size(), 6u) << "the unknown id is skipped";
  // Obstacles and decorations end up one unit below the y in the file: 120 becomes 119 and the
  // fern's 50 becomes 49. The block and the soul keep their y, so the soul stays at 50.
  const struct {
    const char* id;
    float x, y;
  } expected[] = {
      {kAnimated, 300, 119}, {kPlainObstacle, 500, 120}, {kAnimated, 700, 139},
      {"block-1", 0, 0},     {"soul-1", 100, 50},        {"fern-1", 100, 49},
  };
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(objects->at(i)->getId(), expected[i].id) << i;
    EXPECT_EQ(objects->at(i)->getX(), expected[i].x) << i;
    EXPECT_EQ(objects->at(i)->getY(), expected[i].y) << i;
  }
  // The same prototype twice: two clones, both sharing its boxes.
  GameObject* prototype = model_->getGameObjectList()->at(0);
  // Entries 0 and 2 are the two placements of kAnimated, at x 300 and 700.
  EXPECT_NE(objects->at(0), objects->at(2));
  EXPECT_NE(objects->at(0), prototype);
  EXPECT_EQ(objects->at(0)->getRects(), prototype->getRects());
  EXPECT_EQ(objects->at(2)->getRects(), prototype->getRects());
  EXPECT_EQ(prototype->getY(), 0.0f) << "placing leaves the prototype where it was";
}

// Regions are matched to maps by id, independent of where the two arrays stand in the document.
// Region 99 comes first in the list and names no map; the empty jungle list shows that it does not
// fall back to the first map.
TEST_F(ContentDatabaseTest, RegionsJoinTheirMapWhereverTheMapIsListed) {
  writeWithRegion(R"({"map-id": "no-such-map", "id": 99, "game-objects": []})");
  load();
  EXPECT_EQ(model_->getMapGameList()->at(0)->getId(), kJungle);
  EXPECT_EQ(model_->getMapGameList()->at(0)->getType(), 1);
  MapGame* cave = model_->getMapGameList()->at(1);
  EXPECT_EQ(cave->getId(), kCave);
  ASSERT_EQ(cave->getMapRegionList()->size(), 1u) << "listed before the maps, still attached";
  EXPECT_EQ(cave->getMapRegionList()->at(0)->getId(), 30);
  EXPECT_TRUE(model_->getMapGameList()->at(0)->getMapRegionList()->empty()) << "99 is dropped";
}

TEST_F(ContentDatabaseTest, EverySkippedEntryIsLoggedAndTheRestLoads) {
  writeWithRegion(R"({"map-id": "no-such-map", "id": 99, "game-objects": []},
      {"map-id": "8f5d7eae-93cd-44fc-9d85-9b8a3deaccd5", "id": 7, "type": 1,
       "game-objects": [{"x": 0, "y": 0, "id": "nothing-1"}, {"x": 9, "y": 0, "id": "soul-1"}]})");
  // Created before load() so that it catches the lines written during loading.
  LogCapture log;
  load();
  const char* const expected[] = {
      "content: game object \"ghost-1\" has no known type (9); skipped",
      "content: region 99 belongs to \"no-such-map\", which is no map; skipped",
      "content: region 7 places \"nothing-1\", which is no game object; skipped",
  };
  for (const char* line : expected) {
    EXPECT_TRUE(log.contains(line)) << line;
  }
  // The loop above accepts the lines in any order; the count rules out further messages.
  EXPECT_EQ(log.lines().size(), 3u);
  EXPECT_EQ(model_->getGameObjectList()->size(), 6u);
  // The object that cannot be found leaves no gap, so the soul listed after it sits at index 0.
  ASSERT_EQ(region(0, 0)->getMapObjectList()->size(), 1u) << "the soul is placed";
  EXPECT_EQ(region(0, 0)->getMapObjectList()->at(0)->getId(), "soul-1");
}

TEST_F(ContentDatabaseTest, AMapOfAnUnknownIdStaysAJungleMapWithAWarning) {
  writeContent(R"({
    "map-games": [{"id": "swamp-1"}, {"id": "8f5d7eae-93cd-44fc-9d85-9b8a3deaccd5"}],
    "map-regions": [{"map-id": "swamp-1", "id": 4, "game-objects": []}]
  })");
  // Set before loading, because the comparison at the end needs the warning to be logged.
  engine::setLogLevel(engine::LogLevel::Warning);
  LogCapture log;
  load();
  ASSERT_EQ(model_->getMapGameList()->size(), 2u);
  MapGame* swamp = model_->getMapGameList()->at(0);
  EXPECT_EQ(swamp->getType(), MapType::Jungle);
  EXPECT_EQ(swamp->getBgFileName(), "");
  ASSERT_EQ(swamp->getMapRegionList()->size(), 1u) << "its regions still join it";
  EXPECT_EQ(swamp->getMapRegionList()->at(0)->getId(), 4);
  // Compares the whole log, so the known jungle map listed second must not add a line.
  EXPECT_EQ(log.lines(),
            std::vector<std::string>{
                "content: map \"swamp-1\" is no known map; read as a jungle map without pictures"});
}

// Parsing happens in readContentAhead() and the lists are filled by loadDatas(), so the calls must
// come in this order. The expected sizes are those that kContent gives when load() reads it
// directly.
TEST_F(ContentDatabaseTest, ContentParsedAheadLoadsAsContentReadAtLoading) {
  writeContent(kContent);
  model_->readContentAhead();
  model_->loadDatas();
  ASSERT_EQ(model_->getGameObjectList()->size(), 6u);
  EXPECT_EQ(model_->getGameObjectList()->at(0)->getId(), kAnimated);
  ASSERT_EQ(model_->getMapGameList()->size(), 2u);
  EXPECT_EQ(model_->getMapGameList()->at(1)->getMapRegionList()->size(), 1u);
}

TEST_F(ContentDatabaseTest, AMissingOrBrokenFileLeavesTheListsEmpty) {
  std::vector<std::string> texts = hiddenNestingDocuments();
  // The cut-off object fails to parse. The array and the string are valid JSON, but their root is
  // not an object, and they must be reported in the same way.
  texts.insert(texts.end(), {"", "{\"game-objects\": [", "[1, 2, 3]", "\"db\""});
  for (const std::string& text : texts) {
    if (!text.empty()) {
      writeContent(text);
    }
    LogCapture log;
    // A fresh model for each document, so nothing loaded from one can show up in the checks of the
    // next. It does not come from SetUp and needs its own setStorage() call.
    engine::RefPtr<DataModel> model = DataModel::create();
    model->setStorage(&director()->getFileUtils(), &director()->getKeyValueStore());
    model->loadDatas();
    // Objects and maps are loaded in separate steps, and each step reports the unusable document
    // itself.
    EXPECT_TRUE(log.contains("loadGameObjects error!")) << text;
    EXPECT_TRUE(log.contains("loadMapGames error!")) << text;
    EXPECT_TRUE(model->getGameObjectList()->empty());
    EXPECT_TRUE(model->getMapGameList()->empty());
    // Items, achievements and beasts do not depend on "db.json", so they keep their full counts.
    EXPECT_EQ(model->getItemShopList()->size(), ItemTable::all().size())
        << "the catalogues still load";
    EXPECT_EQ(model->getAchievementList()->size(), 10u);
    EXPECT_EQ(model->getBeastList()->size(), 15u);
    ASSERT_NE(model->getUser(), nullptr);
  }
}

// A value of the wrong type is not converted: the string "10" does not become 10, it reads as if
// the key were absent and yields zero or an empty string. Numbers out of range are clamped
// instead.
TEST_F(ContentDatabaseTest, ValuesOfTheWrongTypeReadAsMissing) {
  writeContent(R"({
    "game-objects": [
      {"code": 5, "width": "wide", "height": [1], "id": "rock-1", "type": 1,
       "bounding-boxes": [{"x": "1", "y": true, "width": {}, "height": 4}, 7, "box"]},
      {"code": "b", "id": "block-1", "type": "2"},
      {"code": "c", "id": "soul-c", "type": 3.9, "bounding-boxes": {"x": 1}},
      "not an object",
      {"code": "huge", "id": "huge-1", "type": 5, "width": 1e300,
       "bounding-boxes": [{"x": 1e20, "y": -1e20, "width": 2, "height": 3}]}
    ],
    "map-games": [{"id": ["8f5d7eae-93cd-44fc-9d85-9b8a3deaccd5"]}, 4, {"id": "8f5d7eae-93cd-44fc-9d85-9b8a3deaccd5"}],
    "map-regions": [{"map-id": "8f5d7eae-93cd-44fc-9d85-9b8a3deaccd5", "id": "3", "milestone": null,
                     "game-objects": [{"x": "10", "y": 20, "id": "rock-1"}, {"id": 5}, []]},
                    {"map-id": 1, "game-objects": "none"}]
  })");
  load();
  DataModel::GameObjectList* prototypes = model_->getGameObjectList();
  // What remains is rock-1, soul-c and huge-1. The bare string in the list is dropped along with
  // block-1.
  ASSERT_EQ(prototypes->size(), 3u) << "type \"2\" is no type; 3.9 reads as 3";
  GameObject* rock = prototypes->at(0);
  // The numeric code reads as an empty string, and the extension is still added.
  EXPECT_EQ(rock->getFileName(), ".png");
  EXPECT_EQ(rock->getWidth(), 0.0f);
  EXPECT_EQ(rock->getHeight(), 0.0f);
  // Elements that are not objects still count as boxes: 7 and "box" become empty rectangles. In
  // the first box only the height of 4 is usable.
  ASSERT_EQ(rock->getRectSize(), 3);
  EXPECT_EQ(rock->getRects()[0], engine::RectF(0, 0, 0, 4));
  EXPECT_EQ(rock->getRects()[1], engine::RectF());
  EXPECT_EQ(prototypes->at(1)->getGameObjectType(), GameObjectType::Soul);
  EXPECT_EQ(prototypes->at(1)->getId(), "soul-c");
  // An object in place of the box array reads as an empty list.
  EXPECT_EQ(prototypes->at(1)->getRectSize(), 0);
  GameObject* huge = prototypes->at(2);
  EXPECT_GT(huge->getWidth(), 1e38f) << "clamped to the float range";
  // Origins are limited to the 32-bit integer range, so 1e20 stops at the largest int and -1e20 at
  // the smallest. As a float the literal 2147483647 rounds to 2147483648, and the comparison is
  // made with that value.
  EXPECT_EQ(huge->getRects()[0].origin.x, 2147483647.0f);
  EXPECT_EQ(huge->getRects()[0].origin.y, -2147483648.0f);

  ASSERT_EQ(model_->getMapGameList()->size(), 3u) << "every entry is a map, known or not";
  // An id given as an array and the bare number 4 both produce a map with an empty id, which puts
  // the jungle map at index 2.
  EXPECT_EQ(model_->getMapGameList()->at(0)->getId(), "");
  EXPECT_EQ(model_->getMapGameList()->at(1)->getId(), "");
  MapGame* jungle = model_->getMapGameList()->at(2);
  ASSERT_EQ(jungle->getMapRegionList()->size(), 1u);
  MapRegion* placed = jungle->getMapRegionList()->at(0);
  EXPECT_EQ(placed->getId(), 0);
  EXPECT_EQ(placed->getMilestone(), 0);
  // Only rock-1 is placed; the entry with the numeric id and the empty array name no prototype.
  ASSERT_EQ(placed->getMapObjectList()->size(), 1u);
  EXPECT_EQ(placed->getMapObjectList()->at(0)->getX(), 0.0f);
  // The y of 20 is a proper number and gets the usual obstacle offset of one. The x given as a
  // string reads as 0.
  EXPECT_EQ(placed->getMapObjectList()->at(0)->getY(), 19.0f);
}

TEST_F(ContentDatabaseTest, GroupingKeepsTheOrderWithinAKind) {
  engine::RefPtr<DataModel::GameObjectList> list = DataModel::GameObjectList::create();
  // The tag of each object is its index here, so the tags show the original position after
  // sorting. The last object comes from GameObject::create() and belongs to none of the five
  // kinds.
  const int kinds[] = {3, 1, 5, 2, 1, 4, 9};
  for (int i = 0; i < 7; ++i) {
    GameObject* object =
        kinds[i] == 9 ? GameObject::create() : DataModel::createGameObject(kinds[i], "");
    object->setTag(i);
    list->pushBack(object);
  }
  // Kinds run from 1 to 5; the numbers on either side give null rather than a generic object.
  EXPECT_EQ(DataModel::createGameObject(0, ""), nullptr);
  EXPECT_EQ(DataModel::createGameObject(6, ""), nullptr);
  engine::RefPtr<DataModel::GameObjectList> obstacles = DataModel::findMapObjectList(list.get(), 1);
  ASSERT_EQ(obstacles->size(), 2u);
  EXPECT_EQ(obstacles->at(0)->getTag(), 1);
  EXPECT_EQ(obstacles->at(1)->getTag(), 4);
  engine::RefPtr<DataModel::GameObjectList> sorted = DataModel::getSortedMapObjectList(list.get());
  // By kind: 1 and 4 are the obstacles, 3 the block, 0 the soul, 5 the item and 2 the decoration.
  // Tag 6 is missing because its object has no kind.
  const int tags[] = {1, 4, 3, 0, 5, 2};
  ASSERT_EQ(sorted->size(), 6u) << "an object of no kind is left out";
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(sorted->at(i)->getTag(), tags[i]) << i;
  }
}

// Uses no fixture, since createGameObject() is static and takes the id directly. The item's type
// comes from that id alone; an empty id or the id of an obstacle still gives an Item, with type 0.
TEST(ContentPickupTest, PickupKindsComeFromTheContentId) {
  const struct {
    const char* id;
    int type;
  } table[] = {
      {"c141df72-3989-43df-9748-94273e897e18", 1}, {"aea07235-75df-4df1-95a8-4fccb1be7abf", 2},
      {"8e551193-5aa5-4db7-acd0-561c8d53a4ca", 3}, {"255b4502-a6d5-4d6a-a76d-5fb4ecf32f05", 4},
      {"e5a6b7e5-06b2-4d61-b939-725a5bca3716", 0}, {"", 0},
  };
  for (const auto& row : table) {
    // The cast is valid because the requested kind is Item whatever the id says.
    engine::RefPtr<Item> item =
        static_cast<Item*>(DataModel::createGameObject(GameObjectType::Item, row.id));
    EXPECT_EQ(item->getType(), row.type) << row.id;
    EXPECT_EQ(item->getGameObjectType(), GameObjectType::Item);
    EXPECT_FALSE(item->getIsDestroyed());
  }
}
