#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "ContentDb.h"
#include "ResourceFiles.h"
#include "SceneSheets.h"
#include "data/DataModel.h"
#include "data/ItemTable.h"
#include "engine/base/RefPtr.h"
#include "support/EngineTest.h"
#include "world/Impediment.h"
#include "world/Item.h"
#include "world/MapGame.h"
#include "world/MapRegion.h"

namespace content {
namespace {

// Compared with getGameObjectType().
constexpr int kImpediment = 1, kBlock = 2, kSoul = 3;
// Compared with a region's getType(); a different set of numbers from the object types above.
constexpr int kPlain = 0, kEntrance = 1, kTutorial = 2, kOpening = 3;
// A player reacts in 0.3 s; at the top speed of about 934 units a second that is this much run.
constexpr float kReactionRun = 0.3f * 934.0f;

// Also tells the two sorts of block apart: a block without boxes counts as floor, one with boxes
// as a terrain obstacle.
bool hasBoxes(const GameObject* o) {
  return o->getRectSize() > 0;
}

bool isObstacle(const GameObject* o) {
  return (o->getGameObjectType() == kImpediment || o->getGameObjectType() == kBlock) && hasBoxes(o);
}

bool isBreakable(const GameObject* o) {
  // The cast gives null for blocks and souls, which therefore never count as breakable.
  auto* impediment = dynamic_cast<const Impediment*>(o);
  return impediment && Impediment::isBreakableType(impediment->getType());
}

// Which forms (bit 1 wings, 2 power, 4 tiny) pass the object where the game
// placed it, by the generator's own rule.
int survivingForms(const GameObject* o) {
  assetgen::Prototype prototype;
  prototype.breakable = isBreakable(o);
  for (int i = 0; i < o->getRectSize(); ++i) {
    const engine::RectF& r = o->getRects()[i];
    // Boxes go in relative to the object; its height in the region is passed separately below.
    prototype.boxes.push_back({r.origin.x, r.origin.y, r.size.width, r.size.height});
  }
  return assetgen::survivingForms(prototype, o->getY());
}

float frontReach(int forms) {
  return static_cast<float>(assetgen::frontReach(forms));
}

float boxLeft(const GameObject* o) {
  // Boxes are relative to the object, so its x is added. Without boxes the start value 1e9 would
  // come back, so callers pass only objects that isObstacle accepted.
  float v = 1e9f;
  for (int i = 0; i < o->getRectSize(); ++i)
    v = std::min(v, o->getX() + o->getRects()[i].origin.x);
  return v;
}

float boxRight(const GameObject* o) {
  float v = -1e9f;
  for (int i = 0; i < o->getRectSize(); ++i)
    v = std::max(v, o->getX() + o->getRects()[i].origin.x + o->getRects()[i].size.width);
  return v;
}

std::vector<const GameObject*> obstaclesOf(const MapRegion* r) {
  std::vector<const GameObject*> out;
  for (size_t i = 0; i < r->getMapObjectList()->size(); ++i) {
    const GameObject* o = r->getMapObjectList()->at(i);
    if (isObstacle(o))
      out.push_back(o);
  }
  // Ordered by the left edge of the boxes rather than by the object's x, since that edge is what
  // the player meets first. Obstacles with equal edges keep their list order.
  std::stable_sort(out.begin(), out.end(), [](const GameObject* a, const GameObject* b) {
    return boxLeft(a) < boxLeft(b);
  });
  return out;
}

// What the tutorial prompts for: 1 a ground obstacle to fly over, 2 an overhead one to slip
// under, 3 a breakable one to smash, 4 a terrain wall.
int tutorialKind(const GameObject* o) {
  int forms = survivingForms(o);
  if (o->getGameObjectType() == kBlock)
    return forms == 1 ? 4 : 0;
  // Tested before the form masks, so a breakable obstacle is always kind 3 whichever forms pass
  // it.
  if (isBreakable(o))
    return 3;
  if (forms == 4)
    return 2;
  // By here a mask of 4 alone is taken, so any mask with the wings bit, such as 5 for wings and
  // tiny, is kind 1. An unbreakable one that only power passes gives 0, which no tutorial expects.
  return (forms & 1) ? 1 : 0;
}

class ContentDbTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The resource root and the storage have to be set before the loads, which read through them.
    director()->getFileUtils().setResourceRoot(KOVA_RESOURCES_DIR);
    model_ = DataModel::create();
    model_->setStorage(&director()->getFileUtils(), &director()->getKeyValueStore());
    model_->loadGameObjects();
    model_->loadMapGames();
    std::string text;
    ASSERT_TRUE(readText("db.json", text));
    // A failed ASSERT in SetUp makes googletest skip the test body, so no test runs with an empty
    // raw_.
    ASSERT_TRUE(Json::Reader().parse(text, raw_));
  }
  void TearDown() override {
    // The model was given pointers to the director's file utilities and store, so it is released
    // before the base class tears down.
    model_.reset();
    EngineTest::TearDown();
  }

