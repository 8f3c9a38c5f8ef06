/*
 * Plays a run by looking at the model once per frame and sending swipe codes to a sink. A tutorial
 * prompt arrives through processEvent and is answered before anything else; otherwise step asks
 * chooseForm, which compares the forms by clearDistance. Both paths wait in hasReacted on the same
 * waited_, so whichever begins a wait has to zero it first. The pilot never changes the form
 * itself; that is left to whatever receives the swipe.
 */
#include "model/Pilot.h"

#include <limits>

#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "framework/GameEventListener.h"
#include "model/MainModel.h"
#include "world/Impediment.h"
#include "world/Player.h"

namespace {

const float kClear = std::numeric_limits<float>::max();
// Frame times add up in float: thirty ticks of 0.01 s fall just short of
// 0.3 s, which would cost a whole frame of reaction.
const float kTimeSlack = 1e-4f;

// Touching edges count: 0 to 10 and 10 to 20 overlap.
bool overlaps(float minA, float maxA, float minB, float maxB) {
  return maxA >= minB && maxB >= minA;
}

}  // namespace

Pilot* Pilot::create(MainModel* model, float reactionSeconds, SwipeSink sink) {
  return engine::createWithSetUp<Pilot>(model, reactionSeconds, std::move(sink));
}

Pilot::~Pilot() {
  detach();
}

bool Pilot::setUp(MainModel* model, float reactionSeconds, SwipeSink sink) {
  if (model == nullptr || reactionSeconds < 0.0f) {
    return false;
  }
  model_ = model;
  reactionSeconds_ = reactionSeconds;
  sink_ = std::move(sink);
  for (int form = PlayerType::Wings; form <= PlayerType::Tiny; ++form) {
    // form - 1 is the slot, so the three form values must run from 1 to 3 without a gap.
    forms_[form - 1] = Player::create(form, model->getVisibleSize().height);
  }
  listener_ = GameEventListener::create(this, &Pilot::processEvent);
  return listener_ != nullptr && forms_[0] && forms_[1] && forms_[2];
}

void Pilot::attach() {
  if (!model_->getEventListeners()->contains(listener_.get())) {
    model_->addEventListener(listener_.get());
  }
}

void Pilot::detach() {
  // Either may be null when the destructor follows a setUp that failed.
  if (model_ && listener_) {
    model_->removeEventListener(listener_.get());
  }
}

void Pilot::processEvent(GameEvent* event) {
  if (event->getEventCode() != EventCode::TutorialPrompt) {
    return;
  }
  if (const auto* form = dynamic_cast<const engine::IntBox*>(event->getEventData())) {
    promptForm_ = form->getValue();
    waited_ = 0.0f;
  }
}

void Pilot::step(float dt) {
  if (promptForm_ != 0) {
    // The run may have left the pause without the pilot's swipe; the prompt is then dropped.
    if (model_->getGameState() != GameState::Paused) {
      promptForm_ = 0;
      return;
    }
    if (hasReacted(dt)) {
      const int form = promptForm_;
      // Cleared before the swipe, so that a prompt raised while the swipe is being handled is not
      // wiped.
      promptForm_ = 0;
      swipe(form);
    }
    return;
  }
  const Player* player = model_->getPlayer();
  if (player == nullptr || model_->getGameState() != GameState::Running ||
      !model_->getIsPlaying()) {
    changeWanted_ = false;
    return;
  }
  const int wanted = chooseForm();
  if (wanted == player->getType()) {
    changeWanted_ = false;
    return;
  }
  // The reaction runs from the moment a change is first seen to be needed;
  // settling on another form meanwhile does not start it again.
  if (!changeWanted_) {
    changeWanted_ = true;
    waited_ = 0.0f;
  }
  if (hasReacted(dt)) {
    changeWanted_ = false;
    swipe(wanted);
  }
}

// With frames of 0.1 s and a reaction of 0.25 s, the third call is the first to return true.
bool Pilot::hasReacted(float dt) {
  waited_ += dt;
  return waited_ + kTimeSlack >= reactionSeconds_;
}

int Pilot::chooseForm() const {
  const Player* player = model_->getPlayer();
  if (player == nullptr) {
    return PlayerType::Power;
  }
  // At speed 400 with a reaction of 0.25 s this is 400 * 0.85 = 340 units plus the beast's width.
  const float lookAhead =
      model_->getCurrentSpeed() * (reactionSeconds_ + kLookAheadSeconds) + player->getSize().width;
  int best = player->getType();
  float bestClear = clearDistance(best, lookAhead);
  for (int form = PlayerType::Wings; form <= PlayerType::Tiny; ++form) {
    const float clear = clearDistance(form, lookAhead);
    if (clear > bestClear) {
      best = form;
      bestClear = clear;
    }
  }
  return best;
}

float Pilot::clearDistance(int form, float lookAhead) const {
  const Player* player = model_->getPlayer();
  if (!player->getAllowImpactWithImpediment() && !player->getAllowImpactWithMap()) {
    return kClear;
  }
  // Stands for the beast after a change to this form: boxes and height come from the shape, x from
  // the real player.
  const Player* shape = forms_[form - 1].get();
  const float x = player->getPosition().x;
  const float y = shape->getPosition().y;
  float nearest = kClear;
  for (const auto& object : *model_->getMapObjectList()) {
    if (object->getX() > x + lookAhead || !isFatal(object.get(), form)) {
      continue;
    }
    const engine::RectF* boxes = object->getRects();
    for (int i = 0; i < object->getRectSize(); ++i) {
      const engine::RectF box = object->getBoundingBox(boxes[i]);
      for (int k = 0; k < shape->getRectSize(); ++k) {
        const engine::RectF& own = shape->getRects()[k];
        const float left = x + own.getMinX();
        // Skips a box that is already behind the beast or that passes above or below it.
        if (box.getMaxX() < left ||
            !overlaps(y + own.getMinY(), y + own.getMaxY(), box.getMinY(), box.getMaxY())) {
          continue;
        }
        // Negative when the box has already reached the beast: 90 - 100 = -10, so such a form
        // ranks below one whose threat is still ahead.
        const float gap = box.getMinX() - (x + own.getMaxX());
        nearest = gap < nearest ? gap : nearest;
      }
    }
  }
  return nearest;
}

bool Pilot::isFatal(const GameObject* object, int form) const {
  switch (object->getGameObjectType()) {
    case GameObjectType::Impediment: {
      const auto* impediment = static_cast<const Impediment*>(object);
      // Matches hitImpediment, where power breaks the breakable types; a running shield is not
      // taken into account.
      return !impediment->getIsDestroyed() &&
             !(form == PlayerType::Power && Impediment::isBreakableType(impediment->getType()));
    }
    case GameObjectType::MapBlock:
      return true;
    default:
      return false;
  }
}

int32_t Pilot::swipeCodeFor(int form) {
  switch (form) {
    case PlayerType::Wings:
      return EventCode::SwipeUp;
    case PlayerType::Tiny:
      return EventCode::SwipeDown;
    // Power shares the default, so a form value outside the three also swipes right.
    default:
      return EventCode::SwipeRight;
  }
}

void Pilot::swipe(int form) {
  if (sink_) {
    sink_(swipeCodeFor(form));
  }
}
