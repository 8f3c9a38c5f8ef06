#include "audio/SoundHandler.h"

#include "engine/core/Director.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"

SoundHandler* SoundHandler::create() {
  return engine::createWithSetUp<SoundHandler>();
}

bool SoundHandler::setUp() {
  return true;
}

void SoundHandler::processEvent(GameEvent* event) {
  if (event->getEventCode() == EventCode::SplashDone) {
    engine::MusicPlayer& music = engine::Director::getInstance()->getMusicPlayer();
    music.preloadMusic("sounds/bm_game_over.ogg");
    music.preloadMusic("sounds/bm_in_game_01.ogg");
    music.preloadMusic("sounds/bm_in_game_02.ogg");
    music.preloadMusic("sounds/bm_main.ogg");
  }
}
