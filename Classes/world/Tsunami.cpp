/*
 * Describes the wave by position, size and a collision box kept relative to that position. setUp
 * gives the starting values, and moving the wave is left to whoever calls setPosition. Size and
 * box are separate, so changing one leaves the other as it was.
 */
#include "world/Tsunami.h"

Tsunami* Tsunami::create() {
  return engine::createWithSetUp<Tsunami>();
}

const std::string& Tsunami::getFileName() const {
  return fileName_;
}

void Tsunami::setFileName(const std::string& fileName) {
  fileName_ = fileName;
}

engine::PointF Tsunami::getPosition() const {
  return position_;
}

void Tsunami::setPosition(engine::PointF position) {
  position_ = position;
}

engine::SizeF Tsunami::getSize() const {
  return size_;
}

void Tsunami::setSize(engine::SizeF size) {
  size_ = size;
}

engine::RectF Tsunami::getRect() const {
  return rect_;
}

void Tsunami::setRect(engine::RectF rect) {
  rect_ = rect;
}

engine::RectF Tsunami::getBoundingBox() const {
  // With x at -310 and the starting box, the result spans x -310 to 480.
  return engine::RectF(position_.x + rect_.origin.x, position_.y + rect_.origin.y, rect_.size.width,
                       rect_.size.height);
}

engine::PointF Tsunami::getCenterPosition() const {
  return engine::PointF(position_.x + size_.width * 0.5f, position_.y + size_.height * 0.5f);
}

bool Tsunami::setUp() {
  fileName_ = "datas_ani/data_590_a";
  size_ = engine::SizeF(790.0f, 768.0f);
  rect_ = engine::RectF(0.0f, 0.0f, 790.0f, 768.0f);
  // Needs size_ to be set first: x becomes -790, which puts the right edge at 0.
  position_ = engine::PointF(-size_.width, 0.0f);
  return true;
}
