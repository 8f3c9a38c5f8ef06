/*
 * Turns the game events that reach the scene into changes on screen and answers them with cues
 * sent through fire. processEvent picks the route by the runtime type of the payload: a game
 * object, an item shop entry, or anything else, which goes to the HUD handler and then to the
 * world handler. Object events look up their node in objectNodes_ by tag and layer and must cope
 * with a node that was never made. HUD events share the soul counter and the message label with
 * the callbacks and layers of the scene, so they stop running actions before starting new ones.
 */
#include <cmath>

#include "action/AppHelper.h"
#include "action/FxCountDown.h"
#include "data/ItemTable.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "model/MainModel.h"
#include "scene/run/GameScene.h"
#include "world/Item.h"

void GameScene::fire(int32_t code, engine::RefCounted* data) {
  fireEvent(GameEvent::create(code, data));
}

void GameScene::click() {
  fire(EventCode::ClickCue);
}

// Both casts give null for an event without a payload, so such an event ends up in the last
// branch, where the HUD and world handlers each see it. A new payload type derived from GameObject
// or ItemShop would never get there.
void GameScene::processEvent(GameEvent* event) {
  const int32_t code = event->getEventCode();
  engine::RefCounted* data = event->getEventData();
  if (auto* object = dynamic_cast<GameObject*>(data)) {
    processObjectEvent(code, object);
  } else if (auto* shop = dynamic_cast<ItemShop*>(data)) {
    processItemEvent(code, shop);
  } else {
    processHudEvent(code, data);
    processWorldEvent(code, data);
  }
}

void GameScene::processObjectEvent(int32_t code, GameObject* object) {
  switch (code) {
    // Obstacles and items share objectLayer, so one removal serves both. The layer passed here
    // must be the one the node was filed under, because the lookup goes by tag and layer together.
    case EventCode::ImpedimentPassed:
    case EventCode::ItemPassed:
      removeObjectNode(object, nodes_.objectLayer);
      break;
    // Smashing leaves the node registered, since the break animation still has to play on it;
    // ImpedimentPassed is the case that takes it out.
    case EventCode::ImpedimentDestroyed:
      smashObstacle(object);
      break;
    case EventCode::MapBlockPassed:
      removeObjectNode(object, nodes_.blockLayer);
      break;
    case EventCode::DecorationPassed:
      removeObjectNode(object, nodes_.decorationLayer);
      break;
    case EventCode::SoulPassed:
      removeObjectNode(object, nodes_.soulLayer);
      break;
    case EventCode::SoulCollected:
      collectSoul(object);
      break;
    case EventCode::SoulAttracted:
      attractSoul(object);
      break;
    case EventCode::ItemCollected:
      pickUpItem(object);
      break;
    default:
      break;
  }
}

void GameScene::removeObjectNode(GameObject* object, const engine::Node* layer) {
  if (!objectNodes_.remove(object->getTag(), layer)) {
    // Gone before its node was made: it must not get one later.
    gameObjectList_->eraseObject(object);
  }
}

void GameScene::smashObstacle(GameObject* object) {
  engine::Node* node = objectNodes_.findIn(object->getTag(), nodes_.objectLayer);
  if (auto* animated = dynamic_cast<engine::SkeletonNode*>(node)) {
    // The break animation keeps pace with the run: at kRunSpeed it plays at 1.5 times its own
    // speed, at twice kRunSpeed at 3 times.
    animated->setTimeScale(model_->getCurrentSpeed() / MainModel::kRunSpeed * 1.5f);
    animated->setAnimation(1, "animation-02", false);
    shakeRoot(0.8f);
    fire(EventCode::ObstacleDestroyedCue);
  } else if (node != nullptr) {
    // A plain node has no break animation to play, so it just disappears, without the shake or the
    // cue. With no node at all nothing happens.
    node->setVisible(false);
  }
}

