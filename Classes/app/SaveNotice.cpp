/*
 * Keeps one label on the director's notification node and decides from a set of bits whether it
 * shows and what it says. The bits live in the label's tag, so removing the label also clears the
 * state. The public calls each set or clear one bit through report.
 */
#include "app/SaveNotice.h"

#include "engine/assets/FontCache.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"

namespace {

const float kFontSize = 30.0f;
const float kTopMargin = 24.0f;
// The scheduler's key for the end of the kept-aside line; its target is
// this file's own.
const char* const kKeptAsideTimer = "kept aside";

}  // namespace

void SaveNotice::saved(bool ok) {
  report(Progress, !ok);
}

void SaveNotice::leaderboardSaved(bool ok) {
  report(Leaderboard, !ok);
}

void SaveNotice::keptAside() {
  report(KeptAside, true);
  engine::Director::getInstance()->getScheduler().scheduleOnce(
      kKeptAsideTimer, kKeptAsideTimer, kKeptAsideSeconds, [](float) { report(KeptAside, false); });
}

void SaveNotice::report(int source, bool on) {
  engine::Director* director = engine::Director::getInstance();
  engine::Node* node = director->getNotificationNode();
  const int before = node != nullptr ? node->getTag() : 0;
  // Progress failing gives 1, and the leaderboard failing too gives 3. A good progress save leaves
  // 2 and the line stays; a good leaderboard save then gives 0 and removes it.
  const int shown = on ? before | source : before & ~source;
  if (shown == 0) {
    director->setNotificationNode(nullptr);
    return;
  }
  // A failed save outranks the kept-aside text: 5 shows kText, and 4 goes back to the other.
  const char* text = (shown & (Progress | Leaderboard)) != 0 ? kText : kKeptAsideText;
  if (auto* label = dynamic_cast<engine::Label*>(node)) {
    label->setTag(shown);
    label->setString(text);
    return;
  }
  engine::Label* label =
      engine::Label::createWithTTF(text, engine::FontCache::kDefaultFont, kFontSize);
  if (label == nullptr) {
    return;
  }
  label->setTextColor(engine::ColorRGBA(255, 230, 120, 255));
  label->enableOutline(engine::ColorRGBA::black(), 2.0f);
  label->setAnchorPoint(engine::PointF(0.5f, 1.0f));
  const engine::PointF origin = director->getVisibleOrigin();
  const engine::SizeF size = director->getVisibleSize();
  label->setPosition(
      engine::PointF(origin.x + size.width / 2.0f, origin.y + size.height - kTopMargin));
  label->setTag(shown);
  director->setNotificationNode(label);
}