  const MapGame* map(const std::string& id) const {
    auto* maps = model_->getMapGameList();
    for (size_t i = 0; i < maps->size(); ++i) {
      if (maps->at(i)->getId() == id)
        return maps->at(i);
    }
    return nullptr;
  }

  // The regions the generator draws from: with two or more of a kind, the last is a spare.
  std::vector<const MapRegion*> drawnRegions(const MapGame* m) const {
    std::map<int, std::vector<const MapRegion*>> byType;
    for (size_t i = 0; i < m->getMapRegionList()->size(); ++i)
      byType[m->getMapRegionList()->at(i)->getType()].push_back(m->getMapRegionList()->at(i));
    std::vector<const MapRegion*> out;
    for (auto& [type, list] : byType) {
      // Three regions of a type give two, two give one, and a single one stays. The one dropped is
      // the last in the map's list.
      if (list.size() >= 2)
        list.pop_back();
      out.insert(out.end(), list.begin(), list.end());
    }
    return out;
  }

  engine::RefPtr<DataModel> model_;
  Json::Value raw_;
};

TEST_F(ContentDbTest, LoadsEveryEntryWithoutSkipping) {
  ASSERT_EQ(model_->getGameObjectList()->size(), raw_["game-objects"].size());
  size_t regions = 0;
  auto* maps = model_->getMapGameList();
  ASSERT_EQ(maps->size(), raw_["map-games"].size());
  for (size_t i = 0; i < maps->size(); ++i)
    regions += maps->at(i)->getMapRegionList()->size();
  ASSERT_EQ(regions, raw_["map-regions"].size());
  std::map<std::pair<std::string, int>, size_t> placed;
  // Keyed by map and region id together, so equal region ids in different maps stay apart.
  for (const Json::Value& r : raw_["map-regions"])
    placed[{r["map-id"].asString(), r["id"].asInt()}] = r["game-objects"].size();
  for (size_t i = 0; i < maps->size(); ++i) {
    auto* list = maps->at(i)->getMapRegionList();
    for (size_t k = 0; k < list->size(); ++k) {
      // A loaded region with no raw entry reads as 0 objects here. The extra parentheses keep the
      // comma inside the braces from splitting the macro's arguments.
      EXPECT_EQ(list->at(k)->getMapObjectList()->size(),
                (placed[{maps->at(i)->getId(), list->at(k)->getId()}]))
          << "region " << list->at(k)->getId();
    }
  }
}

TEST_F(ContentDbTest, PrototypesCarryTheGamesIdsAndBoxesInsideTheirPictures) {
  std::set<std::string> animated;
  auto* objects = model_->getGameObjectList();
  for (size_t i = 0; i < objects->size(); ++i) {
    const GameObject* o = objects->at(i);
    if (auto* impediment = dynamic_cast<const Impediment*>(o)) {
      EXPECT_NE(impediment->getType(), 0) << o->getId() << " is no impediment the game knows";
    }
    if (!o->getJsonFileName().empty())
      animated.insert(o->getId());
    for (int k = 0; k < o->getRectSize(); ++k) {
      const engine::RectF& r = o->getRects()[k];
      // The right and top edges may exceed the picture by 0.01 to absorb float rounding; the left
      // and bottom edges get no such margin.
      EXPECT_TRUE(r.origin.x >= 0 && r.origin.y >= 0 &&
                  r.origin.x + r.size.width <= o->getWidth() + 0.01f &&
                  r.origin.y + r.size.height <= o->getHeight() + 0.01f)
          << o->getFileName() << " box " << k << " lies outside its picture";
    }
  }
  // The set holds ids, so this counts distinct objects with an animation file. Adding or removing
  // one in the content means changing this number.
  EXPECT_EQ(animated.size(), 10u);
  for (const char* id : {"ea0b9cbc-7c4e-4c0d-887b-ce89ba86359b"})
    EXPECT_NE(map(id), nullptr);
  for (const PlayedMap& m : playedMaps())
    EXPECT_NE(map(m.id), nullptr) << m.sheets;
}