void GameScene::runSoulEnd(engine::Node* node) {
  // A soul score of exactly 2 picks the second end animation; any other score gets the first.
  engine::Animation* end =
      model_->getSoulScore() == 2 ? soulDestroyed2_.get() : soulDestroyed_.get();
  if (end != nullptr) {
    node->runAction(engine::Animate::create(end));
  }
  // Sent even when the animation is missing, so whatever listens for the cue does not depend on
  // the artwork.
  fire(EventCode::SoulCue);
}

void GameScene::collectSoul(GameObject* object) {
  engine::Node* node = objectNodes_.findIn(object->getTag(), nodes_.soulLayer);
  if (node == nullptr) {
    // A soul can be collected before its node exists; there is nothing to animate then, but the
    // cue still goes out.
    fire(EventCode::SoulCue);
    return;
  }
  // The idle action has to go first, or it would keep running on the same node beside the end
  // animation.
  node->stopActionByTag(kSoulIdleTag);
  runSoulEnd(node);
}

void GameScene::attractSoul(GameObject* object) {
  engine::Node* node = objectNodes_.findIn(object->getTag(), nodes_.soulLayer);
  Player* player = model_->getPlayer();
  const float speed = model_->getCurrentSpeed();
  // The speed test also guards the division below, which needs a speed above zero.
  if (node == nullptr || player == nullptr || speed <= 0.0f) {
    return;
  }
  const engine::PointF target = player->getCenterPosition();
  const engine::PointF from = object->getCenterPosition();
  // The soul flies at twice the current run speed. With 600 units to cover and a speed of 300, the
  // flight takes 600 / (2 * 300) = 1 second.
  const float seconds = std::hypot(target.x - from.x, target.y - from.y) / (2.0f * speed);
  node->stopActionByTag(kSoulIdleTag);
  // Move, fade and shrink all last the same time, so the callback runs once the three have
  // finished together.
  node->runAction(
      engine::Sequence::create({engine::Spawn::create({engine::MoveTo::create(seconds, target),
                                                       engine::FadeOut::create(seconds),
                                                       engine::ScaleTo::create(seconds, 0.5f)}),
                                engine::CallFunc::create([this, node] {
                                  node->setPosition(model_->getRandomPosition());
                                  // The flight ends at half scale and zero opacity. Both are put
                                  // back before runSoulEnd, or the end animation would play
                                  // unseen.
                                  node->setScale(1.0f);
                                  node->setOpacity(255);
                                  runSoulEnd(node);
                                })}));
}

void GameScene::pickUpItem(GameObject* object) {
  if (engine::Node* node = objectNodes_.findIn(object->getTag(), nodes_.objectLayer)) {
    // Only hidden here; the node stays in objectNodes_ until ItemPassed removes it.
    node->setVisible(false);
  }
  auto* item = dynamic_cast<Item*>(object);
  // An object that is not an Item counts as type 0, and both lookups that use the type are checked
  // for null.
  const int type = item != nullptr ? item->getType() : 0;
  nodes_.itemEffect->setPosition(visible_.width / 2.0f, visible_.height / 2.0f);
  nodes_.itemEffect->setVisible(true);
  const ItemDefinition* definition = ItemTable::find(type);
  if (definition != nullptr && definition->pickupAnimation != nullptr) {
    nodes_.itemEffect->setAnimation(1, definition->pickupAnimation, false);
  }
  fire(EventCode::ItemCollectedCue);
  ItemShop* shop = model_->findItemShop(type);
  if (shop == nullptr) {
    return;
  }
  // An item that already has an icon in the row gets that icon refreshed, so picking up the same
  // type twice does not add a second one.
  if (engine::Node* icon = statusRow_.iconOf(type)) {
    statusRow_.refresh(icon);
  } else {
    showItemStatus(shop);
  }
}

