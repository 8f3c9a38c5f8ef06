#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DataModel.h"
#include "engine/base/PointF.h"
#include "engine/base/RefPtr.h"
#include "framework/Model.h"
#include "model/SkeletonDataModel.h"
#include "world/GameObjectModel.h"
#include "world/Impediment.h"
#include "world/MapBlock.h"
#include "world/MapGame.h"
#include "world/PlayerModel.h"
#include "world/Soul.h"
#include "world/TsunamiModel.h"

// The states of a run.
namespace GameState {
enum : int { Ready = 1, Paused = 2, Running = 3, Stopped = 4 };
}

// The one model of the game: content, save, skeletons and the state of the
// current run. A process-wide singleton, created on first use.
class MainModel : public Model {
 public:
  static MainModel* getInstance();
  // Drops the singleton's own reference; the next getInstance makes a new
  // model. For tests and the end of the program.
  static void destroyInstance();

  // World speeds in units per second: before the opening cut scene, the
  // run's base speed after it, and while the invisible item runs.
  static constexpr float kOpeningSpeed = 100.0f;
  static constexpr float kRunSpeed = 580.0f;
  static constexpr float kInvisibleSpeed = 2000.0f;
  static constexpr int kFirstRevivalCost = 500;
  static constexpr float kRevivalProtectSeconds = 3.0f;
  // The x of the beast's resting place.
  static constexpr float kRestX = 250.0f;
  static constexpr int kAdReward = 100;
  // The extra soul reach the magnet gives; a reach above it means souls are
  // attracted rather than taken.
  static constexpr float kMagnetRadius = 500.0f;
  static constexpr int kStepPriority = 1;

  ~MainModel() override;
  bool setUp() override;

  virtual const std::string& getFolderPrefix() const;
  virtual void setFolderPrefix(const std::string& prefix);

  // The content and the save; these forward to the data model.
  virtual DataModel* getDataModel() const;
  virtual DataModel::GameObjectList* getGameObjectList() const;
  virtual DataModel::MapGameList* getMapGameList() const;
  virtual DataModel::ItemShopList* getItemShopList() const;
  virtual DataModel::AchievementList* getAchievementList() const;
  virtual DataModel::BeastList* getBeastList() const;
  virtual User* getUser() const;

  // The run's world: the region last appended, the map it came from, every
  // world object in scene order and the right-most map block.
  virtual MapRegion* getCurrentRegion() const;
  virtual void setCurrentRegion(MapRegion* region);
  virtual MapGame* getCurrentMap() const;
  virtual void setCurrentMap(MapGame* map);
  virtual engine::RefList<GameObject>* getMapObjectList() const;
  virtual void setMapObjectList(engine::RefList<GameObject>* list);
  virtual MapBlock* getLastMapBlock() const;
  virtual void setLastMapBlock(MapBlock* block);
  // These four forward to the game object model.
  virtual GameObjectModel::ItemTypeList* getReceivedItemList() const;
  virtual GameObjectModel::ItemTypeList* getBoughtItemList() const;
  virtual int getSoulScore() const;
  virtual int getFreezeTsunamiTimes() const;
  virtual Player* getPlayer() const;
  virtual Tsunami* getTsunami() const;
  virtual int getGameState() const;
  // Units per second.
  virtual float getCurrentSpeed() const;
  virtual float getTempSpeed() const;
  // Units; a metre is 100 units.
  virtual float getDistanceAchieved() const;
  virtual bool getAllowTranformToWings() const;
  virtual bool getAllowTranformToPower() const;
  virtual bool getAllowTranformToTiny() const;
  virtual bool getIsPlaying() const;
  virtual int getRevivalSoulCost() const;
  virtual int getPrevMapType() const;
  virtual int getCurrentMapType() const;
  virtual int getNextMapType() const;
  virtual bool getIsAdReady() const;
  // One frame of the run; scheduled at priority 1 while the run is in state 3.
  virtual void step(float dt);

