#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/DataModel.h"
#include "engine/base/PointF.h"
#include "engine/base/RefPtr.h"
#include "engine/base/SizeF.h"
#include "framework/Model.h"
#include "model/GameObjectModel.h"
#include "model/ItemEffects.h"
#include "model/ItemWindow.h"
#include "model/MagnetEffect.h"
#include "model/MapSchedule.h"
#include "model/Revival.h"
#include "model/RunSpeed.h"
#include "model/RunStatistics.h"
#include "model/TutorialGate.h"
#include "platform/PlatformCallbackSink.h"
#include "world/MapBlock.h"
#include "world/MapGame.h"
#include "world/PlayerModel.h"
#include "world/TsunamiModel.h"

class Impediment;
class SkeletonDataModel;
class Soul;

namespace engine {
class FileUtils;
class KeyValueStore;
class Scheduler;
namespace spine {
class SkeletonData;
}  // namespace spine
}  // namespace engine

// The states of a run.
namespace GameState {
enum : int { Ready = 1, Paused = 2, Running = 3, Stopped = 4 };
}

// The one model of the game: content, save, skeletons and the state of the
// current run. A process-wide singleton, created on first use. It is the
// front the scenes and handlers talk to; the run's state lives in small
// parts that own their rules (map schedule, tutorial gate, item effects and
// window, speed, revival, statistics), and the model composes them. It
// is also where the platform's callbacks end, once installed as their sink.
class MainModel : public Model, public PlatformCallbackSink {
 public:
  static MainModel* getInstance();
  // Drops the singleton's own reference; the next getInstance makes a new
  // model. For tests and the end of the program.
  static void destroyInstance();

  // World speeds in units per second: before the opening cut scene, the
  // run's base speed after it, and while the invisible item runs.
  static constexpr float kOpeningSpeed = RunSpeed::kOpening;
  static constexpr float kRunSpeed = RunSpeed::kRun;
  static constexpr float kInvisibleSpeed = RunSpeed::kInvisible;
  static constexpr int kFirstRevivalCost = Revival::kFirstCost;
  static constexpr float kRevivalProtectSeconds = Revival::kProtectSeconds;
  // The x of the beast's resting place.
  static constexpr float kRestX = 250.0f;
  static constexpr int kAdReward = 100;
  // The extra soul reach the magnet gives; a reach above it means souls are
  // attracted rather than taken.
  static constexpr float kMagnetRadius = MagnetEffect::kRadius;
  static constexpr int kStepPriority = 1;
  // The size the screen shows in design units, until the launch says: the
  // design height, and its width on the desktop's default 1366 x 768 screen.
  static constexpr float kDefaultVisibleWidth = 1366.0f;
  static constexpr float kDefaultVisibleHeight = 768.0f;

  // Out of line, like the destructor: the skeleton cache is only declared here.
  MainModel();
  ~MainModel() override;
  bool setUp() override;

  virtual const std::string& getFolderPrefix() const { return folderPrefix_; }
  // Passed on to the skeleton cache.
  virtual void setFolderPrefix(const std::string& prefix);
  // The visible part of the design resolution: the run builds the world
  // ahead of its width and raises the tutorial's prompts by it, the wave
  // advances into it and the wings form flies below its top. Set at launch,
  // before a run; passed on to the player and tsunami models.
  engine::SizeF getVisibleSize() const { return visibleSize_; }
  float getVisibleWidth() const { return visibleSize_.width; }
  void setVisibleSize(engine::SizeF size);
  // Where the content is read from and the save is kept: the engine's file
  // service and store, passed on to the data and skeleton models. Set at
  // launch, before loadDatas; both must outlive the model's loads and saves.
  void setStorage(const engine::FileUtils& files, engine::KeyValueStore& store);
  // Finds the scheduler the run's step is scheduled on, or null once it is
  // gone: the engine's scheduler may go before the model does, whoever
  // keeps the model. Without a source (or a scheduler) the run only moves
  // when stepped by hand.
  using SchedulerSource = std::function<engine::Scheduler*()>;
  // A step scheduled on the old source's scheduler moves to the new one.
  void setSchedulerSource(SchedulerSource source);

