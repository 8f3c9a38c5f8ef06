/*
 * Turns the content file into object prototypes and maps with regions, and builds the item,
 * achievement and beast catalogues from code. Regions hold clones of the prototypes, so the
 * prototypes must be loaded before the maps, and the maps must exist before the regions are
 * attached to them. Entries that cannot be used are logged and left out while the load goes on.
 * Each load puts a new list in place of the one before.
 */
#include "data/DataModel.h"

#include <memory>
#include <vector>

#include "data/ItemTable.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/JsonField.h"
#include "engine/assets/JsonReadAhead.h"
#include "engine/base/Log.h"
#include "world/Decoration.h"
#include "world/Impediment.h"
#include "world/Item.h"
#include "world/MapBlock.h"
#include "world/MapRegion.h"
#include "world/Soul.h"

namespace {

// Must keep step with AchievementType, whose values run from 1 to 10 without a gap.
const int kAchievementCount = 10;

// A pickup of the item whose row names `id`; any other id leaves its type 0.
Item* createPickup(const std::string& id) {
  Item* pickup = Item::create(id);
  for (const ItemDefinition& item : ItemTable::all()) {
    // A table row may have no pickup id. That is tested before the comparison, because comparing a
    // std::string with a null pointer is undefined.
    if (pickup != nullptr && item.pickupId != nullptr && id == item.pickupId) {
      pickup->setType(item.type);
    }
  }
  return pickup;
}

}  // namespace

DataModel* DataModel::create() {
  return engine::createWithSetUp<DataModel>();
}

// Defined here because the header only declares JsonReadAhead, and destroying the unique_ptr needs
// the complete type.
DataModel::~DataModel() = default;

// Null until loadGameObjects or loadDatas has run. A later load replaces the list, so callers
// should fetch it again afterwards. The other list getters work the same way.
DataModel::GameObjectList* DataModel::getGameObjectList() const {
  return gameObjectList_.get();
}

DataModel::MapGameList* DataModel::getMapGameList() const {
  return mapGameList_.get();
}

DataModel::ItemShopList* DataModel::getItemShopList() const {
  return itemShopList_.get();
}

DataModel::AchievementList* DataModel::getAchievementList() const {
  return achievementList_.get();
}

DataModel::BeastList* DataModel::getBeastList() const {
  return beastList_.get();
}

User* DataModel::getUser() const {
  return user_.get();
}

void DataModel::setStorage(const engine::FileUtils* files, engine::KeyValueStore* store) {
  files_ = files;
  store_ = store;
}

bool DataModel::setUp() {
  security_ = Security::create();
  return security_ != nullptr;
}

void DataModel::readContentAhead() {
  // Needs setStorage first, or the path is empty. The path is kept so that loadDatas can tell
  // whether the name still leads to the same file.
  contentAheadPath_ = files_ != nullptr ? files_->fullPathForFilename(kContentFile) : "";
  contentAhead_ =
      std::make_unique<engine::JsonReadAhead>(std::vector<std::string>{contentAheadPath_});
}

void DataModel::loadDatas() {
  // Both lists come from the one content file, which is read once.
  Json::Value content;
  // Moving the read-ahead out means it serves one load only; a later loadDatas reads the file
  // itself. Its result is taken only if "db.json" still resolves to the path that was parsed, and
  // index 0 is the single path it was given.
  const std::unique_ptr<engine::JsonReadAhead> ahead = std::move(contentAhead_);
  const bool read =
      ahead && files_ != nullptr && files_->fullPathForFilename(kContentFile) == contentAheadPath_
          ? ahead->take(0, content)
          : readContent(content);
  // A failed read is passed on as null, so both lists are still created, empty, and the catalogues
  // and the record load as usual.
  readGameObjects(read ? &content : nullptr);
  readMapGames(read ? &content : nullptr);
  loadItemShops();
  loadAchievements();
  loadBeasts();
  loadUser();
}

// Each condition guards the next: no path, no read; no text, no parse. Callers use `root` only
// when this returns true.
bool DataModel::readContent(Json::Value& root) const {
  const std::string path = files_ != nullptr ? files_->fullPathForFilename(kContentFile) : "";
  std::string text;
  return !path.empty() && engine::FileUtils::readFile(path, text) &&
         engine::JsonField::parseObject(text, root);
}

