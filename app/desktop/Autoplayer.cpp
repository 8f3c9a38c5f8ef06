/*
 * Once a frame, looks at the running scene and acts by its type: a loading scene only has its
 * target noted, the run is handed to a pilot, and any other View gets the event that the noted
 * target calls for. A menu is therefore known by the loading scene that last ran, not by its own
 * class. The timers and flags belong to one scene and start over when the running scene changes.
 */
#include "desktop/Autoplayer.h"

#include "engine/core/Director.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "framework/LoadingTarget.h"
#include "model/MainModel.h"
#include "scene/LoadingScene.h"
#include "scene/run/GameScene.h"

Autoplayer::~Autoplayer() {
  stop();
}

bool Autoplayer::setUp(float reactionSeconds) {
  reactionSeconds_ = reactionSeconds;
  return true;
}

void Autoplayer::start() {
  engine::Director::getInstance()->getScheduler().scheduleStep(this, kStepPriority);
}

// The destructor runs this too, possibly after the director is gone; there is then no scheduler to
// leave, but the pilot is still detached.
void Autoplayer::stop() {
  if (engine::Director* director = engine::Director::getInstanceIfAlive()) {
    director->getScheduler().unscheduleStep(this);
  }
  leaveRun();
}

int32_t Autoplayer::pressFor(int loadingTarget) {
  switch (loadingTarget) {
    case LoadingTarget::MainMenu:
      return EventCode::PlayPressed;
    case LoadingTarget::GameOver:
      return EventCode::TryAgainPressed;
    default:
      return 0;
  }
}

// Three codes are matched and every other one swipes left, so callers must pass swipe codes only.
void Autoplayer::swipe(int32_t swipeCode) {
  engine::SwipeDirection direction = engine::SwipeDirection::Left;
  switch (swipeCode) {
    case EventCode::SwipeUp:
      direction = engine::SwipeDirection::Up;
      break;
    case EventCode::SwipeDown:
      direction = engine::SwipeDirection::Down;
      break;
    case EventCode::SwipeRight:
      direction = engine::SwipeDirection::Right;
      break;
    default:
      break;
  }
  engine::Director::getInstance()->getEventDispatcher().dispatchSwipe(direction);
}

// Does nothing without a pilot, so both a scene change and stop may call it.
void Autoplayer::leaveRun() {
  if (pilot_) {
    pilot_->detach();
    pilot_ = nullptr;
  }
}

void Autoplayer::step(float dt) {
  engine::Scene* running = engine::Director::getInstance()->getRunningScene();
  // The old pointer is only compared, never followed, because that scene may already be destroyed.
  if (running != scene_) {
    scene_ = running;
    onScreen_ = 0.0f;
    sincePress_ = 0.0f;
    pressed_ = false;
    started_ = false;
    offerShown_ = 0.0f;
    leaveRun();
  }
  onScreen_ += dt;
  if (auto* loading = dynamic_cast<LoadingScene*>(running)) {
    lastTarget_ = loading->getTarget();
  } else if (auto* run = dynamic_cast<GameScene*>(running)) {
    playRun(run, dt);
  } else if (auto* view = dynamic_cast<View*>(running)) {
    pressOn(view, dt);
  }
}

void Autoplayer::playRun(GameScene* scene, float dt) {
  MainModel* model = MainModel::getInstance();
  // The pilot is made on the run's first step. If that fails, the next frame tries again.
  if (!pilot_) {
    pilot_ = Pilot::create(model, reactionSeconds_, [](int32_t code) { swipe(code); });
    if (!pilot_) {
      return;
    }
    pilot_->attach();
  }
  const GameScene::Nodes& nodes = scene->getNodes();
  if (!started_ && onScreen_ >= kReadSeconds && nodes.itemShopLayer->isOpen() &&
      nodes.startButton->isEnabled()) {
    started_ = true;
    nodes.startButton->activate();
  }
  // The offer is read for a moment before the pilot gives up.
  const bool offered = nodes.revivalLayer->isVisible() && nodes.giveUpButton->isVisible() &&
                       nodes.giveUpButton->isEnabled();
  // The time counts only while the offer stays up; one hidden frame sets it back to 0. At 0.01 s a
  // frame the pilot gives up after about 100 frames.
  offerShown_ = offered ? offerShown_ + dt : 0.0f;
  if (offered && offerShown_ >= kReadSeconds) {
    nodes.giveUpButton->activate();
  }
  pilot_->step(dt);
}

void Autoplayer::pressOn(View* view, float dt) {
  const int32_t code = pressFor(lastTarget_);
  if (code == 0 || onScreen_ < kReadSeconds) {
    return;
  }
  sincePress_ += dt;
  // The first press waits only for the reading time. Later ones come 5 s apart, for a scene that
  // is still running.
  if (pressed_ && sincePress_ < kRetrySeconds) {
    return;
  }
  pressed_ = true;
  sincePress_ = 0.0f;
  view->fireEvent(GameEvent::create(EventCode::ClickCue));
  view->fireEvent(GameEvent::create(code));
}
