/*
 * Holds the current beast, passes changes on to it and tests it against world objects.
 * createNewPlayer must come before the other operations have an effect, and it uses the visible
 * height stored at that moment. isImpact moves each of the beast's boxes to world coordinates
 * through getBoundingBox and lets the object do the overlap test.
 */
#include "world/PlayerModel.h"

#include <cstdlib>

PlayerModel* PlayerModel::create() {
  return engine::createWithSetUp<PlayerModel>();
}

Player* PlayerModel::getPlayer() const {
  return player_.get();
}

void PlayerModel::setPlayer(Player* player) {
  player_ = player;
}

void PlayerModel::createNewPlayer(int type) {
  // The new beast starts with no extra reach and both impact flags on, unlike changePlayerType,
  // which keeps them.
  setPlayer(Player::create(type, visibleHeight_));
}

void PlayerModel::changePlayerType(int type) {
  if (player_) {
    player_->changeType(type);
  }
}

void PlayerModel::changePlayerRadius(float radius) {
  if (player_) {
    player_->setRadius(radius);
  }
}

void PlayerModel::resetPlayerRadius() {
  changePlayerRadius(0.0f);
}

void PlayerModel::allowImpactWithImpediment(bool allow) {
  if (player_) {
    player_->setAllowImpactWithImpediment(allow);
  }
}

void PlayerModel::allowImpactWithMap(bool allow) {
  if (player_) {
    player_->setAllowImpactWithMap(allow);
  }
}

engine::RectF PlayerModel::getBoundingBox(const engine::RectF& box) const {
  const engine::PointF at = player_ ? player_->getPosition() : engine::PointF();
  return engine::RectF(at.x + box.origin.x, at.y + box.origin.y, box.size.width, box.size.height);
}

bool PlayerModel::isImpact(const GameObject* object) const {
  if (!player_ || object == nullptr) {
    return false;
  }
  const int type = object->getGameObjectType();
  if (type == GameObjectType::MapBlock && !player_->getAllowImpactWithMap()) {
    return false;
  }
  if (type == GameObjectType::Soul) {
    const engine::PointF soul(object->getX(), object->getY());
    // The limit itself counts: a tiny beast at (250, 120) has its centre at (300, 150) and reach
    // 50, so a soul at (350, 150) is touched.
    return player_->getCenterPosition().distance(soul) <= player_->getRadius();
  }
  const engine::RectF* rects = player_->getRects();
  for (int i = 0; i < player_->getRectSize(); ++i) {
    // One overlapping box is enough; a beast with no boxes touches nothing here.
    if (object->isImpact(getBoundingBox(rects[i]))) {
      return true;
    }
  }
  return false;
}

engine::PointF PlayerModel::getRandomPosition() const {
  if (!player_) {
    return engine::PointF();
  }
  const engine::RectF box = player_->getBoundingBox();
  // The added 1 lets both edges come up and keeps the divisor above zero: a width of 100 gives
  // offsets 0 to 100.
  const long spanX = static_cast<long>(box.getMaxX() - box.getMinX() + 1.0f);
  const float x = box.getMinX() + static_cast<float>(lrand48() % spanX);
  const long spanY = static_cast<long>(box.getMaxY() - box.getMinY() + 1.0f);
  const float y = box.getMinY() + static_cast<float>(lrand48() % spanY);
  return engine::PointF(x, y);
}

void PlayerModel::reset() {
  // The visible height is kept for the next createNewPlayer.
  player_.reset();
}