  // The content and the save, held by the data model.
  virtual DataModel* getDataModel() const { return dataModel_.get(); }
  virtual DataModel::GameObjectList* getGameObjectList() const;
  virtual DataModel::MapGameList* getMapGameList() const;
  virtual DataModel::ItemShopList* getItemShopList() const;
  virtual DataModel::AchievementList* getAchievementList() const;
  virtual DataModel::BeastList* getBeastList() const;
  virtual User* getUser() const;

  // The run's world: the region last appended, the map it came from, every
  // world object in scene order and the right-most map block.
  virtual MapRegion* getCurrentRegion() const { return currentRegion_.get(); }
  virtual void setCurrentRegion(MapRegion* region) { currentRegion_ = region; }
  virtual MapGame* getCurrentMap() const { return currentMap_.get(); }
  virtual void setCurrentMap(MapGame* map) { currentMap_ = map; }
  virtual engine::RefList<GameObject>* getMapObjectList() const { return mapObjectList_.get(); }
  virtual void setMapObjectList(engine::RefList<GameObject>* list) { mapObjectList_ = list; }
  virtual MapBlock* getLastMapBlock() const { return lastMapBlock_.get(); }
  virtual void setLastMapBlock(MapBlock* block) { lastMapBlock_ = block; }
  virtual GameObjectModel::ItemTypeList* getReceivedItemList() const {
    return gameObjectModel_->getReceivedItemList();
  }
  virtual GameObjectModel::ItemTypeList* getBoughtItemList() const {
    return gameObjectModel_->getBoughtItemList();
  }
  virtual int getSoulScore() const { return gameObjectModel_->getSoulScore(); }
  virtual int getFreezeTsunamiTimes() const { return gameObjectModel_->getFreezeTsunamiTimes(); }
  virtual Player* getPlayer() const { return playerModel_->getPlayer(); }
  virtual Tsunami* getTsunami() const { return tsunamiModel_->getTsunami(); }
  virtual int getGameState() const { return gameState_; }
  // Units per second.
  virtual float getCurrentSpeed() const { return speed_.getCurrent(); }
  virtual float getTempSpeed() const { return speed_.getTemp(); }
  // Units; a metre is 100 units.
  virtual float getDistanceAchieved() const { return statistics_.getDistance(); }
  virtual bool getAllowTranformToWings() const { return allowTranformToWings_; }
  virtual bool getAllowTranformToPower() const { return allowTranformToPower_; }
  virtual bool getAllowTranformToTiny() const { return allowTranformToTiny_; }
  virtual bool getIsPlaying() const { return isPlaying_; }
  virtual int getRevivalSoulCost() const { return revival_.getCost(); }
  virtual int getPrevMapType() const { return mapSchedule_.getPrevMapType(); }
  virtual int getCurrentMapType() const { return mapSchedule_.getCurrentMapType(); }
  virtual int getNextMapType() const { return mapSchedule_.getNextMapType(); }
  virtual bool getIsAdReady() const { return isAdReady_; }
  // One frame of the run; scheduled at priority 1 while the run is in state 3.
  virtual void step(float dt);

  PlayerModel* getPlayerModel() const { return playerModel_.get(); }
  TsunamiModel* getTsunamiModel() const { return tsunamiModel_.get(); }
  GameObjectModel* getGameObjectModel() const { return gameObjectModel_.get(); }
  int getMilestone() const { return statistics_.getMilestone(); }
  int getHighScoreMilestone() const { return statistics_.getHighScoreMilestone(); }
  int getTutorialCount() const { return tutorialGate_.getCount(); }
  float getChangeMapTime() const { return mapSchedule_.getChangeMapTime(); }
  float getItemTime() const { return itemWindow_.getItemTime(); }
  bool getIsSignedIn() const { return isSignedIn_; }
  bool getSignInFailed() const { return signInFailed_; }
  bool getLeaderboardRequested() const { return leaderboardRequested_; }

