/*
 * Chooses maps and regions by draws and copies a region's objects into the world. changeMap
 * advances the previous, current and next types held by mapSchedule_, while generateRegion asks
 * that schedule which region type is wanted and draws one from currentMap_. placeRegion then
 * appends the copies to mapObjectList_ and finds the block that marks the world's end. nextBlockX_
 * must be set before placeRegion, since the copies are shifted by it.
 */
#include "action/rangeRand.h"
#include "engine/base/Log.h"
#include "engine/base/ValueBox.h"
#include "framework/EventCode.h"
#include "model/MainModel.h"

// Which map comes next, which region of it, and where its objects go.

namespace {

struct MapOdds {
  int type;
  // Cumulative: before the run, during the run.
  float before;
  float during;
};

const MapOdds kJungleOnly[] = {{MapType::Jungle, 1.0f, 1.0f}};
const MapOdds kWithBridge[] = {{MapType::Bridge, 0.4f, 0.5f}, {MapType::Jungle, 1.0f, 1.0f}};
const MapOdds kWithCave[] = {
    {MapType::Cave, 0.3f, 0.4f}, {MapType::Bridge, 0.6f, 0.7f}, {MapType::Jungle, 1.0f, 1.0f}};

// A uniform draw in [0, 1): never 1, or the last region of a list could
// come up although the draw leaves it out.
float drawUniform() {
  return rangeRand(0.0f, 1.0f);
}

}  // namespace

int MainModel::mapTypeForDraw(int milestone, bool beforeRun, float u) {
  const MapOdds* odds = nullptr;
  size_t count = 0;
  if (milestone == 0 || milestone == 500) {
    odds = kJungleOnly;
    count = 1;
  } else if (milestone == 1000 || milestone == 2000) {
    odds = kWithBridge;
    count = 2;
  } else if (milestone == 3000 || milestone == 4000) {
    odds = kWithCave;
    count = 3;
  }
  for (size_t i = 0; i < count; ++i) {
    // The first row whose limit reaches u wins, so the rows must rise and end at 1. With
    // kWithBridge and u = 0.45 the draw before the run gives Jungle, as 0.45 is above 0.4, while
    // during the run 0.5 covers it and gives Bridge.
    if (u <= (beforeRun ? odds[i].before : odds[i].during)) {
      return odds[i].type;
    }
  }
  // Reached for a milestone that has no odds, where count stayed 0.
  return -1;
}

int MainModel::regionIndexForDraw(int count, float u) {
  // n - 1, not n: with two or more candidates the last one is never drawn.
  return static_cast<int>(u * static_cast<float>(count - 1));
}

int MainModel::generateMapType() {
  // Distance grows only once play has begun, so an exact zero marks a draw made before it. Such a
  // draw uses the best run's milestone instead of the current one.
  const bool beforeRun = statistics_.getDistance() == 0.0f;
  return mapTypeForDraw(
      beforeRun ? statistics_.getHighScoreMilestone() : statistics_.getMilestone(), beforeRun,
      drawUniform());
}

MapGame* MainModel::findMap(int type) const {
  if (DataModel::MapGameList* maps = getMapGameList()) {
    for (const auto& map : *maps) {
      if (map->getType() == type) {
        return map.get();
      }
    }
  }
  return nullptr;
}

MapGame* MainModel::generateMap() {
  return findMap(generateMapType());
}

void MainModel::changeMap() {
  mapSchedule_.shift(generateMapType());
  const int prev = mapSchedule_.getPrevMapType();
  const int current = mapSchedule_.getCurrentMapType();
  const int next = mapSchedule_.getNextMapType();
  engine::logDebug("prevMapType: %d", prev);
  engine::logDebug("currentMapType: %d", current);
  engine::logDebug("nextMapType: %d", next);
  // The map is replaced only when the type differs. findMap may give null here, and findRegions
  // then answers with an empty list.
  if (current != prev) {
    setCurrentMap(findMap(current));
    if (!currentMap_) {
      engine::logWarning("no map of type %d in the content; no region comes until the next map",
                         current);
    }
    fire(EventCode::MapChanged);
    engine::logDebug("map changed!");
  }
  // A type already held as previous or current is not announced again: Jungle, Jungle, Cave
  // announces Cave, but Cave, Jungle, Cave does not.
  if (next != prev && next != current) {
    fire(EventCode::MapTypeComing, engine::IntBox::create(next));
  }
}