// A pickup whose id the item table does not name would be placed in runs and give nothing.
TEST_F(ContentDbTest, EveryPickupIsAnItemOfTheTableAndEveryTableItemFoundIsInTheContent) {
  std::map<int, int> pickups;
  auto* objects = model_->getGameObjectList();
  for (size_t i = 0; i < objects->size(); ++i) {
    if (auto* item = dynamic_cast<const Item*>(objects->at(i))) {
      EXPECT_NE(ItemTable::find(item->getType()), nullptr) << item->getId();
      ++pickups[item->getType()];
    }
  }
  for (const ItemDefinition& item : ItemTable::all()) {
    EXPECT_EQ(pickups[item.type], item.pickupId != nullptr ? 1 : 0) << "item " << item.type;
  }
}

TEST_F(ContentDbTest, PlayedMapsHaveEnoughRegionsOfEveryKind) {
  for (const PlayedMap& pm : playedMaps()) {
    const MapGame* m = map(pm.id);
    ASSERT_NE(m, nullptr);
    std::map<int, int> drawn;
    for (const MapRegion* r : drawnRegions(m))
      ++drawn[r->getType()];
    // Counts are taken after the spare is dropped, so 8 drawn means at least 9 plain regions in
    // the map. A missing kind reads as 0 and fails.
    EXPECT_GE(drawn[kPlain], 8) << pm.sheets;
    EXPECT_GE(drawn[kEntrance], 2) << pm.sheets;
    EXPECT_GE(drawn[kOpening], 2) << pm.sheets;
    // Holds for one tutorial region as well as for two, since the second would be the spare.
    EXPECT_EQ(drawn[kTutorial], 1) << pm.sheets;
  }
}

// A region ends at its right-most block, so the floor must run without a gap to its end.
TEST_F(ContentDbTest, FloorRunsUnbrokenAndPlainRegionsHaveTheirLength) {
  auto* maps = model_->getMapGameList();
  for (size_t i = 0; i < maps->size(); ++i) {
    auto* regions = maps->at(i)->getMapRegionList();
    for (size_t k = 0; k < regions->size(); ++k) {
      const MapRegion* r = regions->at(k);
      std::vector<const GameObject*> floor;
      float end = 0;
      const GameObject* last = nullptr;
      for (size_t j = 0; j < r->getMapObjectList()->size(); ++j) {
        const GameObject* o = r->getMapObjectList()->at(j);
        if (o->getGameObjectType() != kBlock)
          continue;
        EXPECT_GT(o->getX(), 0.0f) << "region " << r->getId();
        // With equal x the later block in the list wins.
        if (!last || o->getX() >= last->getX())
          last = o;
        if (!hasBoxes(o))
          floor.push_back(o);
        end = std::max(end, o->getX() + o->getWidth());
      }
      ASSERT_FALSE(floor.empty()) << "region " << r->getId();
      // The list need not be ordered by x, and the gap check compares neighbours.
      std::sort(floor.begin(), floor.end(),
                [](const GameObject* a, const GameObject* b) { return a->getX() < b->getX(); });
      // Together with the check above, the first floor piece must start beyond 0 and no further
      // than 1.
      EXPECT_LE(floor.front()->getX(), 1.0f) << "region " << r->getId();
      for (size_t j = 1; j < floor.size(); ++j) {
        // Touching or overlapping is fine: after a piece at x 1 with width 500, the next may start
        // at 501 at most.
        EXPECT_LE(floor[j]->getX(), floor[j - 1]->getX() + floor[j - 1]->getWidth())
            << "gap in the floor of region " << r->getId();
      }
      EXPECT_FALSE(hasBoxes(last)) << "region " << r->getId() << " ends on a terrain block";
      if (r->getType() == kPlain) {
        EXPECT_GE(end, 2000.0f) << "region " << r->getId();
        // The upper limit allows for the width of the last floor piece, which may begin before
        // 5000 and run past it.
        EXPECT_LE(end, 5000.0f + floor.back()->getWidth()) << "region " << r->getId();
      }
    }
  }
}

