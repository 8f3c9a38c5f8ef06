/*
 * Answers taps on the beast screen, turns its pages and reacts to the model's events. Each icon
 * carries its beast as user object, and selectedMenuItem_ says which icon the panel and the buy
 * and select buttons refer to. Those two buttons merely fire requests; the outcome returns through
 * processEvent. showInfoBeast clears the whole panel before filling it for the beast's state, so
 * it can be called from any earlier state.
 */
#include <algorithm>
#include <cstdio>

#include "action/AppHelper.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "model/MainModel.h"
#include "scene/menu/BeastScene.h"

// What the player does on the beast screen and how the screen answers.

namespace {

// The format has to take exactly two ints. Text beyond 99 characters is cut off, not written past
// the buffer.
std::string bonusText(const char* format, int first, int second) {
  char text[100];
  std::snprintf(text, sizeof(text), format, first, second);
  return text;
}

// A beast's label without the brackets it wears as an achievement's name.
std::string nameOf(const Beast* beast) {
  std::string name = beast->getAchievementRequied();
  // "[Runner]" becomes "Runner". The length test comes first because front and back need a
  // non-empty string, and it also leaves a lone bracket as it is.
  if (name.size() >= 2 && name.front() == '[' && name.back() == ']') {
    name = name.substr(1, name.size() - 2);
  }
  return name;
}

const engine::ColorRGBA kLockedTint(90, 90, 120);
// Room left between a shown beast's setup pose and the bonus lines, for
// the beats of its wings.
constexpr float kBeastClearance = 30.0f;

}  // namespace

// Null both when no icon is chosen and when the chosen icon carries no beast.
Beast* BeastScene::selectedBeast() const {
  return selectedMenuItem_ ? dynamic_cast<Beast*>(selectedMenuItem_->getUserObject()) : nullptr;
}

void BeastScene::backCallback(engine::RefCounted*) {
  fire(EventCode::BeastsBackPressed);
  fire(EventCode::ClickCue);
}

// The button itself is left alone: the BeastBought event swaps it for the select button, and a
// refusal needs it still in place.
void BeastScene::buyCallback(engine::RefCounted*) {
  if (Beast* beast = selectedBeast()) {
    fire(EventCode::BuyBeastPressed, beast);
    fire(EventCode::ClickCue);
  }
}

void BeastScene::selectCallback(engine::RefCounted*) {
  // Hidden at once, before the model answers, so the same choice cannot be tapped twice.
  selectButton_->setVisible(false);
  if (Beast* beast = selectedBeast()) {
    fire(EventCode::SelectBeastPressed, beast);
    fire(EventCode::ClickCue);
  }
}

void BeastScene::selectItemCallback(engine::RefCounted* sender) {
  fire(EventCode::ChooseItemCue);
  auto* tapped = dynamic_cast<engine::MenuItemImage*>(sender);
  auto* beast = tapped != nullptr ? dynamic_cast<Beast*>(tapped->getUserObject()) : nullptr;
  if (beast == nullptr) {
    return;
  }
  // Clears the previous highlight as well, so one icon at most stays highlighted.
  for (const auto& icon : iconButtons_) {
    icon->unselected();
  }
  tapped->selected();
  setSelectedMenuItem(tapped);
  // Comes before showNotification, which reads the claimed flag to decide on the badge.
  if (beast->getState() == BeastState::Unlocked) {
    stage_.getModel()->markBeastClaimed(beast);
  }
  showInfoBeast(beast);
  showNotification();
}

void BeastScene::changeLayerBeastsCallback(engine::RefCounted* sender) {
  fire(EventCode::ClickCue);
  const auto* arrow = dynamic_cast<engine::Node*>(sender);
  // Any sender other than the left arrow turns forward.
  page_ += arrow != nullptr && arrow->getTag() == kLeftArrowTag ? -1 : 1;
  // Keeps the page between 1 and 3: a step forward from 3 gives 4 and is brought back to 3.
  page_ = page_ < kFirstPage ? kFirstPage : page_ > kLastPage ? kLastPage : page_;
  updateArrows();
  // Gives the icons their new beasts, so it must run before the badges and the search for the
  // beast in use.
  refreshItemBeasts();
  showNotification();
  // The page's beast in use, if it has one; otherwise nothing is chosen.
  setSelectedMenuItem(nullptr);
  for (const auto& icon : iconButtons_) {
    icon->unselected();
    auto* beast = dynamic_cast<Beast*>(icon->getUserObject());
    // An icon hidden on this page still carries the beast of an earlier one, so visibility has to
    // be checked along with the state.
    if (icon->isVisible() && beast != nullptr && beast->getState() == BeastState::Selected) {
      setSelectedMenuItem(icon.get());
    }
  }
  showInfoBeast(selectedBeast());
}

