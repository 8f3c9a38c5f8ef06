#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RectF.h"

namespace engine {
class Node;
}

namespace content {

// Walks a scene graph as a player sees it and lists what is laid out wrong: a button or a
// text that is shown but lies partly off the visible area, one that stands on a picture (a
// popup, a panel: the nearest picture above it in the graph) but runs over that picture's
// edge, and two shown buttons of one menu that overlap. A node parked wholly off screen (to
// slide in later) is not shown, unless it stands on a picture that has come on screen; one
// whose centre lies off its picture hangs from it by design and answers to the screen alone. Each
// line names the scene, the node's picture (or text) and its box in design units.
class LayoutWalker {
 public:
  // The picture a node shows, for the report: a frame name, or the label's text.
  using Namer = std::function<std::string(const engine::Node*)>;

  LayoutWalker(const engine::RectF& visible, Namer namer)
      : visible_(visible), namer_(std::move(namer)) {}

  std::vector<std::string> check(const std::string& scene, const engine::Node* root) const;

 private:
  struct Shown {
    const engine::Node* node;
    const engine::Node* menu;     // the menu a button belongs to; null for a text
    const engine::Node* picture;  // the picture it is written on; null for none
    engine::RectF box;
  };
  struct Context {
    const engine::Node* menu;
    const engine::Node* picture;
  };
  void collect(const engine::Node* node, Context context, std::vector<Shown>& out) const;
  std::string describe(const engine::Node* node, const engine::RectF& box) const;

  engine::RectF visible_;
  Namer namer_;
};

}  // namespace content
