/*
 * Moves a run through its states and settles the user's souls and scores around its end. prepare
 * fills what reset clears, so reset comes before it, and start then announces what prepare built
 * and schedules the step. pause, resume and stop each change the transform flags, the step's
 * schedule and gameState_ together, which keeps the three in agreement. After a death, revival
 * charges the user for going on, while giveup pays out the run and records its results.
 */
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/base/ValueBox.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "model/MainModel.h"
#include "model/SkeletonDataModel.h"
#include "platform/GameServiceHelper.h"

// A run from reset to give-up: state changes, the tutorial gate, revival
// and the payout at the end.

MainModel::~MainModel() {
  unscheduleStep();
  // Clears the installed sink only when it is this model, so that one installed by another object
  // stays in place.
  if (PlatformCallbackSink::getInstalled() == this) {
    PlatformCallbackSink::install(nullptr);
  }
}

void MainModel::fire(int32_t code, engine::RefCounted* data) {
  if (GameEvent* event = GameEvent::create(code, data)) {
    fireEvent(event);
  }
}

void MainModel::setAllowTransforms(bool allow) {
  allowTranformToWings_ = allow;
  allowTranformToPower_ = allow;
  allowTranformToTiny_ = allow;
}

void MainModel::allowTransform(int form) {
  switch (form) {
    case PlayerType::Wings:
      allowTranformToWings_ = true;
      break;
    case PlayerType::Power:
      allowTranformToPower_ = true;
      break;
    case PlayerType::Tiny:
      allowTranformToTiny_ = true;
      break;
    default:
      break;
  }
}

void MainModel::setSchedulerSource(SchedulerSource source) {
  engine::Scheduler* old = getScheduler();
  // Asked of the old scheduler before the source is replaced, since the step has to be removed
  // there and, if it was scheduled, put on the new one.
  const bool stepping = old != nullptr && old->isStepScheduled(this);
  unscheduleStep();
  schedulerSource_ = std::move(source);
  if (stepping) {
    scheduleStep();
  }
}

engine::Scheduler* MainModel::getScheduler() const {
  return schedulerSource_ ? schedulerSource_() : nullptr;
}

void MainModel::scheduleStep() {
  if (engine::Scheduler* scheduler = getScheduler()) {
    scheduler->scheduleStep(this, kStepPriority);
  }
}

void MainModel::unscheduleStep() {
  if (engine::Scheduler* scheduler = getScheduler()) {
    scheduler->unscheduleStep(this);
  }
}

// Sets gameState_ directly, so no GameStateChanged is fired, and empties mapObjectList_ in place
// rather than replacing the list.
void MainModel::reset() {
  currentRegion_.reset();
  currentMap_.reset();
  if (mapObjectList_) {
    mapObjectList_->clear();
  }
  gameState_ = GameState::Ready;
  lastMapBlock_.reset();
  setAllowTransforms(false);
  nextBlockX_ = 0.0f;
  tagCounter_ = 0;
  runStarted_ = false;
  isPlaying_ = false;
  missingRegionLogged_ = false;
  speed_.reset();
  statistics_.reset();
  mapSchedule_.reset();
  tutorialGate_.reset();
  itemWindow_.reset();
  revival_.reset();
  playerModel_->reset();
  tsunamiModel_->reset();
  gameObjectModel_->reset();
  if (DataModel::ItemShopList* items = getItemShopList()) {
    for (const auto& item : *items) {
      item->resetState();
    }
  }
}

void MainModel::prepare() {
  const User* user = getUser();
  statistics_.setHighScore(user != nullptr ? user->getHighScore() : 0);
  reloadItemShopValue();
  // The schedule has to begin first, because findMap is given the current map type from it.
  mapSchedule_.begin(generateMapType());
  engine::logDebug("currentMapType: %d", mapSchedule_.getCurrentMapType());
  setCurrentMap(findMap(mapSchedule_.getCurrentMapType()));
  generateItemTime();
  placeRegion(generateRegion());
  playerModel_->createNewPlayer(PlayerType::Power);
  tsunamiModel_->createTsunami();
}

void MainModel::start() {
  fire(EventCode::MapChanged);
  // Carries the whole object list; for later regions appendRegions sends just the new clones.
  fire(EventCode::MapObjectsAdded, mapObjectList_.get());
  fire(EventCode::RunStartNotice);
  fire(EventCode::TsunamiCreated);
  scheduleStep();
  changeGameState(GameState::Running);
}

void MainModel::changeGameState(int state) {
  if (state == gameState_) {
    return;
  }
  gameState_ = state;
  fire(EventCode::GameStateChanged);
}

void MainModel::cutScene() {
  speed_.cutScene();
}

void MainModel::startGame() {
  const User* user = getUser();
  // A player still in the tutorial gets no playGame here; appendRegions calls it when the first
  // gate is placed.
  if (user != nullptr && user->getIsTutorialSkipped()) {
    playGame();
  }
  runStarted_ = true;
}

void MainModel::playGame() {
  // Only a player who has been shown every form leaves the tutorial behind
  // for good; a tutorial cut short comes back on the next run.
  User* user = getUser();
  if (user != nullptr && !user->getIsTutorialSkipped() && tutorialGate_.isComplete()) {
    user->setIsTutorialSkipped(true);
  }
  isPlaying_ = true;
  setAllowTransforms(true);
  fire(EventCode::PlayStarted);
}