void GameScene::processItemEvent(int32_t code, ItemShop* shop) {
  const int type = shop->getType();
  // Null for item types whose table entry names no effect skeleton, as createEffectLayer makes no
  // aura for them. Hence the checks in each case.
  ItemAura* aura = auraOf(type);
  switch (code) {
    case EventCode::ItemEffectStarted:
      if (aura != nullptr) {
        aura->started();
      }
      break;
    case EventCode::ItemEffectEnding:
      if (engine::Node* icon = statusRow_.iconOf(type)) {
        // The old blink is stopped by its tag before a new one starts; otherwise two endless fades
        // would work against each other on one icon. The new action must carry the same tag to be
        // found next time.
        icon->stopActionByTag(ItemStatusRow::kBlinkTag);
        icon->runAction(fadeLoop(0.5f, 0.5f))->setTag(ItemStatusRow::kBlinkTag);
      }
      if (aura != nullptr) {
        // The aura blinks faster than the icon: a full cycle takes 0.4 seconds here against 1
        // second there.
        aura->ending(fadeLoop(0.2f, 0.2f));
      }
      break;
    case EventCode::ItemEffectEnded:
      hideItemStatus(shop);
      if (aura != nullptr) {
        aura->ended();
      }
      break;
    default:
      break;
  }
}

void GameScene::processHudEvent(int32_t code, engine::RefCounted* data) {
  // Null unless the payload is an IntBox; the two cases that need an amount check it and skip the
  // counter animation without one.
  auto* amount = dynamic_cast<engine::IntBox*>(data);
  User* user = model_->getUser();
  const int total = user != nullptr ? user->getSoulTotal() : 0;
  switch (code) {
    case EventCode::ItemBuyRefused:
    case EventCode::RevivalRefused:
      fire(EventCode::NotEnoughSoulsCue);
      pulseSoulLabel();
      if (code == EventCode::RevivalRefused) {
        nodes_.saveButton->setEnabled(true);
        nodes_.giveUpButton->setEnabled(true);
        nodes_.refusalNote->showUnder(nodes_.revivalBalance, kRefusalGap);
      } else {
        // The note goes under the control that was refused: the buy button here, the revival
        // balance above.
        nodes_.refusalNote->showUnder(nodes_.buyButton, kRefusalGap);
      }
      break;
    case EventCode::ItemBought:
      hideInfoItem();
      if (selectedMenuItem_) {
        // The entry has to be disabled before the selection is cleared, because selectedMenuItem_
        // is the only handle on it here.
        selectedMenuItem_->setEnabled(false);
      }
      setSelectedMenuItem(nullptr);
      break;
    case EventCode::SoulsGained:
      showRevivalBalance();
      if (amount != nullptr) {
        const int n = amount->getValue();
        // The total is taken to include the gain already, so the start is worked out backwards: a
        // gain of 50 with a total of 300 counts from 250 to 300 and floats "+50".
        showSoulChange(total - n, total, "+" + AppHelper::ConvertNumberToString(n));
      }
      break;
    case EventCode::SoulsSpent:
      if (amount != nullptr) {
        const int n = amount->getValue();
        // The mirror case: 50 spent with 250 left counts from 300 down to 250, and the negated
        // amount brings its own minus sign.
        showSoulChange(total + n, total, AppHelper::ConvertNumberToString(-n));
      }
      break;
    case EventCode::SoulCountChanged:
      // While the item shop is open the counter shows what there is to spend, not the souls
      // the opening run picks up beneath the popup.
      if (model_->getGameState() != GameState::Stopped && !nodes_.itemShopLayer->isOpen()) {
        nodes_.soulLabel->setString(AppHelper::ConvertNumberToString(model_->getSoulSum()));
        // The new text can change the label's width, so the counter is placed again after
        // setString, with the icon kept where it is.
        placeSoulCounter(nodes_.soulIcon->getPositionX());
      }
      break;
    case EventCode::AdRewardGiven:
      showAdReward();
      break;
    case EventCode::AdLoadFailed:
      nodes_.giftMenu->setVisible(false);
      break;
    default:
      break;
  }
}