// Reads the file for itself, so calling this and loadMapGames parses the content twice, where
// loadDatas does it once.
void DataModel::loadGameObjects() {
  Json::Value content;
  readGameObjects(readContent(content) ? &content : nullptr);
}

void DataModel::readGameObjects(const Json::Value* content) {
  gameObjectList_ = GameObjectList::create();
  if (content == nullptr) {
    engine::logError("loadGameObjects error!");
    return;
  }
  for (const Json::Value& entry : engine::JsonField::getArray(*content, "game-objects")) {
    const std::string id = engine::JsonField::getString(entry, "id");
    const int type = engine::JsonField::getInt(entry, "type");
    GameObject* object = createGameObject(type, id);
    if (object == nullptr) {
      engine::logWarning("content: game object \"%s\" has no known type (%d); skipped", id.c_str(),
                         type);
      continue;
    }
    const Json::Value& boxes = engine::JsonField::getArray(entry, "bounding-boxes");
    const int count = static_cast<int>(boxes.size());
    // The array form makes the pointer release with delete[]. An entry without boxes gets a
    // zero-length array and a rect size of 0.
    std::shared_ptr<engine::RectF[]> rects(new engine::RectF[count]);
    for (int k = 0; k < count; ++k) {
      const Json::Value& box = boxes[k];
      rects[k] = engine::RectF(static_cast<float>(engine::JsonField::getInt(box, "x")),
                               static_cast<float>(engine::JsonField::getInt(box, "y")),
                               engine::JsonField::getFloat(box, "width"),
                               engine::JsonField::getFloat(box, "height"));
    }
    object->setId(id);
    object->setWidth(engine::JsonField::getFloat(entry, "width"));
    object->setHeight(engine::JsonField::getFloat(entry, "height"));
    object->setRects(std::move(rects));
    object->setRectSize(count);
    // A code "rock" gives "rock.png", and for an animated impediment also "datas_ani/rock.json"
    // and "datas_ani/rock.atlas".
    const std::string code = engine::JsonField::getString(entry, "code");
    object->setFileName(code + ".png");
    if (Impediment::isAnimatedId(id)) {
      object->setJsonFileName("datas_ani/" + code + ".json");
      object->setAtlasFileName("datas_ani/" + code + ".atlas");
    }
    gameObjectList_->pushBack(object);
  }
}

// Needs the prototypes loaded already, as placing a region's objects searches that list.
void DataModel::loadMapGames() {
  Json::Value content;
  readMapGames(readContent(content) ? &content : nullptr);
}

void DataModel::readMapGames(const Json::Value* content) {
  mapGameList_ = MapGameList::create();
  if (content == nullptr) {
    engine::logError("loadMapGames error!");
    return;
  }
  for (const Json::Value& entry : engine::JsonField::getArray(*content, "map-games")) {
    const std::string id = engine::JsonField::getString(entry, "id");
    // Kept as ever, since content may hang regions on a map of its own;
    // it sets up as a jungle map without pictures.
    if (!MapGame::isKnownId(id)) {
      engine::logWarning(
          "content: map \"%s\" is no known map; read as a jungle map without pictures", id.c_str());
    }
    if (MapGame* map = MapGame::create(id)) {
      mapGameList_->pushBack(map);
    }
  }
  // A second pass, after all maps are in the list, so a region finds its map whatever the order of
  // the entries in the file.
  for (const Json::Value& entry : engine::JsonField::getArray(*content, "map-regions")) {
    readRegion(entry);
  }
}

