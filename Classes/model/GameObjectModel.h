#pragma once

#include "engine/base/RefList.h"
#include "engine/base/RefPtr.h"
#include "engine/base/ValueBox.h"
#include "framework/Model.h"
#include "world/Item.h"

class ItemShop;

// The tallies of one run: souls gathered and their worth, the obstacle and
// tutorial tags last handled, tsunami stops used, and the item types picked
// up and bought. Reset before every run.
class GameObjectModel : public Model {
 public:
  using ItemTypeList = engine::RefList<engine::IntBox>;

  static GameObjectModel* create();

  virtual int getImpactTag() const;
  virtual void setImpactTag(int tag);
  virtual int getTutorialTag() const;
  virtual void setTutorialTag(int tag);
  virtual int getSoulSum() const;
  virtual int getSoulScore() const;
  virtual int getFreezeTsunamiTimes() const;
  virtual Item* getItem() const;
  virtual void setItem(Item* item);
  virtual ItemTypeList* getReceivedItemList() const;
  virtual void setReceivedItemList(ItemTypeList* list);
  virtual ItemTypeList* getBoughtItemList() const;
  virtual void setBoughtItemList(ItemTypeList* list);
  bool setUp() override;

  void reset();
  void changeSoulScore(int score);
  void increaseSoulValue();
  void removeImpactTag();
  void freezeTsunami();
  // A pickup: restarts the effect when its type is already running from a
  // pickup or a purchase, otherwise records the type.
  void addReceivedItem(ItemShop* item);
  void removeItemFromReceivedList(int type);
  void removeItemFromBoughtList(int type);
  void addBoughtItem(int type);

 private:
  static int indexOfType(const ItemTypeList* list, int type);

  int impactTag_ = -1;
  int tutorialTag_ = -1;
  int soulSum_ = 0;
  int soulScore_ = 1;
  int freezeTsunamiTimes_ = 0;
  engine::RefPtr<Item> item_;
  engine::RefPtr<ItemTypeList> receivedItemList_;
  engine::RefPtr<ItemTypeList> boughtItemList_;
};
