/*
 * Looks among the loaded sprite frames first and turns to a picture file only after that, so a
 * frame hides a file of the same name.
 */
#include "engine/nodes/SpriteLookup.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/nodes/NodeServices.h"

namespace engine {

Sprite* spriteFromName(const std::string& name) {
  if (name.empty()) {
    return nullptr;
  }
  SpriteFrame* frame = NodeServices::get().getSpriteFrameCache().getSpriteFrameByName(name);
  if (frame != nullptr) {
    return Sprite::createWithSpriteFrame(frame);
  }
  return Sprite::create(name);
}

}  // namespace engine
