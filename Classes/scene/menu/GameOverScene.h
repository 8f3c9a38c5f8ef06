#pragma once

#include <memory>

#include "engine/base/RefPtr.h"
#include "engine/base/SizeF.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "framework/View.h"
#include "scene/SceneStage.h"
#include "scene/menu/GameOverTimeline.h"

class Beast;
class MainModel;

// The screen after a run: the distance and souls of the run counting up,
// the longest run with its best mark, one bonus line per selected beast
// adding its share to the souls, and then the buttons to try again, to go
// to the main menu or to the shop. It only presents what the end of the
// run left in the model. The buttons stay hidden and disabled until the
// whole show has played, so none of them can be pressed unseen; a tap, a
// click, Enter or Space during the show ends it at once, every figure at
// its final value and the buttons ready.
class GameOverScene : public View {
 public:
  static GameOverScene* create(MainModel* model);
  bool setUp(MainModel* model);
  // The show starts when the scene first comes on stage: its first sound
  // cue must reach the controller, which only hears the scene once built.
  void onEnter() override;
  void onExit() override;

  const GameOverTimeline& getTimeline() const { return *timeline_; }
  engine::Label* getHighScoreLabel() const { return highScoreLabel_.get(); }
  engine::Label* getDistanceLabel() const { return distanceLabel_.get(); }
  engine::Label* getSoulLabel() const { return soulLabel_.get(); }
  engine::Sprite* getBestMark() const { return bestMark_.get(); }
  engine::Menu* getMenu() const { return menu_.get(); }
  engine::Layer* getBonusLayer() const { return bonusLayer_.get(); }
  int getShownSouls() const { return shownSouls_; }
  // True once the buttons can be pressed, whether the show played out or
  // was cut short.
  bool isShowOver() const { return showOver_; }
  // Puts the screen as the end of the show leaves it.
  void skipShow();

  void tryAgainCallback(engine::RefCounted* sender);
  void mainMenuCallback(engine::RefCounted* sender);
  void upgradeCallback(engine::RefCounted* sender);

 private:
  engine::Layer* createLayerBackground();
  engine::Layer* createLayerMenu();
  engine::Layer* createLayerInfo();
  engine::Layer* createLayerBonus();
  engine::Node* createItemBonus(Beast* beast, const GameOverTimeline::BonusLine& line);
  void showLayerBonus();
  void showNewBest();
  void showBonusLine(engine::Node* line, const GameOverTimeline::BonusLine& plan);
  void addBonus(const GameOverTimeline::BonusLine& plan);
  void showMenu();
  void listenForSkip();
  // Fires the click cue and then `intent`.
  void press(int32_t intent);

  SceneStage stage_;
  std::unique_ptr<GameOverTimeline> timeline_;
  engine::RefPtr<engine::Layer> rootLayer_;
  engine::RefPtr<engine::Label> highScoreLabel_;
  engine::RefPtr<engine::Label> distanceLabel_;
  engine::RefPtr<engine::Label> soulLabel_;
  engine::RefPtr<engine::Sprite> bestMark_;
  engine::RefPtr<engine::Menu> menu_;
  engine::RefPtr<engine::Layer> bonusLayer_;
  engine::RefPtr<engine::EventListenerTouchOneByOne> skipTouches_;
  engine::RefPtr<engine::EventListenerKeyboard> skipKeys_;
  int shownSouls_ = 0;
  // Where the right-aligned distance and souls end, in the panel.
  float distanceRight_ = 0.0f;
  float soulRight_ = 0.0f;
  bool showStarted_ = false;
  bool showOver_ = false;
};
