#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/Achievement.h"
#include "data/Beast.h"
#include "data/ItemShop.h"
#include "data/Security.h"
#include "data/User.h"
#include "engine/base/RefList.h"
#include "engine/base/RefPtr.h"
#include "world/GameObject.h"
#include "world/MapGame.h"

namespace engine {
class FileUtils;
class JsonReadAhead;
class KeyValueStore;
}  // namespace engine

namespace Json {
class Value;
}

// Everything the game knows before a run: the world object prototypes and
// the maps with their regions (read once from "db.json"), the item,
// achievement and beast catalogues, and the player's record. The run model
// owns the one instance and loads it once at launch; the lists are
// read-only afterwards, except the catalogue entries and the record, which
// change in play and are written back by saveDatas.
class DataModel : public engine::RefCounted {
 public:
  using GameObjectList = engine::RefList<GameObject>;
  using MapGameList = engine::RefList<MapGame>;
  using ItemShopList = engine::RefList<ItemShop>;
  using AchievementList = engine::RefList<Achievement>;
  using BeastList = engine::RefList<Beast>;

  static constexpr const char* kContentFile = "db.json";
  // The key of the scrambled player document in the engine's store.
  static constexpr const char* kUserKey = "user";
  // Where an unreadable stored document is kept aside.
  static constexpr const char* kUnreadableUserKey = "user.unreadable";
  // Starts a kept document the store could not hold byte for byte; the
  // base64 of its bytes follows.
  static constexpr const char* kKeptBytesMarker = "base64:";

  // Told the outcome of every saveDatas.
  using SaveObserver = std::function<void(bool saved)>;

  ~DataModel() override;

  static DataModel* create();

  // Where "db.json" is found and where the player document is kept: the
  // engine's file service and store, given before loadDatas. Neither is
  // owned; both must outlive every load and save. Without files the content
  // stays empty; without a store the record starts from the defaults and
  // nothing is saved.
  void setStorage(const engine::FileUtils* files, engine::KeyValueStore* store);

  virtual GameObjectList* getGameObjectList() const;
  virtual MapGameList* getMapGameList() const;
  virtual ItemShopList* getItemShopList() const;
  virtual AchievementList* getAchievementList() const;
  virtual BeastList* getBeastList() const;
  virtual User* getUser() const;
  virtual bool setUp();

  // Starts parsing the content file on another thread, for loadDatas.
  void readContentAhead();
  // Content, catalogues, then the save: regions refer to prototypes and the
  // save to the catalogues.
  void loadDatas();
  void loadGameObjects();
  void loadMapGames();
  void loadItemShops();
  void loadAchievements();
  void loadBeasts();
  void loadUser();
  // Applies a stored (scrambled) document to the record and catalogues.
  void readUserData(const std::string& stored);
  // Writes the record and catalogues into the stored document, keeping
  // whatever else the document holds. False when the store could not write
  // it; the values stay in memory and go out with the next save.
  bool saveDatas();
  void setSaveObserver(SaveObserver observer) { saveObserver_ = std::move(observer); }
  // True once a stored document that could not be read whole has been kept
  // aside in the store.
  bool hasKeptDocumentAside() const { return keptDocumentAside_; }

  // A new prototype of the GameObjectType; null for an unknown type.
  static GameObject* createGameObject(int type, const std::string& id);
  // A new list of the members of `list` of one GameObjectType, in order.
  static GameObjectList* findMapObjectList(const GameObjectList* list, int type);
  // A new list grouped by type 1 to 5, each group in input order.
  static GameObjectList* getSortedMapObjectList(const GameObjectList* list);

  // The document a first launch stores, compact, members in save order.
  static std::string getDefaultUserDocument();
  // Unscrambles a stored document; false when it is not a JSON object.
  static bool parseUserDocument(const std::string& stored, Json::Value& root);

 private:
  // The content file parsed ahead, and the file it was.
  std::unique_ptr<engine::JsonReadAhead> contentAhead_;
  std::string contentAheadPath_;
  // Reads "db.json" into `root`; false when it cannot.
  bool readContent(Json::Value& root) const;
  // The lists from the content, or empty ones (logged) without content.
  void readGameObjects(const Json::Value* content);
  void readMapGames(const Json::Value* content);
  GameObject* findGameObject(const std::string& id) const;
  void readRegion(const Json::Value& entry);
  // The stored document, unscrambled; an unreadable one is kept aside,
  // logged with `error`, and the default document stands in for it. One
  // with a value of the wrong type is kept aside too, and still read.
  void readStoredDocument(const std::string& stored, const char* error, Json::Value& root) const;
  void applyUserDocument(const Json::Value& root);
  void applyItems(const Json::Value& entries);
  void applyAchievements(const Json::Value& entries);
  void applyBeasts(const Json::Value& entries);
  // Mends values no build writes but later scenes cannot live with.
  void checkBeasts();
  // Keeps text that could not be read whole under a key of its own, never
  // overwriting an earlier one; `reason` says why in the log.
  void keepAside(const std::string& stored, const std::string& reason) const;
  // The form a document is kept aside in: as it is when the store keeps it
  // byte for byte, else marked base64.
  static std::string keptForm(const std::string& stored);
  bool storeUserDocument(const std::string& text) const;

  engine::RefPtr<GameObjectList> gameObjectList_;
  engine::RefPtr<MapGameList> mapGameList_;
  engine::RefPtr<ItemShopList> itemShopList_;
  engine::RefPtr<AchievementList> achievementList_;
  engine::RefPtr<BeastList> beastList_;
  engine::RefPtr<User> user_;
  engine::RefPtr<Security> security_;
  const engine::FileUtils* files_ = nullptr;
  engine::KeyValueStore* store_ = nullptr;
  SaveObserver saveObserver_;
  mutable bool keptDocumentAside_ = false;
};
