/*
 * Routes each event of the controller to one of three ends: the first scene, a change of scene, or
 * a plain model command. A change of scene takes two events. The intent finds its row in the scene
 * table and goes through goTo and showLoading, which puts up a loading scene; LoadingDone then
 * brings the target's number back, and showTargetScene builds the real scene and replaces the
 * loading one. Model work belonging to the change is done in showLoading, between building the
 * loading scene and handing it to the director.
 */
#include "app/MainHandler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/ValueBox.h"
#include "engine/core/Director.h"
#include "framework/Controller.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "framework/LoadingTarget.h"
#include "model/MainModel.h"
#include "platform/AdmobHelper.h"
#include "platform/DeviceSettings.h"
#include "platform/GameServiceHelper.h"
#include "scene/LoadingScene.h"
#include "scene/MuteKey.h"
#include "scene/SceneTable.h"
#include "scene/SplashScreen.h"
#include "scene/menu/SettingsPanel.h"

namespace {

// The int payload of an event; false (logged) when it has none.
bool intPayload(GameEvent* event, int& value) {
  // On failure `value` is left as it was, so callers use it only behind a true result.
  const auto* box = dynamic_cast<const engine::IntBox*>(event->getEventData());
  if (box == nullptr) {
    engine::logWarning("MainHandler: event %d without its number", event->getEventCode());
    return false;
  }
  value = box->getValue();
  return true;
}

Beast* beastPayload(GameEvent* event) {
  auto* beast = dynamic_cast<Beast*>(event->getEventData());
  if (beast == nullptr) {
    engine::logWarning("MainHandler: event %d without its beast", event->getEventCode());
  }
  return beast;
}

// A change made on the settings panel: a volume in percent, fullscreen 1 or
// 0, or a window size by its place in the panel's list.
void applySetting(int code, int number) {
  DeviceSettings* settings = DeviceSettings::getInstance();
  // A local copy gets its change and is written back whole, so the other settings keep their
  // values. Percentages are clamped first: 35 becomes 0.35 and 150 becomes 1.0.
  DeviceSettingValues values = settings->get();
  switch (code) {
    case EventCode::MusicVolumeChanged:
      values.musicVolume = static_cast<float>(std::clamp(number, 0, 100)) / 100.0f;
      break;
    case EventCode::EffectsVolumeChanged:
      values.effectsVolume = static_cast<float>(std::clamp(number, 0, 100)) / 100.0f;
      break;
    case EventCode::FullscreenChanged:
      values.fullscreen = number != 0;
      break;
    default:
      // Of the codes processCommand passes on, only WindowSizeChosen lands here. The number is
      // checked before it serves as an index, and a wrong one returns before set(), leaving the
      // settings untouched.
      if (number < 0 || number >= static_cast<int>(SettingsPanel::kWindowSizes.size())) {
        engine::logWarning("MainHandler: no window size %d", number);
        return;
      }
      values.windowWidth = SettingsPanel::kWindowSizes[static_cast<size_t>(number)].width;
      values.windowHeight = SettingsPanel::kWindowSizes[static_cast<size_t>(number)].height;
      break;
  }
  settings->set(values);
}

// A new run: prepared while its pictures load.
void prepareRun(MainModel* model) {
  model->reset();
  model->prepare();
}

}  // namespace

MainHandler* MainHandler::create() {
  return engine::createWithSetUp<MainHandler>();
}

bool MainHandler::setUp() {
  return true;
}

MainModel* MainHandler::model() const {
  return dynamic_cast<MainModel*>(getController()->getModel());
}

bool MainHandler::changesScene(int code) {
  return code == EventCode::LoadingDone || SceneTable::findByIntent(code) != nullptr;
}

void MainHandler::processEvent(GameEvent* event) {
  const int code = event->getEventCode();
  // Handled ahead of the model check below, so the splash can be shown without a model. A start
  // target does need one, because its loading scene is built from the model; without it the splash
  // is used.
  if (code == EventCode::ControllerStart) {
    if (startTarget_ != 0 && model() != nullptr) {
      startAt(startTarget_);
    } else if (SplashScreen* splash = SplashScreen::create()) {
      attach(splash);
      engine::Director::getInstance()->runWithScene(splash);
    }
    return;
  }
  if (model() == nullptr) {
    return;
  }
  if (changesScene(code)) {
    // Only changes of scene are held back. Plain commands such as PausePressed still reach the
    // model while a transition is pending.
    if (engine::Director::getInstance()->getNextScene() != nullptr) {
      engine::logDebug("MainHandler: event %d ignored, a change of scene is under way", code);
      return;
    }
    processSceneChange(code, event);
    return;
  }
  processCommand(code, event);
}

void MainHandler::processSceneChange(int code, GameEvent* event) {
  if (code == EventCode::LoadingDone) {
    int target = 0;
    if (intPayload(event, target)) {
      showTargetScene(target);
    }
    return;
  }
  const SceneRow* row = SceneTable::findByIntent(code);
  if (row == nullptr) {
    return;
  }
  // The sign-in of a normal launch. startAt makes the same call itself, since a start target skips
  // the splash and this event with it.
  if (code == EventCode::SplashDone) {
    GameServiceHelper::authenticatePlayer(false);
  }
  goTo(*row, commandOnTheWay(code));
}

std::function<void(MainModel*)> MainHandler::commandOnTheWay(int code) {
  switch (code) {
    case EventCode::ReplayPressed:
      // What the run left in the save (the tutorial flag, the counters)
      // would otherwise live in memory only.
      return [](MainModel* m) { m->saveDatas(); };
    case EventCode::QuitPressed:
    case EventCode::BackPressed:
      // Stopping comes first, so the save is written from the stopped model.
      return [](MainModel* m) {
        m->stop();
        m->saveDatas();
      };
    case EventCode::GiveUpPressed:
      return [](MainModel* m) {
        m->giveup();
        m->stop();
      };
    default:
      // Gives an empty function, which goTo tests before calling.
      return nullptr;
  }
}

