/*
 * Shows a refusal text beside a price for a moment, then fades and hides it. The price may hang
 * under another parent, so its edge is taken to world space and from there into the space of the
 * note's own parent.
 */
#include "scene/RefusalNote.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/FontCache.h"

RefusalNote* RefusalNote::create() {
  return engine::createWithSetUp<RefusalNote>();
}

bool RefusalNote::setUp() {
  if (!Label::setUp(kText, engine::FontCache::kDefaultFont, kFontSize, engine::SizeF(),
                    engine::TextHAlignment::Center)) {
    return false;
  }
  setTextColor(engine::ColorRGBA(255, 236, 120, 255));
  enableOutline(engine::ColorRGBA(90, 20, 10, 255), 3.0f);
  setVisible(false);
  return true;
}

void RefusalNote::showUnder(const engine::Node* price, float gap) {
  const engine::Node* parent = getParent();
  if (price == nullptr || parent == nullptr) {
    return;
  }
  const engine::SizeF size = price->getContentSize();
  const float half = getContentSize().height * 0.5f;
  engine::PointF edge = price->convertToWorldSpace(engine::PointF(size.width * 0.5f, 0.0f));
  // Offset from the edge to the note's centre. With a gap of 10 and a note 30 high it is -25; for
  // an edge at y 35 the note's foot would fall at -5, so it goes above.
  float offset = -gap - half;
  // A price at the foot of the screen has its note above it.
  if (edge.y + offset - half < 0.0f) {
    edge = price->convertToWorldSpace(engine::PointF(size.width * 0.5f, size.height));
    offset = gap + half;
  }
  const engine::PointF at = parent->convertToNodeSpace(edge);
  setPosition(at.x, at.y + offset);
  // An earlier showing may still be fading; left running, it would dim and hide the note too soon.
  stopAllActions();
  setOpacity(255);
  setVisible(true);
  runAction(
      engine::Sequence::create({engine::DelayTime::create(kShownSeconds),
                                engine::FadeOut::create(kFadeSeconds), engine::Hide::create()}));
}