  PlayerModel* getPlayerModel() const { return playerModel_.get(); }
  TsunamiModel* getTsunamiModel() const { return tsunamiModel_.get(); }
  GameObjectModel* getGameObjectModel() const { return gameObjectModel_.get(); }
  int getMilestone() const { return milestone_; }
  int getHighScoreMilestone() const { return highScoreMilestone_; }
  int getTutorialCount() const { return tutorialCount_; }
  float getChangeMapTime() const { return changeMapTime_; }
  float getItemTime() const { return itemTime_; }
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
  int getTsunamiState() const;
  int getSoulSum() const;
  engine::PointF getRandomPosition() const;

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
  void selectBeast(Beast* beast);
  void buyBeast(Beast* beast);
  void countAchievement(int type, int amount);
  void reloadItemShopValue();
  void unlockGameCenterCHM();
  void onAdLoaded();
  void onAdFailedToLoad(int errorCode);
  void onAdOpened();
  void onAdLeftApplication();
  void onAdClosed();
  void onPlayerAuthenticated();
  void onPlayerAuthenticateFailed();
  void showLeaderBoard();
  void showInterstitialAd();

  // The skeleton data cache (MainModelSkeletons.cpp). Both look-ups only
  // read it: null before loadDatas, for a skeleton that failed to load and
  // for any name or object that has no skeleton.
  SkeletonDataModel* getSkeletonDataModel() const { return skeletonDataModel_.get(); }
  // By one of the fixed atlas names ("datas_ani/data_590.atlas", a beast's
  // atlas, an effect's); an obstacle's atlas name finds nothing.
  virtual engine::spine::SkeletonData* getSKData(const std::string& atlasFile) const;
  // By the object's template id, for the ten animated obstacles.
  virtual engine::spine::SkeletonData* getSKData(GameObject* object) const;

  // Loads the content database, the player save and the skeletons.
  void loadDatas();
  // Every save of the game goes through here.
  void saveDatas();

 private:
  std::string folderPrefix_;
  engine::RefPtr<DataModel> dataModel_;
  engine::RefPtr<SkeletonDataModel> skeletonDataModel_;

  void fire(int32_t code, engine::RefCounted* data = nullptr);
  void setAllowTransforms(bool allow);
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
  void countTutorialObject(const GameObject* object);
  void die();
  void appendRegions();
  // Sets the region current and appends clones of its objects; returns
  // the clones, or null for no region.
  engine::RefList<GameObject>* placeRegion(MapRegion* region);
  // The RegionType the next region must have.
  int wantedRegionType();
  void stepBoughtItems(float dt);
  void stepReceivedItems(float dt);
  void startInvisible();
  void endInvisible();
  void freezeTsunamiByItem();
  void stepDistance(float distance);
  void stepTsunami(float dt);
  // The item's effect is on (its state is neither 0 nor 4).
  bool isItemRunning(int type) const;
  void unlockClaimedAchievements();
  void postAchievementsAndScore();

  engine::RefPtr<MapRegion> currentRegion_;
  engine::RefPtr<MapGame> currentMap_;
  engine::RefPtr<engine::RefList<GameObject>> mapObjectList_;
  engine::RefPtr<MapBlock> lastMapBlock_;
  int gameState_ = GameState::Ready;
  float currentSpeed_ = kOpeningSpeed;
  float tempSpeed_ = 0.0f;
  float distanceAchieved_ = 0.0f;
  bool allowTranformToWings_ = false;
  bool allowTranformToPower_ = false;
  bool allowTranformToTiny_ = false;
  bool isPlaying_ = false;
  int revivalSoulCost_ = kFirstRevivalCost;
  int prevMapType_ = -1;
  int currentMapType_ = -1;
  int nextMapType_ = -1;
  bool isAdReady_ = false;
  engine::RefPtr<PlayerModel> playerModel_;
  engine::RefPtr<TsunamiModel> tsunamiModel_;
  engine::RefPtr<GameObjectModel> gameObjectModel_;
  float nextBlockX_ = 0.0f;
  int tagCounter_ = 0;
  float changeMapTimer_ = 0.0f;
  float changeMapTime_ = 0.0f;
  float itemTimer_ = 0.0f;
  float itemTime_ = 0.0f;
  bool itemPlaced_ = false;
  bool runStarted_ = false;
  bool gatePending_ = false;
  int highScoreMilestone_ = 0;
  int milestone_ = 0;
  int tutorialCount_ = 0;
  int tutorialForm_ = PlayerType::Power;
  bool mapChangeDone_ = false;
  // Tags of the objects that raised a tutorial prompt in this run: each
  // object raises one at most, however long it stays in the list.
  std::vector<int> promptedTags_;
  bool missingRegionLogged_ = false;
  float revivalProtectTime_ = 0.0f;
  float wingsDistance_ = 0.0f;
  float powerDistance_ = 0.0f;
  float tinyDistance_ = 0.0f;
  bool isSignedIn_ = false;
  bool signInFailed_ = false;
  bool leaderboardRequested_ = false;
};
