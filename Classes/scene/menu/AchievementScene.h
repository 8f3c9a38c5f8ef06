#pragma once

#include <memory>

#include "engine/base/RefList.h"
#include "engine/base/RefPtr.h"
#include "engine/base/SizeF.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Slider.h"
#include "framework/View.h"
#include "scene/SceneStage.h"
#include "scene/menu/BackButtonLayer.h"
#include "scene/menu/SoulCounter.h"

class Achievement;
class MainModel;

// The list of the ten achievements, each entry with its level, reward,
// target and progress, and a "Claim" button while a reward is due. A claim
// is a request to the model; the entry shows the next level when the model
// answers. Beside the list a disabled slider shows how far it is scrolled.
class AchievementScene : public View, public engine::ScrollViewDelegate {
 public:
  // Children of an entry, found again by these tags.
  enum EntryTag : int {
    kIconTag = 0,
    kRewardIconTag = 1,
    kLevelLabelTag = 2,
    kRewardLabelTag = 3,
    kDescriptionTag = 4,
    kProgressLabelTag = 5,
    kClaimMenuTag = 6,
  };
  static constexpr float kEntryWidth = 870.0f;
  static constexpr float kEntryHeight = 205.0f;
  static constexpr float kListWidth = 860.0f;
  static constexpr float kListHeight = 610.0f;
  static constexpr float kContainerHeight = 2100.0f;

  // Null when the scene cannot be built.
  static AchievementScene* create(MainModel* model);
  bool setUp(MainModel* model);
  void onEnter() override;
  void onExit() override;

  // The model's answers: souls gained and a claim taken.
  void processEvent(GameEvent* event);
  void claimCallback(engine::RefCounted* sender);
  void backCallback(engine::RefCounted* sender);

  // The list and its indicator follow each other; a change the scene makes
  // itself to one of them is not echoed back.
  void scrollViewDidScroll(engine::ScrollView* view) override;
  void onControlSliderDidScroll(engine::Slider* sender);

  engine::Layer* createItemAchievementLayer(Achievement* achievement);
  // Brings the entry of that type in line with its achievement.
  void showInfoLayerItemAchievement(int type);

  engine::RefList<engine::Layer>* getLayerAchievementList() const {
    return layerAchievementList_.get();
  }
  void setLayerAchievementList(engine::RefList<engine::Layer>* list) {
    layerAchievementList_ = list;
  }
  engine::ScrollView* getScrollView() const { return scrollView_.get(); }
  engine::Slider* getScrollSlider() const { return scrollSlider_.get(); }
  engine::MenuItemImage* getBackButton() const { return menuLayer_->getButton(); }
  SoulCounter* getSoulCounter() const { return hudLayer_.get(); }
  // The entry of an achievement type, or null.
  engine::Layer* findEntry(int type) const;

 private:
  // Set for as long as the scene itself moves one of the pair.
  class ScopedFlag {
   public:
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

   private:
    bool& flag_;
  };

  bool createBackgroundLayer();
  bool createHUDLayer();
  bool createMenuLayer();
  bool createScrollLayer();
  bool createScrollSlider();
  void placeScrollLayer();
  engine::MenuItemImage* createClaimButton(int type);
  // In progress, level reached (claim shown) or every level done.
  void applyEntryState(engine::Layer* entry, const Achievement& achievement);
  // Whether the list is taller than its view, so that there is anything
  // to scroll or to indicate.
  bool isScrollable() const;
  void fire(int32_t code, engine::RefCounted* data = nullptr);

  SceneStage stage_;
  engine::RefPtr<engine::RefList<engine::Layer>> layerAchievementList_;
  engine::RefPtr<engine::Layer> rootLayer_;
  engine::RefPtr<engine::Layer> backgroundLayer_;
  engine::RefPtr<BackButtonLayer> menuLayer_;
  engine::RefPtr<engine::Layer> scrollLayer_;
  engine::RefPtr<engine::ScrollView> scrollView_;
  engine::RefPtr<engine::Slider> scrollSlider_;
  engine::RefPtr<SoulCounter> hudLayer_;
  bool sliderMoving_ = false;
  bool listScrolling_ = false;
};
