#pragma once

#include <string>

#include "engine/base/RefList.h"
#include "engine/base/RefPtr.h"
#include "world/MapRegion.h"

// Kinds of map. Runs only ever play the first three.
namespace MapType {
enum : int { Jungle = 1, Bridge = 2, Cave = 3 };
}

// One map kind: its content id, its background and foreground pictures and
// its regions, which it owns.
class MapGame : public engine::RefCounted {
 public:
  static MapGame* create(const std::string& id);
  // True for the content ids of the map table; any other id sets up as a
  // jungle map without pictures.
  static bool isKnownId(const std::string& id);

  virtual const std::string& getId() const;
  virtual void setId(const std::string& id);
  virtual int getType() const;
  virtual void setType(int type);
  virtual const std::string& getBgFileName() const;
  virtual void setBgFileName(const std::string& fileName);
  virtual const std::string& getFgFileName() const;
  virtual void setFgFileName(const std::string& fileName);
  virtual engine::RefList<MapRegion>* getMapRegionList() const;
  virtual void setMapRegionList(engine::RefList<MapRegion>* list);
  virtual bool setUp(const std::string& id);

 private:
  std::string id_;
  int type_ = MapType::Jungle;
  std::string bgFileName_;
  std::string fgFileName_;
  engine::RefPtr<engine::RefList<MapRegion>> mapRegionList_;
};
