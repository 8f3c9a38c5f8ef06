#include "LayoutWalker.h"

#include <algorithm>
#include <cstdio>

#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"

namespace content {

namespace {
// Half a point of slack for rounding in the transforms.
constexpr float kSlack = 0.5f;

engine::RectF worldBox(const engine::Node* node) {
  const engine::SizeF& size = node->getContentSize();
  return node->getNodeToWorldTransform().apply(engine::RectF(0, 0, size.width, size.height));
}

bool inside(const engine::RectF& box, const engine::RectF& area) {
  return box.getMinX() >= area.getMinX() - kSlack && box.getMaxX() <= area.getMaxX() + kSlack &&
         box.getMinY() >= area.getMinY() - kSlack && box.getMaxY() <= area.getMaxY() + kSlack;
}

// Rectangles that share only an edge do not overlap: stacked buttons may touch.
bool overlap(const engine::RectF& a, const engine::RectF& b) {
  float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
  float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
  return w > kSlack && h > kSlack;
}
}  // namespace

void LayoutWalker::collect(const engine::Node* node, const engine::Node* menu,
                           std::vector<Shown>& out) const {
  if (!node->isVisible())
    return;
  if (dynamic_cast<const engine::Menu*>(node) != nullptr)
    menu = node;
  bool button = menu != nullptr && dynamic_cast<const engine::MenuItem*>(node) != nullptr;
  auto* label = dynamic_cast<const engine::Label*>(node);
  bool text = label != nullptr && !label->getString().empty();
  if (button || text) {
    engine::RectF box = worldBox(node);
    bool shown = box.size.width > 0 && box.size.height > 0 && overlap(box, visible_);
    if (shown)
      out.push_back({node, button ? menu : nullptr, box});
  }
  // A button's own pictures and sub-items move with it: the button stands for them.
  if (button)
    return;
  for (const auto& child : node->getChildren())
    collect(child.get(), menu, out);
}

std::string LayoutWalker::describe(const Shown& s) const {
  char box[96];
  std::snprintf(box, sizeof box, " (x %.0f, y %.0f, %.0f x %.0f)", s.box.origin.x, s.box.origin.y,
                s.box.size.width, s.box.size.height);
  return namer_(s.node) + box;
}

std::vector<std::string> LayoutWalker::check(const std::string& scene,
                                             const engine::Node* root) const {
  std::vector<Shown> shown;
  collect(root, nullptr, shown);
  std::vector<std::string> problems;
  for (const Shown& s : shown) {
    if (!inside(s.box, visible_))
      problems.push_back(scene + ": " + describe(s) + " lies partly off the visible area");
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const Shown& a = shown[i];
      const Shown& b = shown[j];
      if (a.menu != nullptr && a.menu == b.menu && overlap(a.box, b.box))
        problems.push_back(scene + ": " + describe(a) + " overlaps " + describe(b));
    }
  }
  return problems;
}

}  // namespace content