  // The run's lifecycle (MainModelLifecycle.cpp).
  void reset();
  void prepare();
  void start();
  void playGame();
  void startGame();
  void cutScene();
  void pause();
  void resume();
  void stop();
  void changeGameState(int state);
  void revival();
  void giveup();
  // A swipe during the tutorial; true when it is the one the prompt that
  // holds the game shows.
  bool processTutorial(int type);
  void changePlayerType(int type);
  void setStateMusic();
  void setStateEffect();
  // Tags run 1, 2, ..., 5001, then 1 again.
  int getTag();
  int getTsunamiState() const { return tsunamiModel_->getState(); }
  int getSoulSum() const { return gameObjectModel_->getSoulSum(); }
  engine::PointF getRandomPosition() const { return playerModel_->getRandomPosition(); }

  // Distance milestones (MainModelStep.cpp).
  void changeMilestone(int milestone);

  // Maps and regions (MainModelGeneration.cpp).
  // A MapType, or -1 when the milestone has no table.
  int generateMapType();
  MapGame* findMap(int type) const;
  MapGame* generateMap();
  void changeMap();
  // A new list of the current map's regions of that RegionType.
  engine::RefList<MapRegion>* findRegions(int type) const;
  MapRegion* generateRegion();
  // Clones of the current region's objects, placed after the world built so far.
  engine::RefList<GameObject>* getClonedMapObjectList();
  MapBlock* findLastMapBlock() const;
  void generateChangeMapTime();
  void generateItemTime();
  // The draws behind generateMapType and generateRegion, for a given
  // uniform number u in [0, 1).
  static int mapTypeForDraw(int milestone, bool beforeRun, float u);
  static int regionIndexForDraw(int count, float u);

  // Souls, items, achievements, beasts and the platform (MainModelEconomy.cpp).
  ItemShop* findItemShop(int type) const;
  Achievement* findAchievementInList(int type) const;
  Beast* findBeast(int id) const;
  // A new list of the beasts of that PlayerType, in catalogue order.
  engine::RefList<Beast>* findBeasts(int form) const;
  bool isUnlimitedItemShop(int type) const;
  bool isAchievementsClaimed() const;
  bool isBeastsClaimed() const;
  void buyItem(int type);
  void upgradeItem(int type);
  void upgradeAchievement(int type);
  // Each command refuses, changing and saving nothing, what the rules do
  // not allow: a second purchase of an item in one run, a reward that is
  // not claimable, the selection of a beast not owned or already in use,
  // the purchase of a beast not for sale. They act on the catalogue's own
  // entry of the beast given.
  void selectBeast(Beast* beast);
  void buyBeast(Beast* beast);
  // The player has looked at a beast for sale: its new badge goes for
  // good, saved at once.
  void markBeastClaimed(Beast* beast);
  void countAchievement(int type, int amount);
  void reloadItemShopValue();
  void unlockGameCenterCHM();
  void onAdLoaded() override;
  void onAdFailedToLoad(int errorCode) override;
  void onAdOpened() override;
  void onAdLeftApplication() override;
  void onAdClosed() override;
  void onPlayerAuthenticated() override;
  void onPlayerAuthenticateFailed() override;
  void showLeaderBoard();
  void showInterstitialAd();

  // The skeleton data cache (MainModel.cpp). Both look-ups only
  // read it: null before loadDatas, for a skeleton that failed to load and
  // for any name or object that has no skeleton.
  SkeletonDataModel* getSkeletonDataModel() const { return skeletonDataModel_.get(); }
  // By one of the fixed atlas names ("datas_ani/data_590.atlas", a beast's
  // atlas, an effect's); an obstacle's atlas name finds nothing.
  virtual engine::spine::SkeletonData* getSKData(const std::string& atlasFile) const;
  // By the object's template id, for the ten animated obstacles.
  virtual engine::spine::SkeletonData* getSKData(GameObject* object) const;

  // Starts parsing the content and the skeletons that need none on other
  // threads, under the folder prefix and storage set by then; loadDatas
  // builds from them, or starts them itself.
  void readAhead();
  // Loads the content database, the player save and the skeletons.
  void loadDatas();
  // Every save of the game goes through here.
  void saveDatas();

