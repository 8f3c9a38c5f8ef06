#include "scene/SplashScreen.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/nodes/Sprite.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"

SplashScreen* SplashScreen::create() {
  return engine::createWithSetUp<SplashScreen>();
}

bool SplashScreen::setUp() {
  if (!View::setUp()) {
    return false;
  }
  engine::Director* director = engine::Director::getInstance();
  // A missing picture is logged by the texture cache; the splash still
  // runs its time and moves on.
  if (engine::Sprite* picture = engine::Sprite::create("splash_screen.png")) {
    const engine::SizeF visible = director->getVisibleSize();
    // The sprite already sizes the half-size "sd/" picture by the content
    // scale factor; scaling it by that factor again drew it at half size.
    picture->setPosition(visible.width / 2.0f, visible.height / 2.0f);
    addChild(picture);
  }
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(kShowTime), engine::CallFunc::create([this] { startGame(); })}));
  return true;
}

void SplashScreen::startGame() {
  fireEvent(GameEvent::create(EventCode::SplashDone));
}
