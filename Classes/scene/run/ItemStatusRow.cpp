/*
 * Works out each icon's place from its index among the layer's children and their count, then
 * slides icons there with actions. Slides run under kMoveTag and scaling under kPulseTag, so one
 * can be stopped and replaced without disturbing the other. Before a new slide starts, settle ends
 * the old one, so moves never pile up. setUp has to come first, since iconOf is the one method
 * that checks for a missing layer.
 */
#include "scene/run/ItemStatusRow.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"

void ItemStatusRow::setUp(engine::Node* layer, float left, float y) {
  layer_ = layer;
  left_ = left;
  y_ = y;
}

engine::PointF ItemStatusRow::placeOf(float left, float y, float width, int index, int count) {
  // With left 100, width 40 and 3 icons, the newest (index 2) is centred at x 120 and the oldest
  // (index 0) at 200. Equal widths are assumed, as one width serves for the whole row.
  return engine::PointF(left + width * 0.5f + static_cast<float>(count - 1 - index) * width, y);
}

engine::PointF ItemStatusRow::placeOf(const engine::Node* icon) const {
  // The icon has to be in the layer: indexOf's -1 would put it one slot beyond the oldest.
  return placeOf(left_, y_, icon->getContentSize().width, indexOf(icon),
                 static_cast<int>(layer_->getChildrenCount()));
}

engine::Node* ItemStatusRow::iconOf(int type) const {
  return layer_ != nullptr ? layer_->getChildByTag(type) : nullptr;
}

int ItemStatusRow::indexOf(const engine::Node* icon) const {
  const auto& icons = layer_->getChildren();
  for (size_t i = 0; i < icons.size(); ++i) {
    if (icons[i].get() == icon) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void ItemStatusRow::showAll() {
  for (const auto& icon : layer_->getChildren()) {
    icon->setVisible(true);
    icon->setPosition(placeOf(icon.get()));
  }
  layer_->setVisible(true);
}

void ItemStatusRow::settle(engine::Node* icon) const {
  // An icon without a slide is left where it is; this is not a general way to move icons to their
  // places.
  if (icon->getActionByTag(kMoveTag) != nullptr) {
    icon->stopActionByTag(kMoveTag);
    icon->setPosition(placeOf(icon));
  }
}

void ItemStatusRow::nudge(engine::Node* icon, float outSeconds, float backSeconds) const {
  settle(icon);
  const engine::PointF place = placeOf(icon);
  engine::Action* move = icon->runAction(engine::Sequence::create(
      {engine::MoveTo::create(
           outSeconds, engine::PointF(place.x + icon->getContentSize().width * 0.2f, place.y)),
       engine::MoveTo::create(backSeconds, place)}));
  move->setTag(kMoveTag);
}

void ItemStatusRow::add(engine::Node* icon) {
  icon->setScale(0.0f);
  icon->setVisible(true);
  // Joining before the others are nudged raises the count, so their places already lie one width
  // further right.
  layer_->addChild(icon);
  icon->setPosition(left_ + icon->getContentSize().width * 0.5f, y_);
  engine::Action* pulse = icon->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(0.4f, 1.2f), engine::ScaleTo::create(0.2f, 1.0f)}));
  pulse->setTag(kPulseTag);
  for (const auto& other : layer_->getChildren()) {
    if (other.get() != icon) {
      nudge(other.get(), 0.4f, 0.2f);
    }
  }
}

void ItemStatusRow::refresh(engine::Node* icon) {
  if (icon->getActionByTag(kBlinkTag) != nullptr) {
    icon->stopActionByTag(kBlinkTag);
    icon->setOpacity(255);
  }
  // A shrink started by remove runs under this same tag. Stopping it here also cancels its
  // RemoveSelf, so an item taken again while its icon is leaving keeps the icon, restored to full
  // size.
  if (icon->getActionByTag(kPulseTag) != nullptr) {
    icon->stopActionByTag(kPulseTag);
    icon->setScale(1.0f);
    icon->setVisible(true);
  }
  settle(icon);
  engine::Action* pulse = icon->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.2f, 1.0f)}));
  pulse->setTag(kPulseTag);
  const int index = indexOf(icon);
  // A snapshot: nothing here adds or removes icons, but the list is the
  // layer's own.
  const auto icons = layer_->getChildren();
  // Children before this index are older and sit further right. Nudging them also brings back
  // those that remove had sent inwards.
  for (int i = 0; i < index; ++i) {
    nudge(icons[static_cast<size_t>(i)].get(), 0.2f, 0.2f);
  }
}

void ItemStatusRow::remove(int type) {
  engine::Node* leaving = iconOf(type);
  if (leaving == nullptr) {
    return;
  }
  leaving->stopActionByTag(kPulseTag);
  engine::Action* shrink = leaving->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(0.4f, 0.0f), engine::RemoveSelf::create()}));
  shrink->setTag(kPulseTag);
  const int index = indexOf(leaving);
  const auto icons = layer_->getChildren();
  for (int i = 0; i < index; ++i) {
    engine::Node* icon = icons[static_cast<size_t>(i)].get();
    settle(icon);
    const engine::PointF place = placeOf(icon);
    engine::Action* move = icon->runAction(engine::MoveTo::create(
        0.4f, engine::PointF(place.x - icon->getContentSize().width, place.y)));
    move->setTag(kMoveTag);
  }
}
