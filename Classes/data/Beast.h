#pragma once

#include <string>

#include "engine/base/RefCounted.h"

// Ownership states of a beast.
namespace BeastState {
enum : int { Locked = 1, Unlocked = 2, Owned = 3, Selected = 4 };
}

// One of the fifteen beasts, five of rising level per form: its price,
// bonuses, skeleton and selector pictures, and the player's ownership of it.
// Lives as long as the content; the save restores state and claim.
class Beast : public engine::RefCounted {
 public:
  static constexpr int kBeastCount = 15;
  static constexpr int kBeastsPerForm = 5;

  static Beast* create(int id);
  // The beast each form starts with: 1, 6 or 11.
  static int getFirstBeastId(int type);

  virtual int getId() const;
  virtual void setId(int id);
  virtual int getType() const;
  virtual void setType(int type);
  virtual int getState() const;
  virtual void setState(int state);
  virtual int getPrice() const;
  virtual void setPrice(int price);
  virtual int getSoulBonus() const;
  virtual void setSoulBonus(int percent);
  virtual int getMagnetBonus() const;
  virtual void setMagnetBonus(int percent);
  virtual int getInvisibleBonus() const;
  virtual void setInvisibleBonus(int percent);
  virtual int getProtectBonus() const;
  virtual void setProtectBonus(int percent);
  // The beast's label, such as "[Flying Beast lvl2]".
  virtual const std::string& getAchievementRequied() const;
  virtual const std::string& getBeastJson() const;
  virtual const std::string& getBeastAtlas() const;
  virtual const std::string& getIconNormal() const;
  virtual const std::string& getIconSelected() const;
  virtual const std::string& getIconSelecting() const;
  // The player has looked at it since it was unlocked.
  virtual bool getIsClaimed() const;
  virtual void setIsClaimed(bool isClaimed);
  virtual bool setUp(int id);

 private:
  int id_ = 0;
  int type_ = 0;
  int state_ = BeastState::Locked;
  int price_ = 0;
  int soulBonus_ = 0;
  int magnetBonus_ = 0;
  int invisibleBonus_ = 0;
  int protectBonus_ = 0;
  std::string achievementRequied_;
  std::string beastJson_;
  std::string beastAtlas_;
  std::string iconNormal_;
  std::string iconSelected_;
  std::string iconSelecting_;
  bool isClaimed_ = false;
};
