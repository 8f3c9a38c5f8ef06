#include "LayoutWalker.h"

#include <algorithm>
#include <cstdio>

#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/SkeletonNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/spine/RegionAttachment.h"
#include "engine/spine/Skeleton.h"
#include "engine/spine/Slot.h"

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

// Where a button's words are: the middle of its face, clear of its rim and corners.
engine::RectF faceOf(const engine::RectF& button) {
  return engine::RectF(button.getMinX() + button.size.width * 0.15f,
                       button.getMinY() + button.size.height * 0.25f, button.size.width * 0.7f,
                       button.size.height * 0.5f);
}

bool contains(const engine::RectF& outer, const engine::RectF& inner) {
  return inner.getMinX() >= outer.getMinX() - kSlack &&
         inner.getMaxX() <= outer.getMaxX() + kSlack &&
         inner.getMinY() >= outer.getMinY() - kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}

// A skeleton's box is that of the attachments it shows as posed now: one that has played out
// to transparent slots shows nothing.
engine::RectF pictureBox(const engine::Node* node) {
  auto* skeletonNode = dynamic_cast<const engine::SkeletonNode*>(node);
  if (skeletonNode == nullptr)
    return worldBox(node);
  const engine::spine::Skeleton* skeleton = skeletonNode->getSkeleton();
  if (skeleton == nullptr || skeleton->getColor().a == 0)
    return engine::RectF();
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool found = false;
  for (const engine::spine::Slot& slot : skeleton->getSlots()) {
    const engine::spine::RegionAttachment* attachment = slot.getAttachment();
    if (attachment == nullptr || attachment->getRegion() == nullptr || slot.getColor().a == 0)
      continue;
    engine::PointF corners[4];
    attachment->computeWorldVertices(slot.getBone(), corners);
    for (const engine::PointF& c : corners) {
      minX = found ? std::min(minX, c.x) : c.x;
      minY = found ? std::min(minY, c.y) : c.y;
      maxX = found ? std::max(maxX, c.x) : c.x;
      maxY = found ? std::max(maxY, c.y) : c.y;
      found = true;
    }
  }
  if (!found)
    return engine::RectF();
  return node->getNodeToWorldTransform().apply(engine::RectF(minX, minY, maxX - minX, maxY - minY));
}