// Builds one region in two steps: it clones and positions an object for each spot, then hands the
// sorted result to the map named by "map-id". A spot with an unknown id costs only that object,
// but an unknown map drops the whole region.
void DataModel::readRegion(const Json::Value& entry) {
  GameObjectList* placed = GameObjectList::create();
  MapRegion* region = MapRegion::create();
  if (placed == nullptr || region == nullptr) {
    return;
  }
  const int regionId = engine::JsonField::getInt(entry, "id");
  for (const Json::Value& spot : engine::JsonField::getArray(entry, "game-objects")) {
    const std::string id = engine::JsonField::getString(spot, "id");
    const GameObject* prototype = findGameObject(id);
    // Each spot gets its own clone, so setting a position leaves the prototype and the other spots
    // alone.
    GameObject* copy = prototype != nullptr ? prototype->clone() : nullptr;
    if (copy == nullptr) {
      engine::logWarning("content: region %d places \"%s\", which is no game object; skipped",
                         regionId, id.c_str());
      continue;
    }
    // Obstacles and scenery are authored one unit above where they stand.
    const int type = copy->getGameObjectType();
    const bool lowered = type == GameObjectType::Impediment || type == GameObjectType::Decoration;
    copy->setX(static_cast<float>(engine::JsonField::getInt(spot, "x")));
    // An impediment authored at y 5 stands at 4, while a soul authored at 5 stays at 5.
    copy->setY(static_cast<float>(engine::JsonField::getInt(spot, "y")) - (lowered ? 1.0f : 0.0f));
    placed->pushBack(copy);
  }
  region->setId(regionId);
  region->setMilestone(engine::JsonField::getInt(entry, "milestone"));
  region->setType(engine::JsonField::getInt(entry, "type"));
  region->setMapObjectList(getSortedMapObjectList(placed));
  const std::string mapId = engine::JsonField::getString(entry, "map-id");
  // The first map with the id takes the region. The return keeps the warning below for regions
  // that match none.
  for (const engine::RefPtr<MapGame>& map : *mapGameList_) {
    if (map->getId() == mapId) {
      map->getMapRegionList()->pushBack(region);
      return;
    }
  }
  engine::logWarning("content: region %d belongs to \"%s\", which is no map; skipped", regionId,
                     mapId.c_str());
}

// Searches from the front, so of two prototypes with the same id the first one is used.
GameObject* DataModel::findGameObject(const std::string& id) const {
  for (const engine::RefPtr<GameObject>& object : *gameObjectList_) {
    if (object->getId() == id) {
      return object.get();
    }
  }
  return nullptr;
}

void DataModel::loadItemShops() {
  itemShopList_ = ItemShopList::create();
  for (const ItemDefinition& item : ItemTable::all()) {
    itemShopList_->pushBack(ItemShop::create(item.type));
  }
}

// Added in type order, so type 4 sits at index 3.
void DataModel::loadAchievements() {
  achievementList_ = AchievementList::create();
  for (int type = 1; type <= kAchievementCount; ++type) {
    achievementList_->pushBack(Achievement::create(type));
  }
}

// Added in id order, so beast 6, the first of the second form, sits at index 5.
void DataModel::loadBeasts() {
  beastList_ = BeastList::create();
  for (int id = 1; id <= Beast::kBeastCount; ++id) {
    beastList_->pushBack(Beast::create(id));
  }
}

// Only impediments and items are created from the id; readGameObjects sets the id on every kind
// afterwards. A new type needs a case here and must also fall within the range
// getSortedMapObjectList walks.
GameObject* DataModel::createGameObject(int type, const std::string& id) {
  switch (type) {
    case GameObjectType::Impediment:
      return Impediment::create(id);
    case GameObjectType::MapBlock:
      return MapBlock::create();
    case GameObjectType::Soul:
      return Soul::create();
    case GameObjectType::Item:
      return createPickup(id);
    case GameObjectType::Decoration:
      return Decoration::create();
    default:
      return nullptr;
  }
}

// The result refers to the same objects as `list`, not to clones. A null `list` gives an empty
// result.
DataModel::GameObjectList* DataModel::findMapObjectList(const GameObjectList* list, int type) {
  GameObjectList* found = GameObjectList::create();
  if (found == nullptr || list == nullptr) {
    return found;
  }
  for (const engine::RefPtr<GameObject>& object : *list) {
    if (object->getGameObjectType() == type) {
      found->pushBack(object.get());
    }
  }
  return found;
}

DataModel::GameObjectList* DataModel::getSortedMapObjectList(const GameObjectList* list) {
  GameObjectList* sorted = GameObjectList::create();
  if (sorted == nullptr) {
    return nullptr;
  }
  // Collects one type per round, so objects of types 3, 1, 3, 1 come out as 1, 1, 3, 3. This
  // relies on the type values being consecutive, and an object whose type lies outside the range
  // would be left out.
  for (int type = GameObjectType::Impediment; type <= GameObjectType::Decoration; ++type) {
    if (GameObjectList* group = findMapObjectList(list, type)) {
      for (const engine::RefPtr<GameObject>& object : *group) {
        sorted->pushBack(object.get());
      }
    }
  }
  return sorted;
}