void MainHandler::processCommand(int code, GameEvent* event) {
  MainModel* m = model();
  int number = 0;
  switch (code) {
    case EventCode::RunBegin:
      m->startGame();
      break;
    case EventCode::SwipeUp:
      swipe(PlayerType::Wings);
      break;
    case EventCode::SwipeDown:
      swipe(PlayerType::Tiny);
      break;
    // Both sideways swipes ask for the same form.
    case EventCode::SwipeRight:
    case EventCode::SwipeLeft:
      swipe(PlayerType::Power);
      break;
    case EventCode::PausePressed:
      m->pause();
      break;
    case EventCode::ResumeCountdownDone:
    case EventCode::RevivalFinished:
      m->resume();
      break;
    case EventCode::BuyItemPressed:
      if (intPayload(event, number)) {
        m->buyItem(number);
      }
      break;
    case EventCode::ItemShopClosed:
      m->cutScene();
      break;
    case EventCode::SaveMePressed:
      m->revival();
      break;
    case EventCode::MusicTogglePressed:
      m->setStateMusic();
      break;
    case EventCode::EffectsTogglePressed:
      m->setStateEffect();
      break;
    case EventCode::LeaderboardPressed:
      m->showLeaderBoard();
      break;
    case EventCode::MusicVolumeChanged:
    case EventCode::EffectsVolumeChanged:
    case EventCode::FullscreenChanged:
    case EventCode::WindowSizeChosen:
      if (intPayload(event, number)) {
        applySetting(code, number);
      }
      break;
    case EventCode::UpgradeItemPressed:
      if (intPayload(event, number)) {
        m->upgradeItem(number);
      }
      break;
    case EventCode::ClaimAchievementPressed:
      if (intPayload(event, number)) {
        m->upgradeAchievement(number);
      }
      break;
    case EventCode::SelectBeastPressed:
      if (Beast* beast = beastPayload(event)) {
        m->selectBeast(beast);
      }
      break;
    case EventCode::BuyBeastPressed:
      if (Beast* beast = beastPayload(event)) {
        m->buyBeast(beast);
      }
      break;
    default:
      break;
  }
}

void MainHandler::attach(View* scene) {
  getController()->listen(scene);
  // Every scene answers the mute key; those that show the sound toggles
  // bind it to them themselves.
  MuteKey::bindUnlessBound(scene, model());
}

void MainHandler::startAt(int target) {
  GameServiceHelper::authenticatePlayer(false);
  // A target without a row still gets its loading scene, but no interstitial and no new run.
  if (const SceneRow* row = SceneTable::find(target)) {
    goTo(*row, nullptr, true);
  } else {
    showLoading(target, nullptr, true);
  }
}

void MainHandler::goTo(const SceneRow& row, const std::function<void(MainModel*)>& command,
                       bool first) {
  if (row.preloadsInterstitial) {
    AdmobHelper::preloadInterstitialAd();
  }
  const bool newRun = row.target == LoadingTarget::Run;
  showLoading(
      row.target,
      [newRun, &command](MainModel* m) {
        if (newRun) {
          prepareRun(m);
        }
        if (command) {
          command(m);
        }
      },
      first);
}

void MainHandler::showLoading(int target, const std::function<void(MainModel* model)>& command,
                              bool first) {
  // Built before the command runs: if this fails, the model has not been touched and the old scene
  // stays.
  LoadingScene* loading = LoadingScene::create(model(), target);
  if (loading == nullptr) {
    engine::logError("MainHandler: the loading scene of target %d could not be built", target);
    return;
  }
  attach(loading);
  if (command) {
    command(model());
  }
  if (first) {
    engine::Director::getInstance()->runWithScene(loading);
  } else {
    engine::Director::getInstance()->replaceScene(loading);
  }
}

void MainHandler::showTargetScene(int target) {
  // A target without a row ends here, and its loading scene stays on screen with nothing logged.
  // The table is asked even when setSceneLookup has put other factories in place.
  if (SceneTable::find(target) == nullptr) {
    return;
  }
  SceneFactory factory = lookup_(target);
  if (factory == nullptr) {
    // The loading scene of the target stays on screen.
    engine::logError("MainHandler: the scene of loading target %d is missing", target);
    return;
  }
  View* scene = factory(model());
  if (scene == nullptr) {
    engine::logError("MainHandler: the scene of loading target %d could not be built", target);
    // The main menu is the way out for a scene that fails. When the menu itself fails its loading
    // scene stays, as sending it round again could loop without end.
    if (target != LoadingTarget::MainMenu) {
      showLoading(LoadingTarget::MainMenu);
    }
    return;
  }
  attach(scene);
  engine::Director::getInstance()->replaceScene(scene);
  // The run starts last, once its scene is built, listened to and handed to the director. After a
  // failed build this is not reached, so the prepared run does not start unseen.
  if (target == LoadingTarget::Run) {
    model()->start();
  }
}

void MainHandler::swipe(int type) {
  MainModel* m = model();
  bool allowed = false;
  // processTutorial is asked only outside play. In play each form has its own permission: a swipe
  // up passes Wings and needs getAllowTranformToWings, and a refused swipe changes nothing.
  if (m->getIsPlaying()) {
    allowed = type == PlayerType::Wings  ? m->getAllowTranformToWings()
              : type == PlayerType::Tiny ? m->getAllowTranformToTiny()
                                         : m->getAllowTranformToPower();
  } else {
    allowed = m->processTutorial(type);
  }
  if (allowed) {
    m->changePlayerType(type);
  }
}
