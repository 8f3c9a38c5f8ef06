/*
 * Builds the soul balance display and animates it. Model events enter through processEvent, which
 * unwraps the amount and passes it to showGain or showLoss; both work out the earlier balance from
 * the user record and meet in showChange, which runs the count and the floating label. showRefusal
 * is a separate path that leaves the balance text alone. setUp has to succeed first, because the
 * other methods use the user record and the labels without checking them.
 */
#include "scene/menu/SoulCounter.h"

#include "action/AppHelper.h"
#include "action/FxCountDown.h"
#include "data/User.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/base/ValueBox.h"
#include "engine/core/Director.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "scene/NodeFactory.h"

namespace {

constexpr float kBalanceFontSize = 38.0f;
constexpr float kChangeFontSize = 32.0f;
const engine::ColorRGBA kChangeColor(166, 166, 166);

// Scale up and back once, in `seconds` each way.
engine::Sequence* pulse(float scale, float seconds) {
  // The second step returns to scale 1.0, not to the scale found at the start, so a label should
  // be at 1.0 beforehand. pulse(1.2, 0.2) lasts 0.4 seconds in all.
  return engine::Sequence::create(
      {engine::ScaleTo::create(seconds, scale), engine::ScaleTo::create(seconds, 1.0f)});
}

}  // namespace

SoulCounter* SoulCounter::create(NodeFactory& factory, User* user, CueSink fireCue) {
  return engine::createWithSetUp<SoulCounter>(factory, user, std::move(fireCue));
}

bool SoulCounter::setUp(NodeFactory& factory, User* user, CueSink fireCue) {
  if (user == nullptr || !Layer::setUp()) {
    return false;
  }
  user_ = user;
  fireCue_ = std::move(fireCue);
  statusBackground_ = factory.createSprite("background_status.png");
  soulIcon_ = factory.createSprite("icon_soul.png");
  soulLabel_ = factory.createLabel("0", kBalanceFontSize, engine::TextHAlignment::Right);
  soulChangeLabel_ = factory.createLabel("", kChangeFontSize, engine::TextHAlignment::Right);
  // One missing picture or label fails the whole setup, so the code after this point needs no null
  // checks for them.
  if (!statusBackground_ || !soulIcon_ || !soulLabel_ || !soulChangeLabel_) {
    return false;
  }
  const engine::SizeF visible = engine::Director::getInstance()->getVisibleSize();
  const engine::SizeF status = statusBackground_->getContentSize();
  setContentSize(status);
  // Puts the layer flush with the top-right corner: a status picture of 300 by 80 on a visible
  // size of 800 by 480 gives (500, 400).
  setPosition(visible.width - status.width, visible.height - status.height);
  statusBackground_->setPosition(status.width * 0.5f, status.height * 0.5f);
  addChild(statusBackground_.get());

  const engine::SizeF icon = soulIcon_->getContentSize();
  // Keeps 150 units between the icon and the right end of the picture: a width of 400 and an icon
  // 40 wide give x = 400 - 20 - 150 = 230.
  soulIcon_->setPosition(status.width - icon.width * 0.5f - 150.0f, status.height * 0.5f + 6.0f);
  statusBackground_->addChild(soulIcon_.get());

  // The text has to be set before the position, which depends on the width of the label.
  soulLabel_->setString(AppHelper::ConvertNumberToString(user_->getSoulTotal()));
  soulLabel_->setPosition(
      soulIcon_->getPositionX() - soulLabel_->getContentSize().width * 0.5f - 40.0f,
      soulIcon_->getPositionY());
  statusBackground_->addChild(soulLabel_.get());

  soulChangeLabel_->setColor(kChangeColor);
  soulChangeLabel_->setVisible(false);
  statusBackground_->addChild(soulChangeLabel_.get());

  refusalNote_ = RefusalNote::create();
  if (!refusalNote_) {
    return false;
  }
  addChild(refusalNote_.get());
  return true;
}

bool SoulCounter::processEvent(GameEvent* event) {
  // A null event gets code 0, which matches neither case, so it is turned down before anything
  // reads its data.
  const int32_t code = event != nullptr ? event->getEventCode() : 0;
  if (code != EventCode::SoulsGained && code != EventCode::SoulsSpent) {
    return false;
  }
  const auto* amount = dynamic_cast<const engine::IntBox*>(event->getEventData());
  // The cast gives null both for absent data and for data of another type. The result is still
  // true, since the event belongs to this counter even though nothing can be shown.
  if (amount == nullptr) {
    engine::logWarning("SoulCounter: event %d without an amount", code);
    return true;
  }
  if (code == EventCode::SoulsGained) {
    showGain(amount->getValue());
  } else {
    showLoss(amount->getValue());
  }
  return true;
}

void SoulCounter::showGain(int amount) {
  // The record was updated before the event: with a total of 120 after a gain of 20, the count
  // runs from 100 to 120.
  showChange(user_->getSoulTotal() - amount, "+" + AppHelper::ConvertNumberToString(amount));
}

void SoulCounter::showLoss(int amount) {
  // A loss goes the other way: a total of 70 after spending 30 counts from 100, and the text is
  // made from -30.
  showChange(user_->getSoulTotal() + amount, AppHelper::ConvertNumberToString(-amount));
}

void SoulCounter::showChange(int from, const std::string& changeText) {
  // Ends a count still running from an earlier change, so that two counts do not write to the same
  // label.
  soulLabel_->stopAllActions();
  // A refusal pulse stopped half way would leave the balance enlarged.
  soulLabel_->setScale(1.0f);
  soulLabel_->runAction(
      FxCountDown::create(kCountSeconds, from, user_->getSoulTotal(), kCountSteps));
  fireCue(EventCode::CountingCue);

  engine::Label* change = soulChangeLabel_.get();
  change->setString(changeText);
  // The previous float left this label transparent, hidden and perhaps stopped in mid-pulse, so
  // each of these is reset before it shows again.
  change->setOpacity(255);
  change->setScale(1.0f);
  change->setVisible(true);
  // Right-aligned under the balance.
  const engine::PointF at(soulLabel_->getPositionX() + soulLabel_->getContentSize().width * 0.5f -
                              change->getContentSize().width * 0.5f,
                          soulLabel_->getPositionY() - 50.0f);
  // Also undoes the 20 units the last float moved it down.
  change->setPosition(at);
  change->stopAllActions();
  // The fade and the move take one second and the pulse 0.4, so Hide runs after one second, when
  // the fade is complete.
  change->runAction(engine::Sequence::create(
      {engine::Spawn::create({engine::FadeOut::create(1.0f), pulse(1.2f, 0.2f),
                              engine::MoveTo::create(1.0f, engine::PointF(at.x, at.y - 20.0f))}),
       engine::Hide::create()}));
  fireCue(EventCode::SoulChangeCue);
}

void SoulCounter::showRefusal(const engine::Node* price) {
  fireCue(EventCode::NotEnoughSoulsCue);
  if (price != nullptr) {
    refusalNote_->showUnder(price, kNoteGap);
  }
  // A count started by showChange is a running action too, so a refusal during it brings the sound
  // and the note but no pulses.
  if (soulLabel_->getNumberOfRunningActions() == 0) {
    soulLabel_->runAction(engine::Repeat::create(pulse(1.2f, 0.2f), 2));
  }
}

void SoulCounter::fireCue(int32_t code) const {
  // Calling an empty std::function would throw, so a counter without a sink stays silent.
  if (fireCue_) {
    fireCue_(code);
  }
}
