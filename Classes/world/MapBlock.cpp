/*
 * Makes terrain pieces that add no fields to GameObject, so makeClone alone completes a copy.
 */
#include "world/MapBlock.h"

MapBlock* MapBlock::create() {
  return engine::createWithSetUp<MapBlock>();
}

MapBlock::MapBlock() {
  setGameObjectType(GameObjectType::MapBlock);
}

bool MapBlock::setUp() {
  return true;
}

GameObject* MapBlock::clone() const {
  return makeClone(*this);
}
