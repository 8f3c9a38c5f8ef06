#pragma once

#include <string>

#include "data/ItemTable.h"
#include "engine/base/RefCounted.h"

// One item of the shop: its texts, pictures, prices and per-level effect,
// copied from its row of the item table, its level, and the timer of its
// effect during a run. Lives as long as the content.
class ItemShop : public engine::RefCounted {
 public:
  static constexpr int kMaxLevel = ItemDefinition::kLevels;

  // Timer states of an item's effect.
  enum State : int { Idle = 0, Running = 1, Ending = 2, EndWarned = 3, Expired = 4 };

  static ItemShop* create(int type);

  virtual int getType() const;
  virtual void setType(int type);
  virtual float getTimeCount() const;
  virtual void setTimeCount(float timeCount);
  virtual int getTimeAffected() const;
  virtual void setTimeAffected(int seconds);
  virtual int getState() const;
  virtual void setState(int state);
  virtual int getCurrentLevel() const;
  // Applies the level's row; the level it already has changes nothing.
  virtual void setCurrentLevel(int level);
  virtual int getUpgradeCost() const;
  virtual void setUpgradeCost(int cost);
  virtual int getBuyCost() const;
  virtual void setBuyCost(int cost);
  virtual const std::string& getName() const;
  virtual void setName(const std::string& name);
  virtual const std::string& getDescription() const;
  virtual void setDescription(const std::string& description);
  virtual const std::string& getInfo() const;
  virtual void setInfo(const std::string& info);
  virtual const std::string& getNormalFileName() const;
  virtual void setNormalFileName(const std::string& fileName);
  virtual const std::string& getSelectedFileName() const;
  virtual void setSelectedFileName(const std::string& fileName);
  virtual const std::string& getDisableFileName() const;
  virtual void setDisableFileName(const std::string& fileName);
  virtual const std::string& getIconFileName() const;
  virtual void setIconFileName(const std::string& fileName);
  virtual bool setUp(int type);

  // The item's row of the item table; null for a type the table lacks.
  const ItemDefinition* getDefinition() const;

  // Advances the effect's timer; true when the effect expired in this call.
  bool step(float dt);
  // False when the state is already `state`.
  bool changeState(int state);
  void resetState();
  void changeLevelProtect(int level);
  void changeLevelDouble(int level);
  void changeLevelInvisible(int level);
  void changeLevelMagnet(int level);
  void changeLevelTsunami(int level);
  // Cost, seconds and info of `level` from the level table of `item`; a
  // level outside the table rewrites only the info.
  void changeLevel(const ItemDefinition& item, int level);

 private:
  int type_ = 0;
  float timeCount_ = 0.0f;
  int timeAffected_ = 0;
  int state_ = Idle;
  int currentLevel_ = 0;
  int upgradeCost_ = 0;
  int buyCost_ = 0;
  std::string name_;
  std::string description_;
  std::string info_;
  std::string normalFileName_;
  std::string selectedFileName_;
  std::string disableFileName_;
  std::string iconFileName_;
};
