#pragma once

#include <memory>
#include <new>
#include <string>

#include "engine/base/PointF.h"
#include "engine/base/RectF.h"
#include "engine/base/RefCounted.h"

// Kinds of world object; the subclass fixes the value, the base leaves 0.
namespace GameObjectType {
enum : int { Impediment = 1, MapBlock = 2, Soul = 3, Item = 4, Decoration = 5 };
}

// Something that stands in the world ahead of the beast. The content loader
// makes one prototype per content entry; regions and runs place clones of it.
// The collision boxes are one array per prototype, shared by every clone and
// never written through an object, so cloning never copies box data.
class GameObject : public engine::RefCounted {
 public:
  using RectArray = std::shared_ptr<const engine::RectF[]>;

  static GameObject* create();

  virtual int getTag() const;
  virtual void setTag(int tag);
  virtual int getGameObjectType() const;
  virtual void setGameObjectType(int type);
  virtual const std::string& getId() const;
  virtual void setId(const std::string& id);
  virtual const std::string& getFileName() const;
  virtual void setFileName(const std::string& fileName);
  virtual const std::string& getJsonFileName() const;
  virtual void setJsonFileName(const std::string& fileName);
  virtual const std::string& getAtlasFileName() const;
  virtual void setAtlasFileName(const std::string& fileName);
  virtual float getX() const;
  virtual void setX(float x);
  virtual float getY() const;
  virtual void setY(float y);
  virtual float getWidth() const;
  virtual void setWidth(float width);
  virtual float getHeight() const;
  virtual void setHeight(float height);
  virtual int getRectSize() const;
  virtual void setRectSize(int rectSize);
  // Boxes relative to (x, y); rectSize of them. Shared, not owned alone.
  virtual const engine::RectF* getRects() const;
  virtual const RectArray& getRectArray() const;
  virtual void setRects(RectArray rects);
  virtual engine::RectF getOutsideBoundingBox() const;
  virtual engine::PointF getCenterPosition() const;
  virtual bool setUp();
  // A new object of the same class and fields under a deferred release;
  // null for the plain base class.
  virtual GameObject* clone() const;

  // `box` moved to the object's position, never scaled.
  engine::RectF getBoundingBox(const engine::RectF& box) const;
  // Closed test: a box that only touches `other` along an edge counts.
  bool isImpact(const engine::RectF& other) const;

 protected:
  // A fresh T with the base fields of `source`, under a deferred release;
  // it does not pass through setUp. Subclasses copy their own fields after.
  template <typename T>
  static T* makeClone(const T& source) {
    T* copy = new (std::nothrow) T();
    if (copy == nullptr) {
      return nullptr;
    }
    static_cast<const GameObject&>(source).copyTo(copy);
    copy->autorelease();
    return copy;
  }

 private:
  void copyTo(GameObject* target) const;

  int tag_ = 0;
  int gameObjectType_ = 0;
  std::string id_;
  std::string fileName_;
  std::string jsonFileName_;
  std::string atlasFileName_;
  float x_ = 0.0f;
  float y_ = 0.0f;
  float width_ = 0.0f;
  float height_ = 0.0f;
  int rectSize_ = 0;
  RectArray rects_;
};
