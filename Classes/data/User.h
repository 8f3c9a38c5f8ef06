#pragma once

#include "engine/base/RefCounted.h"
#include "engine/base/RefList.h"
#include "engine/base/RefPtr.h"

// The scalar part of the player's save: souls, best distance and settings.
// Items, achievements and beasts keep their saved values in their catalogue
// entries. Owned by the content database.
class User : public engine::RefCounted {
 public:
  using PlayerList = engine::RefList<engine::RefCounted>;

  static User* create();

  virtual int getSoulTotal() const;
  virtual void setSoulTotal(int souls);
  // Whole metres.
  virtual int getHighScore() const;
  virtual void setHighScore(int metres);
  virtual int getVersion() const;
  virtual void setVersion(int version);
  virtual bool getIsTutorialSkipped() const;
  virtual void setIsTutorialSkipped(bool skipped);
  virtual bool getIsMusicOn() const;
  virtual void setIsMusicOn(bool on);
  virtual bool getIsEffectOn() const;
  virtual void setIsEffectOn(bool on);
  // Two lists the record carries but nothing saves.
  virtual PlayerList* getSelectedPlayers() const;
  virtual void setSelectedPlayers(PlayerList* list);
  virtual PlayerList* getUnlockedPlayers() const;
  virtual void setUnlockedPlayers(PlayerList* list);
  virtual bool setUp();

 private:
  int soulTotal_ = 0;
  int highScore_ = 0;
  int version_ = 1;
  bool isTutorialSkipped_ = false;
  bool isMusicOn_ = true;
  bool isEffectOn_ = true;
  engine::RefPtr<PlayerList> selectedPlayers_;
  engine::RefPtr<PlayerList> unlockedPlayers_;
};
