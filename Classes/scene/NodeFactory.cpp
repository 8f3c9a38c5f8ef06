/*
 * Builds a scene's sprites, buttons, toggles and labels, finding pictures by frame name in the
 * director's frame cache. Buttons and toggles get their pictures through createSprite, so a
 * missing frame leaves them with an empty sprite instead of failing. The look-up happens when the
 * node is made, so the sheets must be in the cache by then.
 */
#include "scene/NodeFactory.h"

#include "engine/assets/FontCache.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"

engine::Sprite* NodeFactory::createSprite(const std::string& frameName) {
  engine::SpriteFrame* frame =
      engine::Director::getInstance()->getSpriteFrameCache().getSpriteFrameByName(frameName);
  if (frame != nullptr) {
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame)) {
      return sprite;
    }
  }
  // The insert reports true only for a name not yet in the set, so a frame asked for ten times
  // logs one line.
  if (missing_.insert(frameName).second) {
    engine::logWarning("NodeFactory: missing frame \"%s\"", frameName.c_str());
  }
  return engine::Sprite::create();
}

engine::Sprite* NodeFactory::createOptionalSprite(const std::string& frameName) {
  return frameName.empty() ? nullptr : createSprite(frameName);
}

engine::MenuItemImage* NodeFactory::createButton(const std::string& normalFrame,
                                                 const std::string& selectedFrame,
                                                 engine::MenuItem::Callback callback,
                                                 const std::string& disabledFrame) {
  return engine::MenuItemImage::create(createSprite(normalFrame),
                                       createOptionalSprite(selectedFrame),
                                       createOptionalSprite(disabledFrame), std::move(callback));
}

engine::MenuItemToggle* NodeFactory::createToggle(const std::vector<std::string>& stateFrames,
                                                  engine::MenuItem::Callback callback) {
  std::vector<engine::MenuItem*> states;
  for (const std::string& frame : stateFrames) {
    // The states carry no callback of their own; the toggle holds the one given.
    states.push_back(createButton(frame, frame, nullptr));
  }
  // An empty list still yields a toggle, with a single state that shows nothing.
  if (states.empty()) {
    states.push_back(engine::MenuItemImage::create(engine::Sprite::create(), nullptr, nullptr));
  }
  return engine::MenuItemToggle::create(std::move(callback), states);
}

engine::Label* NodeFactory::createLabel(const std::string& text, float size,
                                        engine::TextHAlignment align, float lineWidth) const {
  return engine::Label::createWithTTF(text, engine::FontCache::kDefaultFont, size,
                                      engine::SizeF(lineWidth, 0.0f), align);
}