void MainModel::pause() {
  setAllowTransforms(false);
  unscheduleStep();
  changeGameState(GameState::Paused);
}

void MainModel::resume() {
  setAllowTransforms(true);
  scheduleStep();
  changeGameState(GameState::Running);
}

void MainModel::stop() {
  setAllowTransforms(false);
  unscheduleStep();
  changeGameState(GameState::Stopped);
}

bool MainModel::processTutorial(int type) {
  // Only a prompt holds the game paused; a swipe at any other moment, such
  // as on the revival offer after a death, must not set the run going.
  if (gameState_ != GameState::Paused) {
    return false;
  }
  // The awaited swipe is the one the prompt shows. In a tutorial laid out
  // as meant (three obstacles, then terrain) that is wings, tiny, power and
  // wings again; a prompt raised out of that order still shows a form, and a
  // player who swipes as shown must not be held on it for ever.
  if (!tutorialGate_.isAwaited(type)) {
    return false;
  }
  // resume opens all three transforms, so they are closed again right after it; in the other order
  // they would stay open.
  resume();
  setAllowTransforms(false);
  fire(EventCode::TutorialStepDone);
  return true;
}

void MainModel::changePlayerType(int type) {
  const Player* player = getPlayer();
  if (player == nullptr || player->getType() == type) {
    return;
  }
  playerModel_->changePlayerType(type);
  fire(EventCode::PlayerTypeChanged);
}

void MainModel::revival() {
  User* user = getUser();
  if (user == nullptr) {
    return;
  }
  // Read before raiseCost, so that the price checked, taken and reported in SoulsSpent is the
  // same.
  const int cost = revival_.getCost();
  if (user->getSoulTotal() < cost) {
    fire(EventCode::RevivalRefused);
    return;
  }
  user->setSoulTotal(user->getSoulTotal() - cost);
  revival_.startProtection();
  // Both contacts go off here; step switches them on again once the protection is over and no
  // running item keeps the beast untouchable.
  playerModel_->allowImpactWithMap(false);
  playerModel_->allowImpactWithImpediment(false);
  fire(EventCode::SoulsSpent, engine::IntBox::create(cost));
  revival_.raiseCost();
  // Deaths are counted here and in giveup, not in die, so a death is counted by the choice that
  // follows it.
  countAchievement(AchievementType::Deaths, 1);
  fire(EventCode::Revived);
  saveDatas();
}

void MainModel::giveup() {
  engine::logDebug("MainModel::giveup");
  User* user = getUser();
  if (user == nullptr) {
    return;
  }
  const int souls = user->getSoulTotal();
  const int highScore = user->getHighScore();
  // A metre is 100 units and the fraction is dropped: 12345 units become 123.
  const int metres = static_cast<int>(statistics_.getDistance() / 100.0f);
  countAchievement(AchievementType::RunTotal, metres);
  const struct {
    int achievement;
    int form;
  } formRuns[] = {{AchievementType::WingsRun, PlayerType::Wings},
                  {AchievementType::PowerRun, PlayerType::Power},
                  {AchievementType::TinyRun, PlayerType::Tiny}};
  for (const auto& run : formRuns) {
    countAchievement(run.achievement,
                     static_cast<int>(statistics_.getFormDistance(run.form)) / 100);
  }
  countAchievement(AchievementType::Souls, getSoulSum());
  countAchievement(AchievementType::Deaths, 1);
  int bonus = 0;
  if (DataModel::BeastList* beasts = getBeastList()) {
    for (const auto& beast : *beasts) {
      if (beast->getState() == BeastState::Selected) {
        bonus += beast->getSoulBonus();
      }
    }
  }
  // The bonuses of the selected beasts are added up as percent before they multiply, and the
  // result is rounded up: 11 souls with bonuses of 20 and 30 give 11 * 1.5 = 16.5, paid as 17.
  const float payout =
      std::ceil(static_cast<float>(getSoulSum()) * (static_cast<float>(bonus) / 100.0f + 1.0f));
  user->setSoulTotal(souls + static_cast<int>(payout));
  if (metres >= highScore) {
    user->setHighScore(metres);
    if (Achievement* best = findAchievementInList(AchievementType::BestRun)) {
      best->setCurrentValue(metres);
    }
  }
  unlockGameCenterCHM();
  if (isSignedIn_) {
    // Reads the score back from the user, so the best is posted even when this run fell short of
    // it.
    GameServiceHelper::postHighScore(user->getHighScore());
  }
  saveDatas();
}

void MainModel::setStateMusic() {
  if (User* user = getUser()) {
    user->setIsMusicOn(!user->getIsMusicOn());
    saveDatas();
  }
}

void MainModel::setStateEffect() {
  if (User* user = getUser()) {
    user->setIsEffectOn(!user->getIsEffectOn());
    saveDatas();
  }
}

int MainModel::getTag() {
  // Tags run from 1 to 5001 and then start over at 1, because 5000 is not yet above the limit.
  // Zero is never handed out.
  tagCounter_ = tagCounter_ > 5000 ? 1 : tagCounter_ + 1;
  return tagCounter_;
}
