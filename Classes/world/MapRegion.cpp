/*
 * Holds one stretch of a map as plain values plus a shared list of objects. setUp makes an empty
 * list, and the numbers stay 0, which is RegionType::Plain for the type, until their setters are
 * called.
 */
#include "world/MapRegion.h"

MapRegion* MapRegion::create() {
  return engine::createWithSetUp<MapRegion>();
}

int MapRegion::getId() const {
  return id_;
}

void MapRegion::setId(int id) {
  id_ = id;
}

int MapRegion::getTag() const {
  return tag_;
}

void MapRegion::setTag(int tag) {
  tag_ = tag;
}

int MapRegion::getType() const {
  return type_;
}

void MapRegion::setType(int type) {
  type_ = type;
}

int MapRegion::getMilestone() const {
  return milestone_;
}

void MapRegion::setMilestone(int milestone) {
  milestone_ = milestone;
}

engine::RefList<GameObject>* MapRegion::getMapObjectList() const {
  return mapObjectList_.get();
}

void MapRegion::setMapObjectList(engine::RefList<GameObject>* list) {
  mapObjectList_ = list;
}

bool MapRegion::setUp() {
  engine::RefList<GameObject>* list = engine::RefList<GameObject>::create();
  // Failing here keeps a region without a list from being reported as ready.
  if (list == nullptr) {
    return false;
  }
  setMapObjectList(list);
  return true;
}
