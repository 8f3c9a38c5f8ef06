#pragma once

#include "engine/base/RefList.h"
#include "engine/base/RefPtr.h"
#include "world/GameObject.h"

// Kinds of region, read from the content.
namespace RegionType {
enum : int { Plain = 0, Entrance = 1, Tutorial = 2, Opening = 3 };
}

// A hand-made stretch of a map: positioned clones of prototypes, grouped
// impediments, map blocks, souls, items, decorations. Owns its object list.
class MapRegion : public engine::RefCounted {
 public:
  static MapRegion* create();

  virtual int getId() const;
  virtual void setId(int id);
  virtual int getTag() const;
  virtual void setTag(int tag);
  virtual int getType() const;
  virtual void setType(int type);
  virtual int getMilestone() const;
  virtual void setMilestone(int milestone);
  virtual engine::RefList<GameObject>* getMapObjectList() const;
  // Keeps the new list and drops the old one; the same list does nothing.
  virtual void setMapObjectList(engine::RefList<GameObject>* list);
  virtual bool setUp();

 private:
  int id_ = 0;
  int tag_ = 0;
  int type_ = 0;
  int milestone_ = 0;
  engine::RefPtr<engine::RefList<GameObject>> mapObjectList_;
};
