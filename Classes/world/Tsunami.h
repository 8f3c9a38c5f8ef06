#pragma once

#include <string>

#include "engine/base/PointF.h"
#include "engine/base/RectF.h"
#include "engine/base/RefCounted.h"
#include "engine/base/SizeF.h"

// The wave that chases the beast: its skeleton name, position (lower-left
// corner), size and collision box. It starts just off the left edge.
class Tsunami : public engine::RefCounted {
 public:
  static Tsunami* create();

  virtual const std::string& getFileName() const;
  virtual void setFileName(const std::string& fileName);
  virtual engine::PointF getPosition() const;
  virtual void setPosition(engine::PointF position);
  virtual engine::SizeF getSize() const;
  virtual void setSize(engine::SizeF size);
  virtual engine::RectF getRect() const;
  virtual void setRect(engine::RectF rect);
  // The box moved by the position.
  virtual engine::RectF getBoundingBox() const;
  virtual engine::PointF getCenterPosition() const;
  virtual bool setUp();

 private:
  std::string fileName_;
  engine::PointF position_;
  engine::SizeF size_;
  engine::RectF rect_;
};