engine::RefList<MapRegion>* MainModel::findRegions(int type) const {
  engine::RefList<MapRegion>* found = engine::RefList<MapRegion>::create();
  if (found == nullptr || !currentMap_ || currentMap_->getMapRegionList() == nullptr) {
    return found;
  }
  for (const auto& region : *currentMap_->getMapRegionList()) {
    if (region->getType() == type) {
      found->pushBack(region.get());
    }
  }
  return found;
}

MapRegion* MainModel::generateRegion() {
  const int last = currentRegion_ ? currentRegion_->getType() : -1;
  const int wanted = mapSchedule_.wantedRegionType(runStarted_, last, isPlaying_);
  mapSchedule_.regionWanted(last, wanted);
  engine::RefList<MapRegion>* regions = findRegions(wanted);
  const float u = drawUniform();
  if (regions == nullptr || regions->empty()) {
    if (!missingRegionLogged_) {
      engine::logWarning("no region of type %d in map type %d; the world waits for one", wanted,
                         mapSchedule_.getCurrentMapType());
      missingRegionLogged_ = true;
    }
    // The schedule was told of the wanted type before the search, so it must also hear that none
    // was placed.
    mapSchedule_.regionMissing();
    return nullptr;
  }
  return regions->at(static_cast<size_t>(regionIndexForDraw(regions->count(), u)));
}

engine::RefList<GameObject>* MainModel::getClonedMapObjectList() {
  engine::RefList<GameObject>* clones = engine::RefList<GameObject>::create();
  if (clones == nullptr || !currentRegion_ || currentRegion_->getMapObjectList() == nullptr) {
    return clones;
  }
  for (const auto& object : *currentRegion_->getMapObjectList()) {
    if (object->getGameObjectType() == GameObjectType::Item) {
      // At most one pickup per item window.
      if (!itemWindow_.place()) {
        continue;
      }
    }
    // The region's own object stays unchanged for later draws. One at x 100 with nextBlockX_ at
    // 2000 gives a copy at 2100.
    GameObject* clone = object->clone();
    if (clone == nullptr) {
      continue;
    }
    clone->setX(clone->getX() + nextBlockX_);
    clone->setTag(getTag());
    clones->pushBack(clone);
  }
  return clones;
}

engine::RefList<GameObject>* MainModel::placeRegion(MapRegion* region) {
  if (region == nullptr) {
    return nullptr;
  }
  missingRegionLogged_ = false;
  // getClonedMapObjectList reads currentRegion_, so it is set first. The last block is searched
  // only after the copies are in the list.
  setCurrentRegion(region);
  engine::RefList<GameObject>* clones = getClonedMapObjectList();
  if (clones != nullptr) {
    for (const auto& clone : *clones) {
      mapObjectList_->pushBack(clone.get());
    }
  }
  setLastMapBlock(findLastMapBlock());
  return clones;
}

MapBlock* MainModel::findLastMapBlock() const {
  MapBlock* last = nullptr;
  float bestX = 0.0f;
  for (const auto& object : *mapObjectList_) {
    // Only blocks right of x 0 count, and on equal x the earlier one stays.
    if (object->getGameObjectType() == GameObjectType::MapBlock && object->getX() > bestX) {
      bestX = object->getX();
      last = static_cast<MapBlock*>(object.get());
    }
  }
  return last;
}

void MainModel::generateChangeMapTime() {
  mapSchedule_.generateChangeMapTime();
}

void MainModel::generateItemTime() {
  itemWindow_.generateItemTime();
}