void BeastScene::updateArrows() {
  // On page 1 the left arrow is off, the right one is on and the label reads "1/3".
  leftArrow_->setEnabled(page_ > kFirstPage);
  rightArrow_->setEnabled(page_ < kLastPage);
  char text[16];
  std::snprintf(text, sizeof text, "%d/%d", page_, kLastPage);
  pageLabel_->setString(text);
}

void BeastScene::refreshItemBeasts() {
  // The page number itself is passed as the form. A null list counts as empty and hides every
  // icon.
  engine::RefPtr<engine::RefList<Beast>> beasts = stage_.getModel()->findBeasts(page_);
  const size_t count = beasts ? beasts->size() : 0;
  // A form may have fewer beasts than the row has icons: the rest hide.
  for (size_t i = 0; i < iconButtons_.size(); ++i) {
    engine::MenuItemImage* icon = iconButtons_[i].get();
    icon->setVisible(i < count);
    if (i >= count) {
      continue;
    }
    Beast* beast = beasts->at(i);
    setIconPictures(icon, beast);
    icon->setUserObject(beast);
    // The icon has just been given new pictures; this keeps the badge above them.
    if (engine::Node* badge = icon->getChildByName(kNewBadgeName)) {
      badge->setLocalZOrder(1);
    }
  }
}

void BeastScene::showNotification() {
  for (const auto& icon : iconButtons_) {
    engine::Node* badge = icon->getChildByName(kNewBadgeName);
    auto* beast = dynamic_cast<Beast*>(icon->getUserObject());
    if (badge != nullptr) {
      badge->setVisible(beast != nullptr && beast->getState() == BeastState::Unlocked &&
                        !beast->getIsClaimed());
    }
  }
}

void BeastScene::showInfoBeast(Beast* beast) {
  // Whatever panel was due to come is out of date now.
  beastsLayer_->stopActionByTag(kBoughtPanelActionTag);
  // Puts the symbol back to its looping animation after the one played for a purchase.
  symbolAnimation_->setAnimation(1, "animation-01", true);
  requirementTitleLabel_->setString("");
  requirementLabel_->setString("");
  // Everything that depends on the state is hidden first, and the branches below show just what
  // theirs needs.
  for (engine::Node* node : {static_cast<engine::Node*>(bonusLeftLabel_.get()),
                             static_cast<engine::Node*>(bonusRightLabel_.get()),
                             static_cast<engine::Node*>(selectButton_.get()),
                             static_cast<engine::Node*>(buyButton_.get()),
                             static_cast<engine::Node*>(symbolAnimation_.get())}) {
    node->setVisible(false);
  }
  // Removes the previous beast before another is added under the same tag.
  beastsLayer_->removeChildByTag(kShownBeastTag);
  nameLabel_->setString("");
  if (beast == nullptr) {
    return;
  }
  // Filled in even for a locked beast, whose bonus lines stay hidden, because addBeastAnimation
  // measures these labels to find its ceiling.
  bonusLeftLabel_->setString(bonusText("Soul: + %d%%\nInvisible: + %d%%", beast->getSoulBonus(),
                                       beast->getInvisibleBonus()));
  bonusRightLabel_->setString(bonusText("Magnet: + %d%%\nProtect: + %d%%", beast->getMagnetBonus(),
                                        beast->getProtectBonus()));
  const int state = beast->getState();
  // The beast itself shows in every state, so that the player sees what a
  // price buys; dimmed while an achievement still locks it, whose label
  // then names it.
  addBeastAnimation(beast, state == BeastState::Locked);
  nameLabel_->setString(state == BeastState::Locked ? "" : nameOf(beast));
  if (state == BeastState::Locked) {
    symbolAnimation_->setVisible(true);
    requirementTitleLabel_->setString("Complete achievement");
    requirementLabel_->setString(beast->getAchievementRequied());
    return;
  }
  bonusLeftLabel_->setVisible(true);
  bonusRightLabel_->setVisible(true);
  if (state == BeastState::Unlocked) {
    buyButton_->setVisible(true);
    symbolAnimation_->setVisible(true);
    const std::string price = AppHelper::ConvertNumberToString(beast->getPrice());
    priceLabelNormal_->setString(price);
    priceLabelSelected_->setString(price);
    return;
  }
  // An owned beast can be selected; the one already in use gets neither button.
  selectButton_->setVisible(state == BeastState::Owned);
}

