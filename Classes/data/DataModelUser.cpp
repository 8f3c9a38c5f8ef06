/*
 * Moves the player document between the store and the live user, items, achievements and beasts.
 * On load the text is decrypted, parsed, checked for mistyped values and applied, with list
 * entries matched to objects by type or id. Saving reads the stored document again first and
 * changes only what the game holds, so other top-level keys survive. Both directions share one
 * recovery path, which copies unreadable text under a spare key before defaults replace it.
 * Without the three content lists a load fills only the user and a save fails.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "data/DataModel.h"
#include "data/ItemTable.h"
#include "engine/assets/JsonField.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/base/Base64.h"
#include "engine/base/Log.h"
#include "world/Player.h"

// The player save: one scrambled JSON document under "user" in the engine's
// store, holding the record's values and the saved values of every item,
// achievement and beast.

namespace {

// Writes `count` elements of an array member, element i from `entry(i)`:
// replaced whole by position, grown when short, later elements kept.
void replaceEntries(Json::Value& root, const char* key, int count,
                    const std::function<Json::Value(int)>& entry) {
  // JsonCpp's operator[] adds a null member for a missing key, so a missing list also fails the
  // array check below and starts empty.
  Json::Value& list = root[key];
  if (!list.isArray()) {
    list = Json::Value(Json::arrayValue);
  }
  for (int i = 0; i < count; ++i) {
    list[static_cast<Json::ArrayIndex>(i)] = entry(i);
  }
}

// What a saved value is read as; a value of another JSON type reads as
// missing.
enum class Kind { Number, Flag };

// One value to check: a flag stored as 1 or a number stored as "5" counts as mistyped.
struct Field {
  const char* key;
  Kind kind;
};

struct EntryList {
  const char* key;
  std::vector<Field> fields;
};

// Keep these keys in step with applyUserDocument and saveDatas: a mistyped value whose key is not
// listed here would give way to a default with no copy kept.
const Field kRecordFields[] = {
    {"soul", Kind::Number},        {"high-score", Kind::Number}, {"version", Kind::Number},
    {"skip-tutorial", Kind::Flag}, {"music", Kind::Flag},        {"effect", Kind::Flag},
};

const EntryList kEntryLists[] = {
    {"items", {{"type", Kind::Number}, {"level", Kind::Number}}},
    {"achievements",
     {{"type", Kind::Number}, {"level", Kind::Number}, {"current-value", Kind::Number}}},
    {"beasts", {{"id", Kind::Number}, {"state", Kind::Number}, {"claim", Kind::Flag}}},
};

// False only for a value that is there with another type: a missing one
// reads as its default, as the first builds' documents expect.
bool hasKind(const Json::Value& object, const Field& field) {
  const Json::Value* value = engine::JsonField::find(object, field.key);
  return value == nullptr || (field.kind == Kind::Number ? value->isNumeric() : value->isBool());
}

// The first value of a document that the game cannot read as it should
// ("items"[2] "level"), "" when there is none.
std::string findMistypedValue(const Json::Value& root) {
  const auto quoted = [](const char* key) { return "\"" + std::string(key) + "\""; };
  for (const Field& field : kRecordFields) {
    if (!hasKind(root, field)) {
      return quoted(field.key);
    }
  }
  for (const EntryList& list : kEntryLists) {
    const Json::Value* entries = engine::JsonField::find(root, list.key);
    if (entries == nullptr) {
      continue;
    }
    if (!entries->isArray()) {
      return quoted(list.key);
    }
    for (Json::ArrayIndex i = 0; i < entries->size(); ++i) {
      const Json::Value& entry = (*entries)[i];
      // Spelt only when something is wrong: every launch checks every entry.
      const auto where = [&] { return quoted(list.key) + "[" + std::to_string(i) + "]"; };
      if (!entry.isObject()) {
        return where();
      }
      for (const Field& field : list.fields) {
        if (!hasKind(entry, field)) {
          return where() + " " + quoted(field.key);
        }
      }
    }
  }
  return "";
}

}  // namespace

// Builds a new player's document as plain text. The achievement loop relies on types running from
// 1 to Deaths without a gap, the beast loop on ids grouped by form.
std::string DataModel::getDefaultUserDocument() {
  std::string text = "{\"items\":[";
  const char* separator = "";
  for (const ItemDefinition& item : ItemTable::all()) {
    // The std::string is needed because two character pointers cannot be added.
    text += separator + std::string("{\"type\":") + std::to_string(item.type) + ",\"level\":1}";
    separator = ",";
  }
  text += "],\"achievements\":[";
  for (int type = 1; type <= AchievementType::Deaths; ++type) {
    text += (type > 1 ? ",{\"type\":" : "{\"type\":") + std::to_string(type) +
            ",\"level\":1,\"current-value\":0}";
  }
  text += "],\"beasts\":[";
  for (int id = 1; id <= Beast::kBeastCount; ++id) {
    // Ids count from 1, hence id - 1: with three beasts per form, ids 1, 4 and 7 would be the
    // first ones.
    const bool first = (id - 1) % Beast::kBeastsPerForm == 0;
    text += (id > 1 ? ",{\"id\":" : "{\"id\":") + std::to_string(id) +
            ",\"state\":" + std::to_string(first ? BeastState::Selected : BeastState::Locked) +
            ",\"claim\":false}";
  }
  text +=
      "],\"high-score\":0,\"soul\":0,\"version\":1,\"skip-tutorial\":false,\"music\":true,"
      "\"effect\":true}";
  return text;
}

// Decrypts with a Security of its own, so reading does not depend on security_ being set.
bool DataModel::parseUserDocument(const std::string& stored, Json::Value& root) {
  const Security security;
  return engine::JsonField::parseObject(security.decrypt(stored), root);
}

void DataModel::loadUser() {
  user_ = User::create();
  if (store_ == nullptr) {
    engine::logError("readUserData error!");
    engine::logError("no store holds the player document; nothing will be saved");
    Json::Value root;
    engine::JsonField::parseObject(getDefaultUserDocument(), root);
    applyUserDocument(root);
    return;
  }
  std::string stored = store_->getStringForKey(kUserKey, "");
  const std::string notText = store_->getOtherValueForKey(kUserKey);
  // The copy is made before the default is written below, because that write goes to the same key.
  if (!notText.empty()) {
    engine::logError("readUserData error!");
    engine::logError("the stored player document is not text");
    keepAside(notText, "the player document is not text");
  }
  if (stored.empty()) {
    storeUserDocument(getDefaultUserDocument());
    // Read back rather than reused: readUserData expects the stored form, which may be encrypted,
    // while the default text is plain.
    stored = store_->getStringForKey(kUserKey, "");
  }
  readUserData(stored);
}

void DataModel::readUserData(const std::string& stored) {
  Json::Value root;
  readStoredDocument(stored, "readUserData error!", root);
  applyUserDocument(root);
}

// Fills `root` with the stored document or, when that cannot be parsed, with the defaults, so
// callers need no failure branch. A mistyped document is still used once its copy is aside.
void DataModel::readStoredDocument(const std::string& stored, const char* error,
                                   Json::Value& root) const {
  if (parseUserDocument(stored, root)) {
    // What reads as missing would be saved as a default over the player's
    // value: the document goes aside first, as it is.
    const std::string mistyped = findMistypedValue(root);
    if (!mistyped.empty()) {
      keepAside(stored, mistyped + " does not hold the type it should, so it reads as missing");
    }
    return;
  }
  engine::logError("%s", error);
  keepAside(stored, "the player document cannot be read");
  const std::string text = getDefaultUserDocument();
  storeUserDocument(text);
  // Parsed from the plain text, not from the store, so the defaults apply even if the write
  // failed.
  engine::JsonField::parseObject(text, root);
}

// The user is filled even without the content lists, but the lists are applied all or none.
// checkBeasts comes last because it judges the states applyBeasts has just set.
void DataModel::applyUserDocument(const Json::Value& root) {
  if (user_) {
    user_->setSoulTotal(engine::JsonField::getInt(root, "soul"));
    user_->setHighScore(engine::JsonField::getInt(root, "high-score"));
    user_->setVersion(engine::JsonField::getInt(root, "version"));
    user_->setIsTutorialSkipped(engine::JsonField::getBool(root, "skip-tutorial"));
    user_->setIsMusicOn(engine::JsonField::getBool(root, "music"));
    user_->setIsEffectOn(engine::JsonField::getBool(root, "effect"));
  }
  if (!itemShopList_ || !achievementList_ || !beastList_) {
    return;
  }
  applyItems(engine::JsonField::getArray(root, "items"));
  applyAchievements(engine::JsonField::getArray(root, "achievements"));
  applyBeasts(engine::JsonField::getArray(root, "beasts"));
  checkBeasts();
}

// An entry of unknown type changes nothing, and an item without an entry keeps its level. When two
// entries share a type the later one wins, as the break leaves only the inner loop.
void DataModel::applyItems(const Json::Value& entries) {
  for (const Json::Value& entry : entries) {
    const int type = engine::JsonField::getInt(entry, "type");
    for (const engine::RefPtr<ItemShop>& item : *itemShopList_) {
      if (item->getType() == type) {
        item->setCurrentLevel(engine::JsonField::getInt(entry, "level"));
        break;
      }
    }
  }
}

void DataModel::applyAchievements(const Json::Value& entries) {
  for (const Json::Value& entry : entries) {
    const int type = engine::JsonField::getInt(entry, "type");
    for (const engine::RefPtr<Achievement>& achievement : *achievementList_) {
      if (achievement->getType() == type) {
        // One past the last level is a completed achievement; anything
        // further would overflow the texts built from the level.
        const int stored = engine::JsonField::getInt(entry, "level");
        // With a last level of 5, a stored 9 becomes 6 and a stored 0 becomes 1. std::clamp needs
        // ordered bounds, so getMaxLevel() must not be negative.
        const int level = std::clamp(stored, 1, achievement->getMaxLevel() + 1);
        if (level != stored) {
          engine::logWarning("readUserData: achievement %d has the level %d, using %d", type,
                             stored, level);
        }
        achievement->setCurrentLevel(level);
        achievement->setCurrentValue(engine::JsonField::getInt(entry, "current-value"));
        break;
      }
    }
  }
}

// States are taken as stored, even unknown ones: one selected beast per form can only be judged
// once the whole list is in.
void DataModel::applyBeasts(const Json::Value& entries) {
  for (const Json::Value& entry : entries) {
    const int id = engine::JsonField::getInt(entry, "id");
    for (const engine::RefPtr<Beast>& beast : *beastList_) {
      if (beast->getId() == id) {
        beast->setState(engine::JsonField::getInt(entry, "state"));
        beast->setIsClaimed(engine::JsonField::getBool(entry, "claim"));
        break;
      }
    }
  }
}

// Repairs the states in two passes, first values outside the range from Locked to Selected, then
// the selection of each form. The repairs stay in memory until the next save.
void DataModel::checkBeasts() {
  for (const engine::RefPtr<Beast>& beast : *beastList_) {
    const int state = beast->getState();
    if (state < BeastState::Locked || state > BeastState::Selected) {
      // A form's first beast is owned from the start; whether it is the
      // selected one is settled below.
      const bool first = beast->getId() == Beast::getFirstBeastId(beast->getType());
      const int fallback = first ? BeastState::Owned : BeastState::Locked;
      engine::logWarning("readUserData: beast %d has the unknown state %d, using %d",
                         beast->getId(), state, fallback);
      beast->setState(fallback);
    }
  }
  // The run and the beast scene draw the one selected beast of each form.
  for (int type = PlayerType::Wings; type <= PlayerType::Tiny; ++type) {
    int selected = 0;
    for (const engine::RefPtr<Beast>& beast : *beastList_) {
      selected += beast->getType() == type && beast->getState() == BeastState::Selected ? 1 : 0;
    }
    if (selected == 1) {
      continue;
    }
    // None and several are handled alike: if a form's second and third beasts are both selected,
    // both drop to Owned and the first is selected, even if it was Locked.
    const int firstId = Beast::getFirstBeastId(type);
    engine::logWarning("readUserData: %d beasts of form %d are selected, selecting beast %d",
                       selected, type, firstId);
    for (const engine::RefPtr<Beast>& beast : *beastList_) {
      // This step must precede the next one: in reverse order the first beast would be selected
      // and at once dropped to Owned.
      if (beast->getType() == type && beast->getState() == BeastState::Selected) {
        beast->setState(BeastState::Owned);
      }
      if (beast->getId() == firstId) {
        beast->setState(BeastState::Selected);
      }
    }
  }
}

// Merges the game's values into the stored document and writes it back. The observer hears of a
// missing store and of the write's result, but not of a call made without the content lists.
bool DataModel::saveDatas() {
  if (!itemShopList_ || !achievementList_ || !beastList_) {
    return false;
  }
  if (store_ == nullptr) {
    engine::logError("saveDatas error!");
    if (saveObserver_) {
      saveObserver_(false);
    }
    return false;
  }
  Json::Value root;
  readStoredDocument(store_->getStringForKey(kUserKey, ""), "saveDatas error!", root);
  // Without a user the record's values stay as they were read.
  if (user_) {
    root["soul"] = user_->getSoulTotal();
    root["high-score"] = user_->getHighScore();
    root["version"] = user_->getVersion();
    root["skip-tutorial"] = user_->getIsTutorialSkipped();
    root["music"] = user_->getIsMusicOn();
    root["effect"] = user_->getIsEffectOn();
  }
  replaceEntries(root, "items", itemShopList_->count(), [this](int i) {
    const ItemShop* item = itemShopList_->at(i);
    Json::Value entry(Json::objectValue);
    entry["type"] = item->getType();
    entry["level"] = item->getCurrentLevel();
    return entry;
  });
  replaceEntries(root, "achievements", achievementList_->count(), [this](int i) {
    const Achievement* achievement = achievementList_->at(i);
    Json::Value entry(Json::objectValue);
    entry["type"] = achievement->getType();
    entry["level"] = achievement->getCurrentLevel();
    entry["current-value"] = achievement->getCurrentValue();
    return entry;
  });
  replaceEntries(root, "beasts", beastList_->count(), [this](int i) {
    const Beast* beast = beastList_->at(i);
    Json::Value entry(Json::objectValue);
    entry["id"] = beast->getId();
    entry["state"] = beast->getState();
    entry["claim"] = beast->getIsClaimed();
    return entry;
  });
  // A saved document is one line ended by a line feed, byte for byte as the
  // compact writer has always stored it.
  const bool saved = storeUserDocument(engine::JsonField::writeCompact(root) + "\n");
  if (saveObserver_) {
    saveObserver_(saved);
  }
  return saved;
}

// Turns a document into text the store can give back unchanged, using Base64 behind a marker where
// needed. Text that already begins with the marker is encoded too, so the marker at the start of a
// kept value always means Base64.
std::string DataModel::keptForm(const std::string& stored) {
  const bool marked =
      stored.compare(0, std::char_traits<char>::length(kKeptBytesMarker), kKeptBytesMarker) == 0;
  if (!marked && engine::KeyValueStore::keepsExactly(stored)) {
    return stored;
  }
  return kKeptBytesMarker + engine::Base64::encode(stored);
}

// Tries the plain key, then the same key with .1, .2 and so on until one is free, so earlier
// copies are not overwritten. An equal copy ends the search, which keeps a document found mistyped
// at several launches from piling up.
void DataModel::keepAside(const std::string& stored, const std::string& reason) const {
  if (stored.empty() || store_ == nullptr) {
    return;
  }
  const std::string kept = keptForm(stored);
  std::string key = kUnreadableUserKey;
  for (int n = 1; store_->hasKey(key); ++n) {
    if (store_->getStringForKey(key) == kept) {
      return;
    }
    key = std::string(kUnreadableUserKey) + "." + std::to_string(n);
  }
  engine::logWarning("%s; it is kept as it was under \"%s\"", reason.c_str(), key.c_str());
  store_->setStringForKey(key, kept);
  keptDocumentAside_ = true;
}

// Encrypts only when security_ is set; false without a store or when the write fails.
bool DataModel::storeUserDocument(const std::string& text) const {
  return store_ != nullptr &&
         store_->setStringForKey(kUserKey, security_ ? security_->encrypt(text) : text);
}
