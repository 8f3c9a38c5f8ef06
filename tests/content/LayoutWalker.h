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
// whose centre lies off its picture hangs from it by design and answers to the screen alone.
// What covers words is wrong too: a text over another text or over a button (a message over a
// popup's buttons), a picture drawn over a text or over the face of a button, where its words
// are (a badge on a label, a beast's wing on a line of its panel), and a button drawn over a
// panel that carries words but that the button does not stand on; the buttons of a menu that a
// popup covers are not on show. Faded-out nodes are not shown. On a menu screen a skeleton cut
// by a side of the screen, or under words, is wrong as well. Each line names the scene, the
// node's picture (or text) and its box in design units.
class LayoutWalker {
 public:
  // The picture a node shows, for the report: a frame name, or the label's text.
  using Namer = std::function<std::string(const engine::Node*)>;

  LayoutWalker(const engine::RectF& visible, Namer namer)
      : visible_(visible), namer_(std::move(namer)) {}

  // On a menu screen the animated characters stand whole on screen and never under words; in
  // a run the world's skeletons come and go across its edges and under its display.
  void setMenuScreen(bool menu) { menuScreen_ = menu; }

  std::vector<std::string> check(const std::string& scene, const engine::Node* root) const;

 private:
  struct Shown {
    const engine::Node* node;
    const engine::Node* menu;     // the menu a button belongs to; null for a text
    const engine::Node* picture;  // the picture it is written on; null for none
    engine::RectF box;
    bool cover = false;     // a picture that may cover words, not a text or a button
    size_t order = 0;       // in drawing order
    bool scrolled = false;  // in a scroll list, which passes under its frame by design
    bool skeleton = false;
  };
  struct Context {
    const engine::Node* menu;
    const engine::Node* picture;
    int opacity;
    bool scrolled;
  };
  void collect(const engine::Node* node, Context context, std::vector<Shown>& out) const;
  std::string describe(const engine::Node* node, const engine::RectF& box) const;
  void checkCovers(const std::string& scene, const std::vector<Shown>& shown,
                   std::vector<std::string>& problems) const;
  // Whether a text of `shown` is written on `picture`: a panel, not a backdrop.
  static bool carriesWords(const std::vector<Shown>& shown, const engine::Node* picture);

  engine::RectF visible_;
  Namer namer_;
  bool menuScreen_ = false;
};

}  // namespace content