TEST_F(ContentDbTest, OpeningsAndEntrancesHoldNoObstacleAndTutorialsPromptInOrder) {
  auto* maps = model_->getMapGameList();
  for (size_t i = 0; i < maps->size(); ++i) {
    auto* regions = maps->at(i)->getMapRegionList();
    for (size_t k = 0; k < regions->size(); ++k) {
      const MapRegion* r = regions->at(k);
      std::vector<const GameObject*> obstacles = obstaclesOf(r);
      if (r->getType() == kOpening || r->getType() == kEntrance) {
        EXPECT_TRUE(obstacles.empty()) << "region " << r->getId();
      }
      if (r->getType() != kTutorial)
        continue;
      std::vector<int> kinds;
      for (const GameObject* o : obstacles)
        kinds.push_back(tutorialKind(o));
      // Compares the whole list, so a missing, extra or unrecognised obstacle fails as much as a
      // wrong order.
      EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3, 4})) << "tutorial region " << r->getId();
    }
  }
}

// Some form passes every obstacle, also where obstacles stand side by side, and obstacles
// where a form that passes one does not pass the next leave room to swipe between them: the
// beast may change once the first is behind it, and then needs a reaction's run in front of
// its new form. Tutorial regions are exempt: the run stops at each of their prompts.
TEST_F(ContentDbTest, EveryObstacleIsSurvivableWithRoomToReact) {
  auto* maps = model_->getMapGameList();
  for (size_t i = 0; i < maps->size(); ++i) {
    auto* regions = maps->at(i)->getMapRegionList();
    for (size_t k = 0; k < regions->size(); ++k) {
      if (regions->at(k)->getType() == kTutorial)
        continue;
      std::vector<const GameObject*> list = obstaclesOf(regions->at(k));
      for (size_t a = 0; a < list.size(); ++a) {
        int forms = survivingForms(list[a]);
        // Narrows the mask to forms that pass everything beginning before this obstacle ends: 5
        // here and 4 beside it leave 4. The list is sorted by left edge, so the loop can stop at
        // the first one beyond.
        for (size_t b = a + 1; b < list.size() && boxLeft(list[b]) <= boxRight(list[a]); ++b)
          forms &= survivingForms(list[b]);
        EXPECT_NE(forms, 0) << "region " << regions->at(k)->getId() << ": nothing survives "
                            << list[a]->getFileName() << " at x " << list[a]->getX();
        if (a + 1 == list.size())
          continue;
        const GameObject* next = list[a + 1];
        float gap = boxLeft(next) - boxRight(list[a]);
        // Non-zero when some form that gets through here fails at the next. Mask 5 before mask 4
        // leaves 1, so a player with wings must change; mask 4 before mask 6 leaves 0 and needs no
        // room. A negative gap means overlap, which the loop above has covered.
        if ((forms & ~survivingForms(next)) != 0 && gap >= 0) {
          // The reaction run is 0.3 times 934, about 280 units, to which the reach of the forms
          // that pass the next obstacle is added.
          EXPECT_GE(gap, kReactionRun + frontReach(survivingForms(next)))
              << "region " << regions->at(k)->getId() << ": " << next->getFileName() << " after "
              << list[a]->getFileName();
        }
      }
    }
  }
}

// A soul counts when the beast's centre comes within the form's reach of the soul's corner;
// the world carries every soul past the beast, so only its height decides. Souls lifted on
// arcs must still pass within reach of some form.
TEST_F(ContentDbTest, EverySoulPassesWithinSomeFormsReach) {
  struct Reach {
    float centreY, reach;
  };
  // The bands are 565.5 to 710.5, 120 to 320 and 100 to 200. A soul at y 400 is 238, 180 and 250
  // away from the centres and fails all three.
  const Reach forms[] = {{638, 72.5f}, {220, 100}, {150, 50}};
  auto* maps = model_->getMapGameList();
  for (size_t i = 0; i < maps->size(); ++i) {
    auto* regions = maps->at(i)->getMapRegionList();
    for (size_t k = 0; k < regions->size(); ++k) {
      auto* list = regions->at(k)->getMapObjectList();
      for (size_t j = 0; j < list->size(); ++j) {
        const GameObject* o = list->at(j);
        if (o->getGameObjectType() != kSoul)
          continue;
        bool reached = std::any_of(std::begin(forms), std::end(forms), [&](const Reach& f) {
          return std::fabs(o->getY() - f.centreY) <= f.reach;
        });
        EXPECT_TRUE(reached) << "region " << regions->at(k)->getId() << ": soul at x " << o->getX()
                             << ", y " << o->getY() << " is out of every form's reach";
      }
    }
  }
}

}  // namespace
}  // namespace content