// Keeps the label's right edge 40 units left of the icon's centre however long the number grows.
// With the icon at 300, a label 60 wide is centred at 230 and one 100 wide at 210; both end at
// 260.
void GameScene::placeSoulCounter(float iconX) {
  nodes_.soulIcon->setPositionX(iconX);
  nodes_.soulLabel->setPosition(iconX - nodes_.soulLabel->getContentSize().width * 0.5f - 40.0f,
                                nodes_.soulIcon->getPositionY());
}

void GameScene::pulseSoulLabel() {
  // Skipped while any action runs on the label, so repeated refusals do not pile up and a running
  // count is left alone.
  if (nodes_.soulLabel->getNumberOfRunningActions() == 0) {
    nodes_.soulLabel->runAction(
        engine::Sequence::create({pulse(1.2f, 0.2f, 0.2f), pulse(1.2f, 0.2f, 0.2f)}));
  }
}

void GameScene::showSoulChange(int from, int to, const std::string& text) {
  engine::Label* souls = nodes_.soulLabel;
  // A count still in progress would go on writing its own numbers, so it is stopped before the new
  // one starts.
  souls->stopAllActions();
  souls->runAction(FxCountDown::create(1.0f, from, to, 20));
  fire(EventCode::CountingCue);
  engine::Label* change = nodes_.changeLabel;
  // The text comes before the position because the position depends on its width. Opacity, scale
  // and visibility are reset because the last float left the label faded out and hidden.
  change->setString(text);
  change->setOpacity(255);
  change->setScale(1.0f);
  change->setVisible(true);
  // Lines up the right edges of the two labels: half the counter's width to the right, then half
  // the change's own width back.
  change->setPosition(souls->getPositionX() + souls->getContentSize().width * 0.5f -
                          change->getContentSize().width * 0.5f,
                      souls->getPositionY() - 50.0f);
  change->stopAllActions();
  change->runAction(engine::Sequence::create(
      {engine::Spawn::create(
           {engine::FadeOut::create(1.0f), pulse(1.2f, 0.2f, 0.2f),
            engine::MoveTo::create(
                1.0f, engine::PointF(change->getPositionX(), change->getPositionY() - 20.0f))}),
       engine::Hide::create()}));
  fire(EventCode::SoulChangeCue);
}

void GameScene::showAdReward() {
  messageLabel_->stopAllActions();
  messageLabel_->setOpacity(255);
  messageLabel_->setString("You receive 100 souls");
  placeMessage();
  // A gift taken on the revival offer raises what its price is paid from.
  showRevivalBalance();
  messageLabel_->runAction(engine::FadeOut::create(3.0f));
  User* user = model_->getUser();
  const int total = user != nullptr ? user->getSoulTotal() : 0;
  nodes_.soulLabel->stopAllActions();
  // As with SoulsGained, the total is taken to hold the reward already, so the count starts
  // kAdReward below it.
  nodes_.soulLabel->runAction(FxCountDown::create(1.0f, total - MainModel::kAdReward, total, 20));
  closePurchaseCallback();
}

void GameScene::placeMessage() {
  // Clear of the popup that shows: above the revival offer's buttons, under
  // the item popup's start button, else in the middle of the screen.
  const float half = messageLabel_->getContentSize().height * 0.5f;
  float y = visible_.height * 0.5f;
  if (nodes_.revivalLayer->isOpen()) {
    // Up from the middle by half the button, the gap and half the text: a button 80 high and a
    // text 40 high give 40 + kMessageGap + 20.
    y += nodes_.saveButton->getContentSize().height * 0.5f + kMessageGap + half;
  } else if (nodes_.itemShopLayer->isOpen()) {
    const engine::MenuItemImage* start = nodes_.startButton;
    // The button's local origin in world space gives its lower edge, wherever its parents stand at
    // that moment.
    y = start->convertToWorldSpace(engine::PointF()).y - kMessageGap - half;
  }
  messageLabel_->setPosition(visible_.width * 0.5f, y);
}
