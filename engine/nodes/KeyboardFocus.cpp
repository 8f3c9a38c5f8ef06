/*
 * Finds the menu items that can be pressed now, moves a focus among them, activates the focused
 * one and draws its frame. move and findShortcut walk the node tree afresh, and getFocusedItem
 * tests the stored item again, so changes in the scene count at once without any notice to this
 * class. move picks a target by distance or reading order from world rectangles, where y grows
 * upwards, and focus then stores it and scrolls it into view.
 */
#include "engine/nodes/KeyboardFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/Menu.h"
#include "engine/nodes/ScrollView.h"
#include "engine/render/Quad.h"

namespace engine {

namespace {

// Sideways distance counts this much more than distance along the way a
// move goes, so the highlight prefers the item straight ahead.
constexpr float kSidewaysWeight = 2.0f;
// The frame: a dark rim for light backgrounds around a bright band.
constexpr float kFrameGap = 6.0f;
constexpr float kBandWidth = 4.0f;
constexpr float kRimWidth = 2.0f;
const ColorRGBA kBandColour(255, 214, 64, 255);
const ColorRGBA kRimColour(40, 24, 0, 170);

RectF worldRect(const Node* node) {
  const SizeF& size = node->getContentSize();
  return node->getNodeToWorldTransform().apply(RectF(0.0f, 0.0f, size.width, size.height));
}

PointF centreOf(const RectF& rect) {
  return PointF(rect.getMidX(), rect.getMidY());
}

// Whether drawing leaves anything of the node: a fully faded node or a
// fully faded parent that passes its opacity on shows nothing.
bool isFadedOut(const Node* node) {
  if (node->getOpacity() == 0) {
    return true;
  }
  // The first parent that does not pass its opacity on ends the walk, because nothing faded above
  // it reaches the node.
  for (const Node* parent = node->getParent();
       parent != nullptr && parent->isCascadeOpacityEnabled(); parent = parent->getParent()) {
    if (parent->getOpacity() == 0) {
      return true;
    }
  }
  return false;
}

bool isUnder(const Node* node, const Node* root) {
  for (; node != nullptr; node = node->getParent()) {
    if (node == root) {
      return true;
    }
  }
  return false;
}

// Walks depth first in drawing order, so later entries lie in front. An invisible node hides its
// whole subtree. An item directly in a menu is tested but not searched further, while an item
// anywhere else is walked through like a plain node.
void collectPressable(const Node* node, std::vector<MenuItem*>& items) {
  if (!node->isVisible()) {
    return;
  }
  for (Node* child : node->getSortedChildren()) {
    auto* item = dynamic_cast<MenuItem*>(child);
    if (item != nullptr && dynamic_cast<const Menu*>(node) != nullptr) {
      if (KeyboardFocus::isPressable(item)) {
        items.push_back(item);
      }
    } else {
      collectPressable(child, items);
    }
  }
}

// How far `to` lies from `from` for a move in `direction`; negative when
// it does not lie that way at all.
float distanceThatWay(const PointF& from, const PointF& to, KeyCommand direction) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  float ahead = 0.0f;
  float sideways = 0.0f;
  switch (direction) {
    case KeyCommand::FocusUp:
      ahead = dy;
      sideways = dx;
      break;
    case KeyCommand::FocusDown:
      ahead = -dy;
      sideways = dx;
      break;
    case KeyCommand::FocusLeft:
      ahead = -dx;
      sideways = dy;
      break;
    case KeyCommand::FocusRight:
      ahead = dx;
      sideways = dy;
      break;
    default:
      return -1.0f;
  }
  // Less than one unit ahead counts as level, which also rules out the starting item itself.
  if (ahead < 1.0f) {
    return -1.0f;
  }
  // 100 ahead and 10 aside gives 120, while 60 ahead and 40 aside gives 140, so the first is
  // nearer.
  return ahead + kSidewaysWeight * std::fabs(sideways);
}

MenuItem* nearestThatWay(const MenuItem* from, const std::vector<MenuItem*>& items,
                         KeyCommand direction) {
  const PointF start = centreOf(worldRect(from));
  MenuItem* best = nullptr;
  float bestDistance = 0.0f;
  for (MenuItem* item : items) {
    const float distance = distanceThatWay(start, centreOf(worldRect(item)), direction);
    if (item != from && distance >= 0.0f && (best == nullptr || distance < bestDistance)) {
      best = item;
      bestDistance = distance;
    }
  }
  return best;
}

// Top to bottom, and left to right within a row: items whose centres are
// less than half the lower one's height apart share a row.
std::vector<MenuItem*> inReadingOrder(std::vector<MenuItem*> items) {
  std::vector<std::pair<RectF, MenuItem*>> placed;
  for (MenuItem* item : items) {
    placed.emplace_back(worldRect(item), item);
  }
  std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
    // Heights of 40 and 60 give 20: centres 15 apart are ordered by x, centres 25 apart by y, the
    // higher one first.
    const float rowHeight = std::min(a.first.size.height, b.first.size.height) * 0.5f;
    if (std::fabs(a.first.getMidY() - b.first.getMidY()) >= rowHeight) {
      return a.first.getMidY() > b.first.getMidY();
    }
    return a.first.getMidX() < b.first.getMidX();
  });
  std::vector<MenuItem*> ordered;
  for (const auto& entry : placed) {
    ordered.push_back(entry.second);
  }
  return ordered;
}

