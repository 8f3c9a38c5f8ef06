#include <climits>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/ValueBox.h"
#include "engine/core/Director.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "model/MainModel.h"
#include "platform/GameServiceHelper.h"

// A run from reset to give-up: state changes, the tutorial gate, revival
// and the payout at the end.

MainModel::~MainModel() {
  unscheduleStep();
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

void MainModel::scheduleStep() {
  if (engine::Director* director = engine::Director::getInstanceIfAlive()) {
    director->getScheduler().scheduleStep(this, kStepPriority);
  }
}

void MainModel::unscheduleStep() {
  if (engine::Director* director = engine::Director::getInstanceIfAlive()) {
    director->getScheduler().unscheduleStep(this);
  }
}

void MainModel::reset() {
  currentRegion_.reset();
  currentMap_.reset();
  if (mapObjectList_) {
    mapObjectList_->clear();
  }
  gameState_ = GameState::Ready;
  currentSpeed_ = kOpeningSpeed;
  tempSpeed_ = 0.0f;
  distanceAchieved_ = 0.0f;
  lastMapBlock_.reset();
  setAllowTransforms(false);
  tutorialCount_ = 0;
  tutorialForm_ = PlayerType::Power;
  promptedTags_.clear();
  nextBlockX_ = 0.0f;
  tagCounter_ = 0;
  changeMapTimer_ = changeMapTime_ = 0.0f;
  itemTimer_ = itemTime_ = 0.0f;
  itemPlaced_ = runStarted_ = false;
  isPlaying_ = false;
  gatePending_ = false;
  highScoreMilestone_ = milestone_ = 0;
  revivalSoulCost_ = kFirstRevivalCost;
  prevMapType_ = currentMapType_ = nextMapType_ = -1;
  revivalProtectTime_ = 0.0f;
  wingsDistance_ = powerDistance_ = tinyDistance_ = 0.0f;
  mapChangeDone_ = false;
  missingRegionLogged_ = false;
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
  const int h = user != nullptr ? user->getHighScore() : 0;
  highScoreMilestone_ = h > 3999   ? 4000
                        : h > 2999 ? 3000
                        : h > 1999 ? 2000
                        : h > 999  ? 1000
                        : h > 499  ? 500
                                   : 0;
  reloadItemShopValue();
  currentMapType_ = generateMapType();
  setCurrentMap(findMap(currentMapType_));
  nextMapType_ = currentMapType_;
  generateChangeMapTime();
  generateItemTime();
  placeRegion(generateRegion());
  playerModel_->createNewPlayer(PlayerType::Power);
  tsunamiModel_->createTsunami();
}

void MainModel::start() {
  fire(EventCode::MapChanged);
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
  currentSpeed_ = kRunSpeed;
}

void MainModel::startGame() {
  const User* user = getUser();
  if (user != nullptr && user->getIsTutorialSkipped()) {
    playGame();
  }
  runStarted_ = true;
}

void MainModel::playGame() {
  if (User* user = getUser()) {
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
  if (tutorialCount_ < 1 || type != tutorialForm_) {
    return false;
  }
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
  if (user->getSoulTotal() < revivalSoulCost_) {
    fire(EventCode::RevivalRefused);
    return;
  }
  const int cost = revivalSoulCost_;
  user->setSoulTotal(user->getSoulTotal() - cost);
  revivalProtectTime_ = kRevivalProtectSeconds;
  playerModel_->allowImpactWithMap(false);
  playerModel_->allowImpactWithImpediment(false);
  fire(EventCode::SoulsSpent, engine::IntBox::create(cost));
  revivalSoulCost_ = cost > INT_MAX / 2 ? INT_MAX : cost * 2;
  countAchievement(AchievementType::Deaths, 1);
  fire(EventCode::Revived);
  saveDatas();
}

void MainModel::giveup() {
  engine::log("MainModel::giveup");
  User* user = getUser();
  if (user == nullptr) {
    return;
  }
  const int souls = user->getSoulTotal();
  const int highScore = user->getHighScore();
  const int metres = static_cast<int>(distanceAchieved_ / 100.0f);
  countAchievement(AchievementType::RunTotal, metres);
  countAchievement(AchievementType::WingsRun, static_cast<int>(wingsDistance_) / 100);
  countAchievement(AchievementType::PowerRun, static_cast<int>(powerDistance_) / 100);
  countAchievement(AchievementType::TinyRun, static_cast<int>(tinyDistance_) / 100);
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
  tagCounter_ = tagCounter_ > 5000 ? 1 : tagCounter_ + 1;
  return tagCounter_;
}
