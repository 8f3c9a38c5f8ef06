#include "framework/MainHandler.h"

#include "engine/core/Director.h"
#include "framework/Controller.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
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
      getController()->listen(splash);
      engine::Director::getInstance()->runWithScene(splash);
      break;
    }
    default:
      break;
  }
}