bool isAncestor(const engine::Node* ancestor, const engine::Node* node) {
  for (const engine::Node* n = node; n != nullptr; n = n->getParent()) {
    if (n == ancestor)
      return true;
  }
  return false;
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

void LayoutWalker::collect(const engine::Node* node, Context context,
                           std::vector<Shown>& out) const {
  if (!node->isVisible())
    return;
  context.opacity = context.opacity * node->getOpacity() / 255;
  if (context.opacity == 0)
    return;
  if (dynamic_cast<const engine::Menu*>(node) != nullptr)
    context.menu = node;
  if (dynamic_cast<const engine::ScrollView*>(node) != nullptr)
    context.scrolled = true;
  bool button = context.menu != nullptr && dynamic_cast<const engine::MenuItem*>(node) != nullptr;
  auto* label = dynamic_cast<const engine::Label*>(node);
  bool text = label != nullptr && !label->getString().empty();
  if (button || text) {
    engine::RectF box = worldBox(node);
    // What stands on a picture that has come on screen is on show with it, wherever it lies.
    bool onShownPicture = context.picture != nullptr &&
                          overlap(worldBox(context.picture), visible_) &&
                          containsCentre(worldBox(context.picture), box);
    bool shown =
        box.size.width > 0 && box.size.height > 0 && (overlap(box, visible_) || onShownPicture);
    if (shown)
      out.push_back({node, button ? context.menu : nullptr, context.picture, box, false, out.size(),
                     context.scrolled});
  }
  // A button's own pictures and sub-items move with it: the button stands for them.
  if (button)
    return;
  bool sprite = dynamic_cast<const engine::Sprite*>(node) != nullptr;
  if (sprite || dynamic_cast<const engine::SkeletonNode*>(node) != nullptr) {
    engine::RectF box = pictureBox(node);
    if (box.size.width > 0 && box.size.height > 0 && overlap(box, visible_))
      out.push_back({node, nullptr, nullptr, box, true, out.size(), context.scrolled, !sprite});
  }
  if (sprite)
    context.picture = node;
  // Children in the order they are drawn: by z-order, then as added.
  std::vector<const engine::Node*> children;
  for (const auto& child : node->getChildren())
    children.push_back(child.get());
  std::stable_sort(children.begin(), children.end(), [](const auto* a, const auto* b) {
    return a->getLocalZOrder() < b->getLocalZOrder();
  });
  for (const engine::Node* child : children)
    collect(child, context, out);
}

bool LayoutWalker::carriesWords(const std::vector<Shown>& shown, const engine::Node* picture) {
  return std::any_of(shown.begin(), shown.end(), [picture](const Shown& s) {
    return !s.cover && s.menu == nullptr && s.picture == picture;
  });
}

void LayoutWalker::checkCovers(const std::string& scene, const std::vector<Shown>& shown,
                               std::vector<std::string>& problems) const {
  // A button of a menu that a popup covers (and so pauses) is not on show to be covered.
  auto covered = [](const Shown& s) { return s.menu != nullptr && s.menu->isPaused(); };
  for (const Shown& words : shown) {
    if (words.cover || words.scrolled || covered(words))
      continue;
    const bool isText = words.menu == nullptr;
    const engine::RectF face = isText ? words.box : faceOf(words.box);
    for (const Shown& other : shown) {
      if (&other == &words)
        continue;
      if (!other.cover) {
        if (covered(other))
          continue;
        // Words over another control's words, drawn later; two buttons are the menu check's.
        const bool eitherText = isText || other.menu == nullptr;
        if (eitherText && other.order > words.order && overlap(other.box, words.box))
          problems.push_back(scene + ": " + describe(other.node, other.box) + " runs over " +
                             describe(words.node, words.box));
        continue;
      }
      // A button drawn over a panel that carries words, which it does not stand on, hides
      // part of that panel.
      if (!isText && other.order < words.order && carriesWords(shown, other.node) &&
          !isAncestor(other.node, words.node) && overlap(other.box, words.box)) {
        problems.push_back(scene + ": " + describe(words.node, words.box) + " lies over " +
                           describe(other.node, other.box));
        continue;
      }
      // A picture behind the words is what they stand on; but on a menu screen a text never
      // stands on a skeleton (a beast, an effect), whose moving parts would cross its letters;
      // in a run the world moves under the heads-up display by design. A picture
      // drawn over the words that takes them in whole is a veil (a shadow, a flash), not a cover.
      const bool behind = other.order < words.order && !(menuScreen_ && isText && other.skeleton);
      if (behind || contains(other.box, words.box) || !overlap(other.box, face))
        continue;
      problems.push_back(scene + ": " + describe(other.node, other.box) + " covers " +
                         describe(words.node, words.box));
    }
  }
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
  collect(root, {nullptr, nullptr, 255, false}, shown);
  std::vector<std::string> problems;
  for (const Shown& s : shown) {
    if (s.cover) {
      // Scenery wider than the screen (a sea) spans it by design; a glow may rise off its top.
      const bool cutAtSide = s.box.getMinX() < visible_.getMinX() - kSlack ||
                             s.box.getMaxX() > visible_.getMaxX() + kSlack;
      if (menuScreen_ && s.skeleton && cutAtSide && s.box.size.width <= visible_.size.width)
        problems.push_back(scene + ": " + describe(s.node, s.box) +
                           " is cut by the side of the screen");
      continue;
    }
    if (!inside(s.box, visible_))
      problems.push_back(scene + ": " + describe(s.node, s.box) +
                         (overlap(s.box, visible_) ? " lies partly off" : " lies off") +
                         " the visible area");
    if (s.picture == nullptr)
      continue;
    engine::RectF picture = worldBox(s.picture);
    if (containsCentre(picture, s.box) && !inside(s.box, picture))
      problems.push_back(scene + ": " + describe(s.node, s.box) + " runs over the edge of " +
                         describe(s.picture, picture));
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const Shown& a = shown[i];
      const Shown& b = shown[j];
      if (a.menu != nullptr && a.menu == b.menu && overlap(a.box, b.box))
        problems.push_back(scene + ": " + describe(a.node, a.box) + " overlaps " +
                           describe(b.node, b.box));
    }
  }
  checkCovers(scene, shown, problems);
  return problems;
}

}  // namespace content
