/*
 * Tries the name as a loaded sprite frame first, then as a file; an empty name gives null without
 * any lookup.
 */
#include "engine/nodes/SpriteLookup.h"

#include "engine/core/Director.h"

namespace engine {

Sprite* spriteFromName(const std::string& name) {
  if (name.empty()) {
    return nullptr;
  }
  SpriteFrame* frame = Director::getInstance()->getSpriteFrameCache().getSpriteFrameByName(name);
  if (frame != nullptr) {
    return Sprite::createWithSpriteFrame(frame);
  }
  return Sprite::create(name);
}

}  // namespace engine
