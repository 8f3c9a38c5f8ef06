/*
 * Holds the player's progress and settings behind accessors that store what they are given without
 * checking it. The field defaults describe a new player, and setUp adds the two lists.
 */
#include "data/User.h"

User* User::create() {
  return engine::createWithSetUp<User>();
}

int User::getSoulTotal() const {
  return soulTotal_;
}

// Replaces the total rather than adding to it, so the caller passes the new sum.
void User::setSoulTotal(int souls) {
  soulTotal_ = souls;
}

int User::getHighScore() const {
  return highScore_;
}

// Stores any value, even a lower one; comparing it with the old record is up to the caller.
void User::setHighScore(int metres) {
  highScore_ = metres;
}

int User::getVersion() const {
  return version_;
}

void User::setVersion(int version) {
  version_ = version;
}

bool User::getIsTutorialSkipped() const {
  return isTutorialSkipped_;
}

void User::setIsTutorialSkipped(bool skipped) {
  isTutorialSkipped_ = skipped;
}

bool User::getIsMusicOn() const {
  return isMusicOn_;
}

void User::setIsMusicOn(bool on) {
  isMusicOn_ = on;
}

bool User::getIsEffectOn() const {
  return isEffectOn_;
}

void User::setIsEffectOn(bool on) {
  isEffectOn_ = on;
}

User::PlayerList* User::getSelectedPlayers() const {
  return selectedPlayers_.get();
}

void User::setSelectedPlayers(PlayerList* list) {
  selectedPlayers_ = list;
}

User::PlayerList* User::getUnlockedPlayers() const {
  return unlockedPlayers_.get();
}

void User::setUnlockedPlayers(PlayerList* list) {
  unlockedPlayers_ = list;
}

bool User::setUp() {
  PlayerList* selected = PlayerList::create();
  PlayerList* unlocked = PlayerList::create();
  // Both lists are checked before either is stored, so a failure leaves neither set.
  if (selected == nullptr || unlocked == nullptr) {
    return false;
  }
  setSelectedPlayers(selected);
  setUnlockedPlayers(unlocked);
  return true;
}
