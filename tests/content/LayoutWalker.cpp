/*
 * Gathers the shown buttons and texts of a scene in one depth-first walk, then judges them in
 * world coordinates. On the way down the walk carries the nearest menu and picture, which are
 * stored with each find. The check uses them afterwards to compare a box with the screen, with its
 * picture and with the other buttons of its menu.
 */
#include "LayoutWalker.h"

#include <algorithm>
#include <cstdio>

#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"

namespace content {

namespace {
// Half a point of slack for rounding in the transforms.
constexpr float kSlack = 0.5f;

engine::RectF worldBox(const engine::Node* node) {
  const engine::SizeF& size = node->getContentSize();
  return node->getNodeToWorldTransform().apply(engine::RectF(0, 0, size.width, size.height));
}

// The slack widens the area on each side: with a left edge at 0, a box starting at -0.4 is inside
// and one at -0.6 is not.
bool inside(const engine::RectF& box, const engine::RectF& area) {
  return box.getMinX() >= area.getMinX() - kSlack && box.getMaxX() <= area.getMaxX() + kSlack &&
         box.getMinY() >= area.getMinY() - kSlack && box.getMaxY() <= area.getMaxY() + kSlack;
}

bool containsCentre(const engine::RectF& area, const engine::RectF& box) {
  return area.containsPoint(engine::PointF(box.getMidX(), box.getMidY()));
}

// Rectangles that share only an edge do not overlap: stacked buttons may touch.
bool overlap(const engine::RectF& a, const engine::RectF& b) {
  // Boxes that lie apart give a negative width or height. Spans 0 to 100 and 100 to 200 give 0, so
  // they only touch.
  float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
  float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
  return w > kSlack && h > kSlack;
}
}  // namespace

// The context is passed by value, so a menu or picture found here holds for this node's subtree
// and never leaks to its siblings.
void LayoutWalker::collect(const engine::Node* node, Context context,
                           std::vector<Shown>& out) const {
  if (!node->isVisible())
    return;
  if (dynamic_cast<const engine::Menu*>(node) != nullptr)
    context.menu = node;
  bool button = context.menu != nullptr && dynamic_cast<const engine::MenuItem*>(node) != nullptr;
  auto* label = dynamic_cast<const engine::Label*>(node);
  bool text = label != nullptr && !label->getString().empty();
  if (button || text) {
    engine::RectF box = worldBox(node);
    // What stands on a picture that has come on screen is on show with it, wherever it lies.
    bool onShownPicture = context.picture != nullptr &&
                          overlap(worldBox(context.picture), visible_) &&
                          containsCentre(worldBox(context.picture), box);
    // An empty box has to be ruled out explicitly, since its centre may still lie on a shown
    // picture.
    bool shown =
        box.size.width > 0 && box.size.height > 0 && (overlap(box, visible_) || onShownPicture);
    if (shown)
      out.push_back({node, button ? context.menu : nullptr, context.picture, box});
  }
  // A button's own pictures and sub-items move with it: the button stands for them.
  if (button)
    return;
  // Set only after the node itself was recorded, so a node is never judged against itself as its
  // picture.
  if (dynamic_cast<const engine::Sprite*>(node) != nullptr)
    context.picture = node;
  for (const auto& child : node->getChildren())
    collect(child.get(), context, out);
}

std::string LayoutWalker::describe(const engine::Node* node, const engine::RectF& box) const {
  char text[96];
  std::snprintf(text, sizeof text, " (x %.0f, y %.0f, %.0f x %.0f)", box.origin.x, box.origin.y,
                box.size.width, box.size.height);
  return namer_(node) + text;
}

std::vector<std::string> LayoutWalker::check(const std::string& scene,
                                             const engine::Node* root) const {
  std::vector<Shown> shown;
  collect(root, {nullptr, nullptr}, shown);
  std::vector<std::string> problems;
  for (const Shown& s : shown) {
    if (!inside(s.box, visible_))
      problems.push_back(scene + ": " + describe(s.node, s.box) +
                         (overlap(s.box, visible_) ? " lies partly off" : " lies off") +
                         " the visible area");
    if (s.picture == nullptr)
      continue;
    engine::RectF picture = worldBox(s.picture);
    // On a picture spanning x 0 to 400, a label from 300 to 420 has its centre at 360 and is
    // reported. One from 350 to 470 has its centre at 410 and is left alone.
    if (containsCentre(picture, s.box) && !inside(s.box, picture))
      problems.push_back(scene + ": " + describe(s.node, s.box) + " runs over the edge of " +
                         describe(s.picture, picture));
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const Shown& a = shown[i];
      const Shown& b = shown[j];
      // Texts carry a null menu, and without the null test any two of them would count as sharing
      // one.
      if (a.menu != nullptr && a.menu == b.menu && overlap(a.box, b.box))
        problems.push_back(scene + ": " + describe(a.node, a.box) + " overlaps " +
                           describe(b.node, b.box));
    }
  }
  return problems;
}

}  // namespace content
