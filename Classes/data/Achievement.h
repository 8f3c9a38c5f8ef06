#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/ValueBox.h"

// The ten achievements.
namespace AchievementType {
enum : int {
  RunTotal = 1,
  BestRun = 2,
  WingsRun = 3,
  PowerRun = 4,
  TinyRun = 5,
  Souls = 6,
  Obstacles = 7,
  Upgrades = 8,
  ItemsUsed = 9,
  Deaths = 10,
};
}

// One achievement: its progress, the target and reward of the level being
// pursued, and the texts that show them. A claim raises the level; the
// progress is never reset.
class Achievement : public engine::RefCounted {
 public:
  static Achievement* create(int type);

  virtual int getType() const;
  virtual void setType(int type);
  virtual int getCurrentLevel() const;
  // Loads the level's row; the level it already has changes nothing.
  virtual void setCurrentLevel(int level);
  virtual int getMaxLevel() const;
  virtual int getCurrentValue() const;
  virtual void setCurrentValue(int value);
  virtual int getTotalValue() const;
  virtual const std::string& getUnit() const;
  // Souls, or for the beast achievements the id of the beast to unlock.
  virtual engine::IntBox* getRewardValue() const;
  virtual void setRewardValue(engine::IntBox* reward);
  virtual const std::string& getIconAchievement() const;
  virtual const std::string& getIconAchievementComplete() const;
  virtual const std::string& getReward() const;
  virtual const std::string& getDescription() const;
  virtual const std::string& getIconIncomplete() const;
  virtual const std::string& getIconComplete() const;
  virtual bool setUp(int type);

  // The target is reached and a level is left to claim.
  bool isClaimable() const;
  // Every level has been claimed.
  bool isCompleted() const;

  void changeLevelAchievement_01(int level);
  void changeLevelAchievement_02(int level);
  void changeLevelAchievement_03(int level);
  void changeLevelAchievement_04(int level);
  void changeLevelAchievement_05(int level);
  void changeLevelAchievement_06(int level);
  void changeLevelAchievement_07(int level);
  void changeLevelAchievement_08(int level);
  void changeLevelAchievement_09(int level);
  void changeLevelAchievement_10(int level);

 private:
  // The type's row for `level`, its unit and its two texts.
  void applyLevel(int type, int level);

  int type_ = 0;
  int currentLevel_ = 0;
  int maxLevel_ = 0;
  int currentValue_ = 0;
  int totalValue_ = 0;
  std::string unit_;
  engine::RefPtr<engine::IntBox> rewardValue_;
  std::string iconAchievement_;
  std::string iconAchievementComplete_;
  std::string reward_;
  std::string description_;
  std::string iconIncomplete_;
  std::string iconComplete_;
};