void BeastScene::addBeastAnimation(Beast* beast, bool dimmed) {
  engine::SkeletonNode* animation =
      engine::SkeletonNode::createWithData(stage_.getModel()->getSKData(beast->getBeastAtlas()));
  // Without an animation the rest of the panel still appears.
  if (animation == nullptr) {
    return;
  }
  animation->setAnimation(1, "animation-01", true);
  if (dimmed) {
    animation->setColor(kLockedTint);
  }
  const float w = stage_.getVisibleSize().width;
  // Adding 20 undoes the offset from placeActionsAndLabels and gives the height of the symbol's
  // centre.
  const float nearSymbol = symbolAnimation_->getPositionY() + 20.0f;
  switch (beast->getType()) {
    case PlayerType::Wings:
      animation->setPosition(w * 0.5f - 50.0f, 280.0f);
      break;
    case PlayerType::Power:
      animation->setPosition(w * 0.5f - 100.0f, nearSymbol);
      break;
    default:
      animation->setPosition(w * 0.5f, nearSymbol);
      break;
  }
  // A big beast would reach into the bonus lines above it: it comes down
  // until its highest part, wings up, stays clear of them.
  const float ceiling = std::min(bonusLeftLabel_->getBoundingBox().getMinY(),
                                 bonusRightLabel_->getBoundingBox().getMinY()) -
                        kBeastClearance;
  const float top = animation->getBoundingBox().getMaxY();
  // If the lower of the two bonus boxes ends at 372, the ceiling is 342, and a beast reaching up
  // to 400 comes down by 58. A smaller one keeps its place.
  if (top > ceiling) {
    animation->setPositionY(animation->getPositionY() - (top - ceiling));
  }
  beastsLayer_->addChild(animation, kShownBeastZ, kShownBeastTag);
}

void BeastScene::processEvent(GameEvent* event) {
  // The soul counter sees each event first, and one it handles goes no further.
  if (event == nullptr || hudLayer_->processEvent(event)) {
    return;
  }
  switch (event->getEventCode()) {
    case EventCode::BeastSelected:
      // Redraws the icons from the new states; the panel needs nothing, as selectCallback has
      // already hidden the button.
      refreshItemBeasts();
      break;
    case EventCode::BeastBought: {
      // A counted pointer, because the delayed call below still needs the beast a second later.
      engine::RefPtr<Beast> beast = dynamic_cast<Beast*>(event->getEventData());
      if (!beast) {
        return;
      }
      fire(EventCode::BeastBoughtCue, beast.get());
      // A quick swap in the same spot while the purchase animation plays once; the full panel
      // follows later.
      buyButton_->setVisible(false);
      selectButton_->setVisible(true);
      symbolAnimation_->setAnimation(1, "animation-02", false);
      engine::Action* later = engine::Sequence::create(
          {engine::DelayTime::create(kBoughtPanelDelay),
           engine::CallFunc::create([this, beast] { showInfoBeast(beast.get()); })});
      // The tag lets showInfoBeast cancel the wait. If the player taps another icon half a second
      // after buying, the bought beast's panel no longer replaces it. The action must run on
      // beastsLayer_, where showInfoBeast looks for it.
      later->setTag(kBoughtPanelActionTag);
      beastsLayer_->runAction(later);
      break;
    }
    case EventCode::BeastBuyRefused:
      hudLayer_->showRefusal(buyButton_.get());
      break;
    default:
      break;
  }
}
