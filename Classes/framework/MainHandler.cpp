/*
 * Acts on the launch event and on swipes, and ignores other codes. The launch event creates the
 * splash scene, connects it to the controller and runs it. The four swipe directions map to three
 * forms, and a swipe changes the player's form once the model agrees.
 */
#include "framework/MainHandler.h"

#include "engine/core/Director.h"
#include "framework/Controller.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "model/MainModel.h"
#include "scene/SplashScreen.h"

MainHandler* MainHandler::create() {
  return engine::createWithSetUp<MainHandler>();
}

bool MainHandler::setUp() {
  return true;
}

void MainHandler::processEvent(GameEvent* event) {
  switch (event->getEventCode()) {
    case EventCode::ControllerStart: {
      SplashScreen* splash = SplashScreen::create();
      if (splash == nullptr) {
        return;
      }
      // Listening starts before the scene runs, so that events the splash fires from then on reach
      // the controller.
      getController()->listen(splash);
      engine::Director::getInstance()->runWithScene(splash);
      break;
    }
    case EventCode::SwipeUp:
      swipe(PlayerType::Wings);
      break;
    case EventCode::SwipeDown:
      swipe(PlayerType::Tiny);
      break;
    case EventCode::SwipeRight:
    case EventCode::SwipeLeft:
      swipe(PlayerType::Power);
      break;
    default:
      break;
  }
}

void MainHandler::swipe(int type) {
  // Without a MainModel, or with no model at all, the cast gives null and the swipe is dropped.
  auto* model = dynamic_cast<MainModel*>(getController()->getModel());
  if (model == nullptr) {
    return;
  }
  bool allowed = false;
  if (model->getIsPlaying()) {
    // A type other than Wings and Tiny is checked as Power.
    allowed = type == PlayerType::Wings  ? model->getAllowTranformToWings()
              : type == PlayerType::Tiny ? model->getAllowTranformToTiny()
                                         : model->getAllowTranformToPower();
  } else {
    // Outside play the tutorial decides, so a refused swipe leaves the form as it is.
    allowed = model->processTutorial(type);
  }
  if (allowed) {
    model->changePlayerType(type);
  }
}