void bringIntoView(const MenuItem* item) {
  ScrollView* view = ScrollView::enclosingScrollView(item);
  if (view == nullptr) {
    return;
  }
  const RectF world = worldRect(item);
  // In the view's own space its visible part runs from 0 to its height.
  const PointF low = view->convertToNodeSpace(world.origin);
  const PointF high = view->convertToNodeSpace(PointF(world.getMaxX(), world.getMaxY()));
  const float top = std::max(low.y, high.y);
  const float bottom = std::min(low.y, high.y);
  const PointF offset = view->getContentOffset();
  // In a view 300 high, an item top at 340 lowers offset.y by 40, and a bottom at -25 raises it by
  // 25. The top is tested first, so an item that sticks out at both ends is aligned by its top.
  if (top > view->getViewSize().height) {
    view->setContentOffset(PointF(offset.x, offset.y - (top - view->getViewSize().height)), true);
  } else if (bottom < 0.0f) {
    view->setContentOffset(PointF(offset.x, offset.y - bottom), true);
  }
}

// The upright sides leave out the corners, which the two full-width strips already cover; drawn
// twice, a translucent colour such as the rim's would show darker there.
void drawBand(Renderer& renderer, const RectF& outer, float width, const ColorRGBA& colour) {
  const RectF sides[4] = {
      RectF(outer.getMinX(), outer.getMinY(), outer.size.width, width),
      RectF(outer.getMinX(), outer.getMaxY() - width, outer.size.width, width),
      RectF(outer.getMinX(), outer.getMinY() + width, width, outer.size.height - 2.0f * width),
      RectF(outer.getMaxX() - width, outer.getMinY() + width, width,
            outer.size.height - 2.0f * width),
  };
  for (const RectF& side : sides) {
    Vertex corners[4];
    makeQuad(side, RectF(0.0f, 0.0f, 1.0f, 1.0f), AffineTransform::identity(), colour, corners);
    renderer.drawQuad(nullptr, corners, BlendMode::Normal);
  }
}

RectF grown(const RectF& rect, float by) {
  return RectF(rect.getMinX() - by, rect.getMinY() - by, rect.size.width + 2.0f * by,
               rect.size.height + 2.0f * by);
}

}  // namespace

bool KeyboardFocus::isPressable(const MenuItem* item) {
  const auto* menu = item != nullptr ? dynamic_cast<const Menu*>(item->getParent()) : nullptr;
  if (menu == nullptr || !menu->isEnabled() || menu->isPaused() || !item->isEnabled() ||
      !item->isShownInTree() || isFadedOut(item)) {
    return false;
  }
  // A zero determinant means the item is flattened, for example by a scale of 0 on one axis, so it
  // has no area to hit.
  const AffineTransform toWorld = item->getNodeToWorldTransform();
  return toWorld.a * toWorld.d - toWorld.b * toWorld.c != 0.0f &&
         item->getContentSize().width > 0.0f && item->getContentSize().height > 0.0f;
}

std::vector<MenuItem*> KeyboardFocus::pressableItems() const {
  std::vector<MenuItem*> items;
  if (root_ != nullptr) {
    collectPressable(root_, items);
  }
  return items;
}

MenuItem* KeyboardFocus::getFocusedItem() const {
  // The reference keeps the item alive even after it has left the scene, so being under root_ is
  // tested too. focused_ itself stays set, and an item that becomes pressable again has the focus
  // back.
  if (!focused_ || !isPressable(focused_.get()) || !isUnder(focused_.get(), root_)) {
    return nullptr;
  }
  return focused_.get();
}

void KeyboardFocus::setFocusedItem(MenuItem* item) {
  focused_ = item;
}

void KeyboardFocus::focus(MenuItem* item) {
  focused_ = item;
  if (item != nullptr) {
    bringIntoView(item);
  }
}

void KeyboardFocus::move(KeyCommand direction) {
  const std::vector<MenuItem*> items = pressableItems();
  if (items.empty()) {
    return;
  }
  MenuItem* from = getFocusedItem();
  if (from == nullptr) {
    focus(items.front());
    return;
  }
  if (direction != KeyCommand::FocusNext) {
    if (MenuItem* next = nearestThatWay(from, items, direction)) {
      focus(next);
    }
    return;
  }
  const std::vector<MenuItem*> ordered = inReadingOrder(items);
  auto at = std::find(ordered.begin(), ordered.end(), from);
  // The list is not empty here; the last item, or one not found in it, leads to the first.
  focus(at == ordered.end() || at + 1 == ordered.end() ? ordered.front() : *(at + 1));
}

void KeyboardFocus::press() {
  // Holds a reference during the call, in case activating the item makes others let go of it.
  RefPtr<MenuItem> item(getFocusedItem());
  if (!item) {
    move(KeyCommand::FocusNext);
    return;
  }
  item->activate();
}

MenuItem* KeyboardFocus::findShortcut(KeyCommand command) const {
  const std::vector<MenuItem*> items = pressableItems();
  // Drawing order puts the front-most item last.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if ((*it)->hasShortcut(command)) {
      return *it;
    }
  }
  return nullptr;
}

void KeyboardFocus::draw(Renderer& renderer) const {
  const MenuItem* item = getFocusedItem();
  if (item == nullptr) {
    return;
  }
  // An item of 100 by 50 gets a band measuring 120 by 70 on the outside and a rim of 124 by 74
  // around it.
  const RectF band = grown(worldRect(item), kFrameGap + kBandWidth);
  drawBand(renderer, grown(band, kRimWidth), kRimWidth, kRimColour);
  drawBand(renderer, band, kBandWidth, kBandColour);
}

}  // namespace engine
