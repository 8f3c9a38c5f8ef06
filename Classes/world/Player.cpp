/*
 * Keeps the beast's form and the geometry that follows from it. setUp and changeType both go
 * through applyForm, which sets size, boxes and resting place together so that they stay in step.
 * Position moves separately, and the boxes are stored relative to it, so moving the beast never
 * rewrites them. The extra reach and the two impact flags are independent of the form and survive
 * a change of it.
 */
#include "world/Player.h"

namespace {

const float kRestX = 250.0f;
const float kGroundY = 120.0f;
// The wings form flies this far below the top of the screen.
const float kWingsBelowTop = 160.0f;

}  // namespace

Player* Player::create(int type, float visibleHeight) {
  return engine::createWithSetUp<Player>(type, visibleHeight);
}

int Player::getTag() const {
  return tag_;
}

void Player::setTag(int tag) {
  tag_ = tag;
}

int Player::getType() const {
  return type_;
}

engine::PointF Player::getPosition() const {
  return position_;
}

void Player::setPosition(engine::PointF position) {
  position_ = position;
}

engine::SizeF Player::getSize() const {
  return size_;
}

void Player::setSize(engine::SizeF size) {
  size_ = size;
}

engine::ColorRGBA Player::getColor() const {
  return color_;
}

void Player::setColor(engine::ColorRGBA color) {
  color_ = color;
}

float Player::getRadius() const {
  // The wings form is 145 wide, so its reach is 72.5, or 172.5 with an extra reach of 100.
  return size_.width * 0.5f + radius_;
}

void Player::setRadius(float radius) {
  radius_ = radius;
}

bool Player::getAllowImpactWithImpediment() const {
  return allowImpactWithImpediment_;
}

void Player::setAllowImpactWithImpediment(bool allow) {
  allowImpactWithImpediment_ = allow;
}

bool Player::getAllowImpactWithMap() const {
  return allowImpactWithMap_;
}

void Player::setAllowImpactWithMap(bool allow) {
  allowImpactWithMap_ = allow;
}

int Player::getRectSize() const {
  return static_cast<int>(rects_.size());
}

void Player::setRectSize(int rectSize) {
  // A negative count is treated as 0, since converting it to size_t would ask for a huge array.
  rects_.resize(rectSize > 0 ? static_cast<size_t>(rectSize) : 0);
}

const engine::RectF* Player::getRects() const {
  // The pointer is good until the boxes are replaced or resized, which a form change also does;
  // read it together with getRectSize.
  return rects_.data();
}

void Player::setRects(std::vector<engine::RectF> rects) {
  rects_ = std::move(rects);
}

engine::RectF Player::getBoundingBox() const {
  return engine::RectF(position_.x, position_.y, size_.width, size_.height);
}

engine::PointF Player::getCenterPosition() const {
  return engine::PointF(position_.x + size_.width * 0.5f, position_.y + size_.height * 0.5f);
}

engine::PointF Player::getCenterPoint() const {
  return engine::PointF(size_.width * 0.5f, size_.height * 0.5f);
}

engine::PointF Player::getDefaultPosition() const {
  return defaultPosition_;
}

bool Player::setUp(int type, float visibleHeight) {
  color_ = engine::ColorRGBA(153, 0, 0, 180);
  // Has to be set before applyForm, which works out the flying height from it.
  visibleHeight_ = visibleHeight;
  applyForm(type, kRestX);
  return true;
}

void Player::changeType(int type) {
  // Passing the current x keeps the beast's place along the run while y jumps to the new form's
  // rest.
  applyForm(type, position_.x);
}

void Player::applyForm(int type, float x) {
  type_ = type;
  switch (type) {
    case PlayerType::Wings:
      size_ = engine::SizeF(145.0f, 60.0f);
      rects_ = {engine::RectF(0.0f, 0.0f, 145.0f, 60.0f)};
      // With a visible height of 768 the lower edge rests at y 608.
      defaultPosition_ = engine::PointF(x, visibleHeight_ - kWingsBelowTop);
      break;
    case PlayerType::Power:
      size_ = engine::SizeF(200.0f, 200.0f);
      // Two boxes follow the shape: the body spans x 10 to 150 and the front part x 150 to 238,
      // which reaches 38 past the 200 width used for the centre and the bounding box.
      rects_ = {engine::RectF(10.0f, 0.0f, 140.0f, 168.0f),
                engine::RectF(150.0f, 45.0f, 88.0f, 82.0f)};
      defaultPosition_ = engine::PointF(x, kGroundY);
      break;
    case PlayerType::Tiny:
      size_ = engine::SizeF(100.0f, 60.0f);
      rects_ = {engine::RectF(0.0f, 0.0f, 100.0f, 60.0f)};
      defaultPosition_ = engine::PointF(x, kGroundY);
      break;
    default:
      break;
  }
  position_ = defaultPosition_;
}
