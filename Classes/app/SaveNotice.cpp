#include "app/SaveNotice.h"

#include "engine/assets/FontCache.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"

namespace {

const float kFontSize = 30.0f;
const float kTopMargin = 24.0f;

}  // namespace

void SaveNotice::saved(bool ok) {
  report(Progress, ok);
}

void SaveNotice::leaderboardSaved(bool ok) {
  report(Leaderboard, ok);
}

void SaveNotice::report(int source, bool ok) {
  engine::Director* director = engine::Director::getInstance();
  engine::Node* shown = director->getNotificationNode();
  const int before = shown != nullptr ? shown->getTag() : 0;
  const int failed = ok ? before & ~source : before | source;
  if (failed == 0) {
    director->setNotificationNode(nullptr);
    return;
  }
  if (shown != nullptr) {
    shown->setTag(failed);
    return;
  }
  engine::Label* label =
      engine::Label::createWithTTF(kText, engine::FontCache::kDefaultFont, kFontSize);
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
  label->setTag(failed);
  director->setNotificationNode(label);
}
