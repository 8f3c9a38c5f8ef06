/*
 * Shows queued texts one after another on a plate near the top of the screen. push starts the
 * chain when nothing shows, and showNext then schedules itself until the queue is empty. shown_
 * doubles as the busy flag.
 */
#include "desktop/overlay/ToastQueue.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "scene/OverlayStyle.h"

namespace {

const float kHeight = 56.0f;
// Below the bars the scenes keep along the top edge (the soul counter),
// which a notice must not hide.
const float kTopMargin = 96.0f;
const float kTextSize = 26.0f;

}  // namespace

bool ToastQueue::setUp() {
  return Node::setUp();
}

void ToastQueue::push(const std::string& text) {
  waiting_.push_back(text);
  // While a notice shows, its own timer fetches the next; starting here as well would cut it
  // short.
  if (shown_.empty()) {
    showNext();
  }
}

void ToastQueue::showNext() {
  removeAllChildren();
  // Cleared before the queue is checked, so that after the last notice the next push starts the
  // chain again.
  shown_.clear();
  if (waiting_.empty()) {
    return;
  }
  shown_ = waiting_.front();
  waiting_.pop_front();

  const engine::SizeF visible = engine::Director::getInstance()->getVisibleSize();
  engine::Label* label = engine::Label::createWithTTF(shown_, OverlayStyle::kFont, kTextSize);
  // The extra 48 leaves 24 on each side of the text. Without a label the bare plate still takes
  // its turn.
  const float width = (label != nullptr ? label->getContentSize().width : 0.0f) + 48.0f;
  const float y = visible.height - kTopMargin - kHeight;
  engine::LayerColor* plate = engine::LayerColor::create(OverlayStyle::kCard, width, kHeight);
  plate->setPosition((visible.width - width) * 0.5f, y);
  addChild(plate);
  if (label != nullptr) {
    label->setTextColor(OverlayStyle::kHighlight);
    label->setPosition(visible.width * 0.5f, y + kHeight * 0.5f);
    addChild(label);
  }
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(kShowSeconds), engine::CallFunc::create([this] { showNext(); })}));
}
