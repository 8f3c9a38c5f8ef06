#include "engine/nodes/Sprite.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace engine {

Sprite* Sprite::create(const std::string& file) {
  Texture* texture = Director::getInstance()->getTextureCache().addImage(file);
  if (texture == nullptr) {
    return nullptr;
  }
  return createWithSpriteFrame(SpriteFrame::createWithTexture(texture));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
  SpriteFrame* frame = Director::getInstance()->getSpriteFrameCache().getSpriteFrameByName(name);
  if (frame == nullptr) {
    log("Sprite: no sprite frame \"%s\"", name.c_str());
    return nullptr;
  }
  return createWithSpriteFrame(frame);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  if (frame == nullptr) {
    return nullptr;
  }
  return createWithSetUp<Sprite>(frame);
}

bool Sprite::setUp() {
  if (!Node::setUp()) {
    return false;
  }
  setAnchorPoint(PointF(0.5f, 0.5f));
  return true;
}

bool Sprite::setUp(SpriteFrame* frame) {
  if (!setUp()) {
    return false;
  }
  setSpriteFrame(frame);
  return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  frame_ = frame;
  if (frame == nullptr) {
    setContentSize(SizeF());
    return;
  }
  const float scale = Director::getInstance()->getContentScaleFactor();
  setContentSize(frame->getOriginalSizeInPixels() * (1.0f / scale));
}

void Sprite::setSpriteFrame(const std::string& name) {
  SpriteFrame* frame = Director::getInstance()->getSpriteFrameCache().getSpriteFrameByName(name);
  if (frame == nullptr) {
    log("Sprite: no sprite frame \"%s\"", name.c_str());
    return;
  }
  setSpriteFrame(frame);
}

}  // namespace engine