 private:
  std::string folderPrefix_;
  bool readingAhead_ = false;
  engine::RefPtr<DataModel> dataModel_;
  engine::RefPtr<SkeletonDataModel> skeletonDataModel_;

  void fire(int32_t code, engine::RefCounted* data = nullptr);
  bool isItemBought(int type) const;
  // The catalogue's entry of the beast's id and form, or null.
  Beast* findCatalogueBeast(const Beast* beast) const;
  void setAllowTransforms(bool allow);
  // Allows the one form (0 allows none).
  void allowTransform(int form);
  engine::Scheduler* getScheduler() const;
  void scheduleStep();
  void unscheduleStep();

  // Parts of the step (MainModelStep.cpp, MainModelItems.cpp). The object
  // procedures return true when they took the object out of the list.
  void stepObjects(float distance);
  bool stepImpediment(Impediment* impediment, float distance);
  void hitImpediment(Impediment* impediment);
  bool stepMapBlock(MapBlock* block, float distance);
  bool stepSoul(Soul* soul, float distance);
  bool stepPickup(Item* pickup, float distance);
  // Moves the object left; past `removalX` it is announced with
  // `passedEvent` and taken out of the list.
  bool scroll(GameObject* object, float distance, float removalX, int32_t passedEvent);
  // Moves the object left; true when it is now left of `removalX`.
  bool scrollPast(GameObject* object, float distance, float removalX);
  // Announces the object with `passedEvent`, then takes it out of the list.
  void removeObject(GameObject* object, int32_t passedEvent);
  bool isTutorialPromptDue(const GameObject* object) const;
  // Holds the run on the tutorial's current prompt, allowing the form it
  // unlocked (0 for none).
  void raiseTutorialPrompt(int unlocked);
  void die();
  void appendRegions();
  // Sets the region current and appends clones of its objects; returns
  // the clones, or null for no region.
  engine::RefList<GameObject>* placeRegion(MapRegion* region);
  void stepBoughtItems(float dt);
  void stepReceivedItems(float dt);
  // One frame of the item's clock and its effect; true when it expired and
  // left the bought list (`bought`) or the received one.
  bool runItem(ItemShop* item, float dt, bool bought);
  // The effect starts and the item's state says so.
  void startItem(ItemShop* item);
  // Each running item's effect, once a frame of play has run its distance.
  void stepRunningItems();
  void freezeTsunamiByItem();
  void stepDistance(float distance);
  void stepTsunami(float dt);
  // The first item whose effect is on (its state is neither 0 nor 4) and
  // answers yes to `has`; null for none.
  ItemShop* findRunningItem(bool (ItemEffect::*has)() const) const;
  void unlockClaimedAchievements();
  void postAchievementsAndScore();

  engine::SizeF visibleSize_{kDefaultVisibleWidth, kDefaultVisibleHeight};
  SchedulerSource schedulerSource_;
  engine::RefPtr<MapRegion> currentRegion_;
  engine::RefPtr<MapGame> currentMap_;
  engine::RefPtr<engine::RefList<GameObject>> mapObjectList_;
  engine::RefPtr<MapBlock> lastMapBlock_;
  int gameState_ = GameState::Ready;
  bool allowTranformToWings_ = false;
  bool allowTranformToPower_ = false;
  bool allowTranformToTiny_ = false;
  bool isPlaying_ = false;
  bool isAdReady_ = false;
  engine::RefPtr<PlayerModel> playerModel_;
  engine::RefPtr<TsunamiModel> tsunamiModel_;
  engine::RefPtr<GameObjectModel> gameObjectModel_;
  float nextBlockX_ = 0.0f;
  int tagCounter_ = 0;
  bool runStarted_ = false;
  bool missingRegionLogged_ = false;
  RunSpeed speed_;
  RunStatistics statistics_;
  MapSchedule mapSchedule_;
  TutorialGate tutorialGate_;
  ItemWindow itemWindow_;
  ItemEffects itemEffects_;
  Revival revival_;
  bool isSignedIn_ = false;
  bool signInFailed_ = false;
  bool leaderboardRequested_ = false;
};
