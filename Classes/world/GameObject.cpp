/*
 * Holds the position, size, file names and collision boxes of a world object and tests those boxes
 * for contact. Boxes are stored relative to the object, so moving it means changing x and y alone;
 * getBoundingBox shifts a box into place at the moment isImpact needs it. Subclasses clone through
 * makeClone, which relies on copyTo for the fields kept here.
 */
#include "world/GameObject.h"

GameObject* GameObject::create() {
  return engine::createWithSetUp<GameObject>();
}

int GameObject::getTag() const {
  return tag_;
}

void GameObject::setTag(int tag) {
  tag_ = tag;
}

int GameObject::getGameObjectType() const {
  return gameObjectType_;
}

void GameObject::setGameObjectType(int type) {
  gameObjectType_ = type;
}

const std::string& GameObject::getId() const {
  return id_;
}

void GameObject::setId(const std::string& id) {
  id_ = id;
}

const std::string& GameObject::getFileName() const {
  return fileName_;
}

void GameObject::setFileName(const std::string& fileName) {
  fileName_ = fileName;
}

const std::string& GameObject::getJsonFileName() const {
  return jsonFileName_;
}

void GameObject::setJsonFileName(const std::string& fileName) {
  jsonFileName_ = fileName;
}

const std::string& GameObject::getAtlasFileName() const {
  return atlasFileName_;
}

void GameObject::setAtlasFileName(const std::string& fileName) {
  atlasFileName_ = fileName;
}

float GameObject::getX() const {
  return x_;
}

void GameObject::setX(float x) {
  x_ = x;
}

float GameObject::getY() const {
  return y_;
}

void GameObject::setY(float y) {
  y_ = y;
}

float GameObject::getWidth() const {
  return width_;
}

void GameObject::setWidth(float width) {
  width_ = width;
}

float GameObject::getHeight() const {
  return height_;
}

void GameObject::setHeight(float height) {
  height_ = height;
}

int GameObject::getRectSize() const {
  return rectSize_;
}

// Keep this in step with setRects: isImpact reads this many boxes and does not know the array's
// real length.
void GameObject::setRectSize(int rectSize) {
  rectSize_ = rectSize;
}

const engine::RectF* GameObject::getRects() const {
  return rects_.get();
}

const GameObject::RectArray& GameObject::getRectArray() const {
  return rects_;
}

// Replaces this object's reference only; clones that share the former array keep it.
void GameObject::setRects(RectArray rects) {
  rects_ = std::move(rects);
}

engine::RectF GameObject::getOutsideBoundingBox() const {
  return engine::RectF(x_, y_, width_, height_);
}

engine::PointF GameObject::getCenterPosition() const {
  // The position is a corner, not the centre: x 10 with width 40 gives 30.
  return engine::PointF(x_ + width_ * 0.5f, y_ + height_ * 0.5f);
}

bool GameObject::setUp() {
  return true;
}

GameObject* GameObject::clone() const {
  return nullptr;
}

engine::RectF GameObject::getBoundingBox(const engine::RectF& box) const {
  // An object at (200, 50) with a 30 by 20 box at (5, 10) gives a box at (205, 60), still 30 by
  // 20.
  return engine::RectF(x_ + box.origin.x, y_ + box.origin.y, box.size.width, box.size.height);
}

// Expects `other` in the same coordinates as the object's position. An object with no box array,
// or a size of 0, never hits anything.
bool GameObject::isImpact(const engine::RectF& other) const {
  if (rects_ == nullptr) {
    return false;
  }
  for (int i = 0; i < rectSize_; ++i) {
    if (getBoundingBox(rects_[i]).intersectsRect(other)) {
      return true;
    }
  }
  return false;
}

// A field added to this class has to be added here, or clones silently keep its default. The tag
// is copied too, so a clone shares its source's tag until setTag gives it another.
void GameObject::copyTo(GameObject* target) const {
  target->tag_ = tag_;
  target->gameObjectType_ = gameObjectType_;
  target->id_ = id_;
  target->fileName_ = fileName_;
  target->jsonFileName_ = jsonFileName_;
  target->atlasFileName_ = atlasFileName_;
  target->x_ = x_;
  target->y_ = y_;
  target->width_ = width_;
  target->height_ = height_;
  target->rectSize_ = rectSize_;
  target->rects_ = rects_;
}
