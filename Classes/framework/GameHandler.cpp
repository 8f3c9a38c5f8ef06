/*
 * Stores a plain controller pointer, null until setController, and ignores events by default.
 */
#include "framework/GameHandler.h"

Controller* GameHandler::getController() const {
  return controller_;
}

void GameHandler::setController(Controller* controller) {
  controller_ = controller;
}

void GameHandler::processEvent(GameEvent*) {}
