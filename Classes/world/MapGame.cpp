/*
 * Builds a map description from its content id: type, two picture names and an empty region list.
 * create passes the id to setUp, which fills the fields from the table and makes the list that
 * others fill later through getMapRegionList. Setters can replace each value afterwards without
 * touching the rest.
 */
#include "world/MapGame.h"

namespace {

struct MapKind {
  const char* id;
  int type;
  const char* bgFileName;
  const char* fgFileName;
};

// The fourth map is loaded with the others but never played.
const MapKind kKinds[] = {
    {"8f5d7eae-93cd-44fc-9d85-9b8a3deaccd5", 1, "background_01.png", "foreground_01.png"},
    {"17ab713e-7cf3-4ee5-984c-bee0adfabc44", 2, "background_02.png", "foreground_02.png"},
    {"8bf08b1f-f0e1-44b6-b2ee-56dd5fe63b48", 3, "background_03.png", "foreground_03.png"},
    {"ea0b9cbc-7c4e-4c0d-887b-ce89ba86359b", 4, "background_04.png", "foreground_04.png"},
};

const MapKind* findKind(const std::string& id) {
  for (const MapKind& kind : kKinds) {
    if (id == kind.id) {
      return &kind;
    }
  }
  return nullptr;
}

}  // namespace

MapGame* MapGame::create(const std::string& id) {
  return engine::createWithSetUp<MapGame>(id);
}

// create does not turn an unknown id away, so a caller that cares has to ask here first.
bool MapGame::isKnownId(const std::string& id) {
  return findKind(id) != nullptr;
}

const std::string& MapGame::getId() const {
  return id_;
}

void MapGame::setId(const std::string& id) {
  id_ = id;
}

int MapGame::getType() const {
  return type_;
}

void MapGame::setType(int type) {
  type_ = type;
}

const std::string& MapGame::getBgFileName() const {
  return bgFileName_;
}

void MapGame::setBgFileName(const std::string& fileName) {
  bgFileName_ = fileName;
}

const std::string& MapGame::getFgFileName() const {
  return fgFileName_;
}

void MapGame::setFgFileName(const std::string& fileName) {
  fgFileName_ = fileName;
}

// Lends the list without giving up the map's hold on it.
engine::RefList<MapRegion>* MapGame::getMapRegionList() const {
  return mapRegionList_.get();
}

void MapGame::setMapRegionList(engine::RefList<MapRegion>* list) {
  mapRegionList_ = list;
}

bool MapGame::setUp(const std::string& id) {
  // The id is stored before the lookup, so an unknown one can still be read back through getId.
  id_ = id;
  if (const MapKind* kind = findKind(id)) {
    type_ = kind->type;
    bgFileName_ = kind->bgFileName;
    fgFileName_ = kind->fgFileName;
  }
  engine::RefList<MapRegion>* list = engine::RefList<MapRegion>::create();
  // The missing list is the one failure reported here; an unknown id is not.
  if (list == nullptr) {
    return false;
  }
  setMapRegionList(list);
  return true;
}
