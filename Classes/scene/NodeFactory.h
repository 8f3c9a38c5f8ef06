#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/MenuItemToggle.h"
#include "engine/nodes/Sprite.h"

// Makes a scene's sprites, buttons and labels, the pictures from the frames
// of its loaded sheets, the words in the game's font.
// A frame no sheet has is logged once per name ("NodeFactory: missing frame
// \"NAME\"") and stands as an empty sprite of size zero: a gap on screen,
// never a null node. Only null when the engine cannot allocate at all.
// A scene keeps one factory as a member.
class NodeFactory {
 public:
  engine::Sprite* createSprite(const std::string& frameName);
  // A picture button: `selectedFrame` while pressed, `disabledFrame` while
  // disabled (empty: the normal picture serves).
  engine::MenuItemImage* createButton(const std::string& normalFrame,
                                      const std::string& selectedFrame,
                                      engine::MenuItem::Callback callback,
                                      const std::string& disabledFrame = std::string());
  // A toggle of one state per frame, each frame serving as both the normal
  // and the pressed picture of its state; it starts on state 0.
  engine::MenuItemToggle* createToggle(const std::vector<std::string>& stateFrames,
                                       engine::MenuItem::Callback callback);
  // A label in the game's font; a `lineWidth` above 0 wraps the words at it.
  engine::Label* createLabel(const std::string& text, float size,
                             engine::TextHAlignment align = engine::TextHAlignment::Center,
                             float lineWidth = 0.0f) const;

  // The names reported missing so far.
  const std::set<std::string>& getMissingFrames() const { return missing_; }

 private:
  // The picture of a button slot; null for an empty name.
  engine::Sprite* createOptionalSprite(const std::string& frameName);

  std::set<std::string> missing_;
};
