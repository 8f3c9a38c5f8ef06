/*
 * Runs the load and save of a player's progress against a real engine with a save folder on disk.
 * A test puts a document into the store, or damages the store file itself, then loads the
 * catalogues and lays the saved user document over them; it checks the model, what is stored
 * afterwards and what was logged. Saving goes the other way, from the model into the stored
 * document. Documents that cannot be read, or that hold mistyped values, must end up under a
 * second key before the user key is overwritten. Relaunching replaces both engine and model, so
 * what survives it has come from disk.
 */
#include <gtest/gtest.h>
#include <json/json.h>
#include <unistd.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "data/DataModel.h"
#include "data/ItemTable.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/base/Base64.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "support/EngineTest.h"
#include "support/HiddenNesting.h"
#include "support/LogCapture.h"

namespace {

// The first launch's document, spelt out: the lists, then the record's
// values, and no blank anywhere.
const char* const kDefaultDocument =
    R"({"items":[{"type":1,"level":1},{"type":2,"level":1},{"type":3,"level":1},)"
    R"({"type":4,"level":1},{"type":5,"level":1}],)"
    R"("achievements":[{"type":1,"level":1,"current-value":0},)"
    R"({"type":2,"level":1,"current-value":0},{"type":3,"level":1,"current-value":0},)"
    R"({"type":4,"level":1,"current-value":0},{"type":5,"level":1,"current-value":0},)"
    R"({"type":6,"level":1,"current-value":0},{"type":7,"level":1,"current-value":0},)"
    R"({"type":8,"level":1,"current-value":0},{"type":9,"level":1,"current-value":0},)"
    R"({"type":10,"level":1,"current-value":0}],)"
    R"("beasts":[{"id":1,"state":4,"claim":false},{"id":2,"state":1,"claim":false},)"
    R"({"id":3,"state":1,"claim":false},{"id":4,"state":1,"claim":false},)"
    R"({"id":5,"state":1,"claim":false},{"id":6,"state":4,"claim":false},)"
    R"({"id":7,"state":1,"claim":false},{"id":8,"state":1,"claim":false},)"
    R"({"id":9,"state":1,"claim":false},{"id":10,"state":1,"claim":false},)"
    R"({"id":11,"state":4,"claim":false},{"id":12,"state":1,"claim":false},)"
    R"({"id":13,"state":1,"claim":false},{"id":14,"state":1,"claim":false},)"
    R"({"id":15,"state":1,"claim":false}],)"
    R"("high-score":0,"soul":0,"version":1,"skip-tutorial":false,"music":true,"effect":true})";

// The same progress after a save with 10 souls, as the compact writer puts
// it: members in key order, one line ended by a line feed.
const char* const kSavedDocument =
    R"({"achievements":[{"current-value":0,"level":1,"type":1},)"
    R"({"current-value":0,"level":1,"type":2},{"current-value":0,"level":1,"type":3},)"
    R"({"current-value":0,"level":1,"type":4},{"current-value":0,"level":1,"type":5},)"
    R"({"current-value":0,"level":1,"type":6},{"current-value":0,"level":1,"type":7},)"
    R"({"current-value":0,"level":1,"type":8},{"current-value":0,"level":1,"type":9},)"
    R"({"current-value":0,"level":1,"type":10}],)"
    R"("beasts":[{"claim":false,"id":1,"state":4},{"claim":false,"id":2,"state":1},)"
    R"({"claim":false,"id":3,"state":1},{"claim":false,"id":4,"state":1},)"
    R"({"claim":false,"id":5,"state":1},{"claim":false,"id":6,"state":4},)"
    R"({"claim":false,"id":7,"state":1},{"claim":false,"id":8,"state":1},)"
    R"({"claim":false,"id":9,"state":1},{"claim":false,"id":10,"state":1},)"
    R"({"claim":false,"id":11,"state":4},{"claim":false,"id":12,"state":1},)"
    R"({"claim":false,"id":13,"state":1},{"claim":false,"id":14,"state":1},)"
    R"({"claim":false,"id":15,"state":1}],"effect":true,"high-score":0,)"
    R"("items":[{"level":1,"type":1},{"level":1,"type":2},{"level":1,"type":3},)"
    R"({"level":1,"type":4},{"level":1,"type":5}],)"
    R"("music":true,"skip-tutorial":false,"soul":10,"version":1})"
    "\n";

// Fixture that owns the model under test and a Security object for reading and writing the
// scrambled text. The model holds pointers into the engine, so it has to be released before the
// engine is torn down, both here and in tests that restart the engine themselves.
class PlayerSaveTest : public EngineTest {
 protected:
  void TearDown() override {
    model_.reset();
    EngineTest::TearDown();
  }

  // Asks the director each time, because a relaunch builds a new engine and a reference kept
  // across it would point at the old store.
  engine::KeyValueStore& store() { return director()->getKeyValueStore(); }
  std::string storedText() {
    return security_->decrypt(store().getStringForKey(DataModel::kUserKey));
  }
  // Gives the stored text to the parser still scrambled, as parseUserDocument takes it in that
  // form. A failed parse is reported with EXPECT, since ASSERT cannot be used in a function that
  // returns a value.
  Json::Value storedDocument() {
    Json::Value root;
    EXPECT_TRUE(DataModel::parseUserDocument(store().getStringForKey(DataModel::kUserKey), root));
    return root;
  }
  void storeText(const std::string& text) {
    store().setStringForKey(DataModel::kUserKey, security_->encrypt(text));
  }
  // The catalogues and the save, as a launch loads them.
  void load() {
    // The order matters: storage is set before anything is read, and loadUser comes last because
    // it applies saved levels and states to the catalogue lists filled by the three calls before
    // it. A new model on each call keeps values of an earlier load out of the result.
    model_ = DataModel::create();
    model_->setStorage(&director()->getFileUtils(), &director()->getKeyValueStore());
    model_->loadItemShops();
    model_->loadAchievements();
    model_->loadBeasts();
    model_->loadUser();
  }
  // A new engine reading the save folder from disk, and a new load.
  void relaunch() {
    // Unsaved changes in the model are lost here, which is what lets a test tell saved progress
    // from progress in memory.
    model_.reset();
    EngineTest::TearDown();
    EngineTest::SetUp();
    load();
  }
  // Lists are in catalogue order and types count from 1, so type 3 is at index 2. The same holds
  // for achievements and for beast ids.
  ItemShop* item(int type) const { return model_->getItemShopList()->at(type - 1); }
  Achievement* achievement(int type) const { return model_->getAchievementList()->at(type - 1); }
  Beast* beast(int id) const { return model_->getBeastList()->at(id - 1); }
  // Packs the 15 states into one string, one digit per beast with beast 1 first, so a single
  // comparison covers them all. In "411114111141111" beasts 1, 6 and 11 have state 4, which is
  // Selected.
  std::string states() const {
    std::string text;
    for (int id = 1; id <= 15; ++id) {
      text += std::to_string(beast(id)->getState());
    }
    return text;
  }

  engine::RefPtr<Security> security_ = Security::create();
  engine::RefPtr<DataModel> model_;
};

}  // namespace

TEST_F(PlayerSaveTest, FirstLaunchStoresTheDefaultDocument) {
  ASSERT_FALSE(store().hasKey(DataModel::kUserKey));
  load();
  const std::string text = storedText();
  EXPECT_EQ(text, kDefaultDocument);
  // The literal pins the exact text, and this second comparison ties it to the function that other
  // tests use as their expected value.
  EXPECT_EQ(text, DataModel::getDefaultUserDocument());
  EXPECT_EQ(store().getStringForKey(DataModel::kUserKey).find("items"), std::string::npos)
      << "stored scrambled";

  const Json::Value root = storedDocument();
  ASSERT_EQ(root["items"].size(), ItemTable::all().size());
  ASSERT_EQ(root["achievements"].size(), 10u);
  ASSERT_EQ(root["beasts"].size(), 15u);
  EXPECT_EQ(root["achievements"][9]["current-value"].asInt(), 0);
  EXPECT_EQ(root["beasts"][14]["claim"].asBool(), false);

  const User* user = model_->getUser();
  EXPECT_EQ(user->getSoulTotal(), 0);
  EXPECT_EQ(user->getHighScore(), 0);
  EXPECT_EQ(user->getVersion(), 1);
  EXPECT_FALSE(user->getIsTutorialSkipped());
  EXPECT_TRUE(user->getIsMusicOn());
  EXPECT_TRUE(user->getIsEffectOn());
  EXPECT_EQ(states(), "411114111141111");
  EXPECT_FALSE(beast(1)->getIsClaimed()) << "the save's claim replaces the catalogue's";
  for (int type = 1; type <= 5; ++type) {
    EXPECT_EQ(item(type)->getCurrentLevel(), 1);
  }
  for (int type = 1; type <= 10; ++type) {
    EXPECT_EQ(achievement(type)->getCurrentLevel(), 1);
  }
}

TEST_F(PlayerSaveTest, WithoutAStoreTheDefaultsPlayAndNothingIsSaved) {
  // Built by hand because load() would set the storage. Without it loadUser reports an error but
  // still leaves a playable user and the catalogue's beasts.
  model_ = DataModel::create();
  model_->loadItemShops();
  model_->loadAchievements();
  model_->loadBeasts();
  LogCapture log;
  model_->loadUser();
  EXPECT_TRUE(log.contains("readUserData error!"));
  EXPECT_EQ(model_->getUser()->getVersion(), 1);
  EXPECT_TRUE(model_->getUser()->getIsMusicOn());
  EXPECT_EQ(states(), "411114111141111");
  std::vector<bool> saves;
  model_->setSaveObserver([&saves](bool saved) { saves.push_back(saved); });
  EXPECT_FALSE(model_->saveDatas());
  EXPECT_TRUE(log.contains("saveDatas error!"));
  EXPECT_EQ(saves, std::vector<bool>{false});
  EXPECT_FALSE(store().hasKey(DataModel::kUserKey)) << "the engine's store is not reached for";
}
TEST_F(PlayerSaveTest, SavedEntriesAreMatchedByKeyInAnyOrder) {
  // Lists here are out of order and incomplete, and item type 42 has no catalogue entry. It must
  // be passed over without disturbing the entries around it.
  storeText(R"({"soul":1234,"high-score":800,"version":1,"skip-tutorial":true,"music":false,
    "effect":true,"items":[{"type":3,"level":4},{"type":42,"level":2}],
    "achievements":[{"type":7,"level":2,"current-value":1200},{"type":1,"level":3,"current-value":5},
                    {"type":1,"level":4,"current-value":6}],
    "beasts":[{"id":15,"state":1,"claim":false},{"id":12,"state":4,"claim":true},
              {"id":11,"state":3,"claim":true},{"id":7,"state":2,"claim":false},
              {"id":6,"state":4,"claim":false},{"id":2,"state":4,"claim":true},
              {"id":1,"state":3,"claim":false}]})");
  load();
  const User* user = model_->getUser();
  EXPECT_EQ(user->getSoulTotal(), 1234);
  EXPECT_EQ(user->getHighScore(), 800);
  EXPECT_TRUE(user->getIsTutorialSkipped());
  EXPECT_FALSE(user->getIsMusicOn());
  EXPECT_EQ(item(3)->getCurrentLevel(), 4);
  // The duration is not in the save: applying level 4 to item 3 looks it up in the item's table,
  // which gives 10 seconds.
  EXPECT_EQ(item(3)->getTimeAffected(), 10);
  for (int type : {1, 2, 4, 5}) {
    EXPECT_EQ(item(type)->getCurrentLevel(), 1) << type;
  }
  EXPECT_EQ(achievement(7)->getCurrentLevel(), 2);
  EXPECT_EQ(achievement(7)->getCurrentValue(), 1200);
  // Entries are applied in document order: level 3 with value 5 first, then level 4 with value 6,
  // so the later one wins.
  EXPECT_EQ(achievement(1)->getCurrentLevel(), 4) << "a repeated entry applies twice";
  EXPECT_EQ(achievement(1)->getCurrentValue(), 6);
  EXPECT_EQ(achievement(2)->getCurrentLevel(), 1);
  // Beasts 3, 4, 5, 8, 9, 10, 13 and 14 are missing from the document and keep the catalogue's
  // state 1; the other digits come from the save.
  EXPECT_EQ(states(), "341114211134111");
  EXPECT_TRUE(beast(2)->getIsClaimed());
  EXPECT_FALSE(beast(7)->getIsClaimed());
  EXPECT_TRUE(beast(11)->getIsClaimed());
}

TEST_F(PlayerSaveTest, ProgressSurvivesARelaunch) {
  load();
  model_->getUser()->setSoulTotal(4321);
  model_->getUser()->setHighScore(1500);
  model_->getUser()->setIsEffectOn(false);
  item(5)->setCurrentLevel(6);
  achievement(3)->setCurrentLevel(2);
  achievement(3)->setCurrentValue(3500);
  // Beast 1 gives up its selection along with this, so the form still has exactly one selected
  // beast. With two, the next load would fall back to one of its own choice and the states below
  // would differ.
  beast(2)->setState(BeastState::Selected);
  beast(1)->setState(BeastState::Owned);
  beast(7)->setState(BeastState::Unlocked);
  beast(7)->setIsClaimed(true);
  model_->saveDatas();

  relaunch();
  EXPECT_EQ(model_->getUser()->getSoulTotal(), 4321);
  EXPECT_EQ(model_->getUser()->getHighScore(), 1500);
  EXPECT_FALSE(model_->getUser()->getIsEffectOn());
  EXPECT_TRUE(model_->getUser()->getIsMusicOn());
  EXPECT_EQ(item(5)->getCurrentLevel(), 6);
  // The cost follows from the restored level 6; the document stores just type and level for an
  // item.
  EXPECT_EQ(item(5)->getUpgradeCost(), 35000);
  EXPECT_EQ(achievement(3)->getCurrentLevel(), 2);
  EXPECT_EQ(achievement(3)->getCurrentValue(), 3500);
  EXPECT_EQ(states(), "341114211141111");
  EXPECT_TRUE(beast(7)->getIsClaimed());
}

TEST_F(PlayerSaveTest, SavingRewritesTheCatalogueAndKeepsEverythingElse) {
  // Items are stored in reverse with two foreign entries behind them, beasts are a short list, and
  // achievements are absent, so one save has to reorder, extend and create lists.
  storeText(R"({"soul":5,"cloud":{"token":"abc"},"items":[{"type":5,"level":2},{"type":4,"level":2},
    {"type":3,"level":2},{"type":2,"level":2},{"type":1,"level":2},{"note":"sixth"},7],
    "beasts":[{"id":15,"state":1},{"id":14,"state":1},{"id":11,"state":4}]})");
  load();
  model_->saveDatas();
  const std::string text = storedText();
  // The first line feed found is also the last character, so there is no other one in the text.
  EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line";
  const Json::Value root = storedDocument();
  EXPECT_EQ(root["cloud"]["token"].asString(), "abc");
  // The five catalogue entries take the first places, and what stood behind them stays at indexes
  // 5 and 6.
  ASSERT_EQ(root["items"].size(), 7u);
  EXPECT_EQ(root["items"][0]["type"].asInt(), 1) << "written in catalogue order";
  EXPECT_EQ(root["items"][0]["level"].asInt(), 2);
  EXPECT_EQ(root["items"][5]["note"].asString(), "sixth");
  EXPECT_EQ(root["items"][6].asInt(), 7);
  ASSERT_EQ(root["beasts"].size(), 15u) << "a short list grows";
  EXPECT_EQ(root["beasts"][0]["id"].asInt(), 1);
  EXPECT_EQ(root["beasts"][10]["state"].asInt(), 4);
  ASSERT_EQ(root["achievements"].size(), 10u);
  EXPECT_EQ(root["soul"].asInt(), 5);
  // The loaded document had no "effect" at all; saving adds the record's members with their proper
  // types.
  EXPECT_TRUE(root["effect"].isBool());
}

TEST_F(PlayerSaveTest, ASaveOfTheDefaultDocumentHoldsTheCatalogueCounts) {
  load();
  model_->getUser()->setSoulTotal(10);
  model_->saveDatas();
  EXPECT_EQ(storedText(), kSavedDocument);
  const Json::Value root = storedDocument();
  EXPECT_EQ(root["items"].size(), ItemTable::all().size());
  EXPECT_EQ(root["achievements"].size(), 10u);
  EXPECT_EQ(root["beasts"].size(), 15u);
  // Three lists and six single values: soul, high-score, version, skip-tutorial, music and effect.
  EXPECT_EQ(root.getMemberNames().size(), 9u);
  EXPECT_EQ(root["soul"].asInt(), 10);
}

TEST_F(PlayerSaveTest, AnUnreadableSaveIsKeptAsideAndLaterSavesWork) {
  // The text is scrambled properly but its JSON is cut off, so it is the parsing that fails.
  const std::string broken = security_->encrypt("{\"soul\": 900, \"items\": [");
  store().setStringForKey(DataModel::kUserKey, broken);
  {
    LogCapture log;
    load();
    EXPECT_TRUE(log.contains("readUserData error!"));
  }
  // The copy is the stored value as it was, still scrambled, while the user key gets a fresh
  // default document. Both are needed: the first preserves the old progress, the second lets later
  // saves work.
  EXPECT_EQ(store().getStringForKey(DataModel::kUnreadableUserKey), broken);
  EXPECT_EQ(storedText(), DataModel::getDefaultUserDocument());
  EXPECT_EQ(model_->getUser()->getSoulTotal(), 0);
  EXPECT_EQ(states(), "411114111141111") << "a run can start";

  model_->getUser()->setSoulTotal(77);
  {
    LogCapture log;
    model_->saveDatas();
    EXPECT_FALSE(log.contains("saveDatas error!"));
  }
  relaunch();
  EXPECT_EQ(model_->getUser()->getSoulTotal(), 77);

  // A second unreadable document never replaces the first one kept.
  const std::string notAnObject = security_->encrypt("[1, 2, 3]");
  // This text is valid JSON, but its root is an array, which counts as unreadable too. The key for
  // kept documents is taken by now, so the copy goes under the same key with ".1" added.
  store().setStringForKey(DataModel::kUserKey, notAnObject);
  load();
  EXPECT_EQ(store().getStringForKey(DataModel::kUnreadableUserKey), broken);
  EXPECT_EQ(store().getStringForKey(std::string(DataModel::kUnreadableUserKey) + ".1"),
            notAnObject);
  EXPECT_EQ(model_->getUser()->getSoulTotal(), 0);
}

TEST_F(PlayerSaveTest, NestingHiddenInCommentsIsAnUnreadableDocument) {
  for (const std::string& text : hiddenNestingDocuments()) {
    storeText(text);
    {
      LogCapture log;
      load();
      EXPECT_TRUE(log.contains("readUserData error!"));
    }
    // Compared after decrypting, since storeText scrambled the document on its way in.
    EXPECT_EQ(security_->decrypt(store().getStringForKey(DataModel::kUnreadableUserKey)), text);
    EXPECT_EQ(storedText(), DataModel::getDefaultUserDocument());
    // Starts the next document from an empty store: the engine goes down first, then its file is
    // deleted, then a new engine comes up. Otherwise the earlier kept copy would still hold the
    // key and the next one would land under ".1".
    model_.reset();
    EngineTest::TearDown();
    ::unlink(saveDir_.file("store.json").c_str());
    EngineTest::SetUp();
  }
}

TEST_F(PlayerSaveTest, ValuesOfTheWrongTypeReadAsMissing) {
  // A mistyped value does not make the document unreadable. Each one is passed over by itself, and
  // well-typed neighbours such as skip-tutorial still count.
  storeText(R"({"soul":"100","high-score":12.9,"version":[],"music":1,"effect":"yes",
    "skip-tutorial":true,"items":{"type":1,"level":5},
    "achievements":[5,{"type":"2","level":3},{"type":6,"level":2,"current-value":"7"}],
    "beasts":"all"})");
  {
    LogCapture log;
    load();
    EXPECT_FALSE(log.contains("readUserData error!"));
  }
  const User* user = model_->getUser();
  EXPECT_EQ(user->getSoulTotal(), 0);
  // A number with a fraction is accepted and cut, not rounded: 12.9 becomes 12.
  EXPECT_EQ(user->getHighScore(), 12);
  EXPECT_EQ(user->getVersion(), 0);
  // A number is not taken for a boolean, and the result is false, not the true of the default
  // document.
  EXPECT_FALSE(user->getIsMusicOn());
  EXPECT_FALSE(user->getIsEffectOn());
  EXPECT_TRUE(user->getIsTutorialSkipped());
  EXPECT_EQ(item(1)->getCurrentLevel(), 1);
  // The type "2" is a string and matches no achievement, so its level 3 goes nowhere. The entry
  // for type 6 does match: its level applies and just its mistyped value reads as 0.
  EXPECT_EQ(achievement(2)->getCurrentLevel(), 1);
  EXPECT_EQ(achievement(6)->getCurrentLevel(), 2);
  EXPECT_EQ(achievement(6)->getCurrentValue(), 0);
  EXPECT_EQ(states(), "411114111141111");

  model_->saveDatas();
  const Json::Value root = storedDocument();
  // Saving replaces the object under "items" with a proper list, and the stray 5 at the head of
  // the achievements gives way to the entry for type 1.
  EXPECT_TRUE(root["items"].isArray());
  EXPECT_EQ(root["items"].size(), ItemTable::all().size());
  EXPECT_EQ(root["achievements"].size(), 10u);
  EXPECT_EQ(root["achievements"][0]["type"].asInt(), 1);
}

TEST_F(PlayerSaveTest, ADocumentWithAMistypedValueIsKeptBeforeItIsSavedOver) {
  const struct {
    const char* text;
    const char* key;  // "" for a document whose values all have their types
  } cases[] = {
      {R"({"soul":"14952","high-score":4000})", "\"soul\""},
      {R"({"soul":5,"music":1})", "\"music\""},
      {R"({"items":{"type":1,"level":5}})", "\"items\""},
      {R"({"items":[{"type":1,"level":2},{"type":2,"level":"5"}]})", "\"items\"[1] \"level\""},
      {R"({"achievements":[5]})", "\"achievements\"[0]"},
      {R"({"beasts":[{"id":2,"state":3,"claim":0}]})", "\"beasts\"[0] \"claim\""},
      {R"({"soul":12.5,"items":[{"type":3}],"extra":"text"})", ""},
  };
  // In the last case the fraction in soul, the item without a level and the unknown member all
  // pass as well typed, so no copy is made.
  for (const auto& c : cases) {
    const std::string stored = security_->encrypt(c.text);
    store().setStringForKey(DataModel::kUserKey, stored);
    {
      LogCapture log;
      load();
      EXPECT_FALSE(log.contains("readUserData error!")) << c.text;
      if (*c.key != '\0') {
        // The message names the place: a key alone for a single value, or list, index and member,
        // as in "items"[1] "level" for the second item.
        EXPECT_TRUE(log.contains(std::string(c.key) + " does not hold")) << c.text;
      }
    }
    // Saved twice on purpose: the first save overwrites the mistyped document, and the second must
    // not keep another copy, which would show up under ".1".
    model_->saveDatas();
    model_->saveDatas();
    if (*c.key != '\0') {
      EXPECT_EQ(store().getStringForKey(DataModel::kUnreadableUserKey), stored) << c.text;
    } else {
      EXPECT_FALSE(store().hasKey(DataModel::kUnreadableUserKey)) << c.text;
    }
    EXPECT_FALSE(store().hasKey(std::string(DataModel::kUnreadableUserKey) + ".1")) << c.text;
    model_.reset();
    EngineTest::TearDown();
    ::unlink(saveDir_.file("store.json").c_str());
    EngineTest::SetUp();
  }
}

TEST_F(PlayerSaveTest, BeastSelectionsNoBuildWritesFallBackPerForm) {
  // Wings: beast 1 in an unknown state beside a selected beast 2. Power:
  // nothing selected. Tiny: two selected.
  storeText(R"({"items":[{"type":2,"level":12}],"beasts":[
    {"id":1,"state":9},{"id":2,"state":4},{"id":3,"state":-1},
    {"id":6,"state":3},{"id":7,"state":3},
    {"id":11,"state":4},{"id":13,"state":4},{"id":14,"state":2}]})");
  LogCapture log;
  load();
  // Beast 1 drops from the unknown 9 to 3, as beast 2 holds that form's selection, and beast 3
  // goes from -1 to 1. Beast 6 is raised from 3 to 4 because its form had none selected. Beast 11
  // stays selected and beast 13 falls back to 3, while beast 14 keeps its 2.
  EXPECT_EQ(states(), "341114311141321");
  EXPECT_TRUE(log.contains("beast 1 has the unknown state 9"));
  EXPECT_TRUE(log.contains("beast 3 has the unknown state -1"));
  EXPECT_TRUE(log.contains("0 beasts of form 2 are selected, selecting beast 6"));
  EXPECT_TRUE(log.contains("2 beasts of form 3 are selected, selecting beast 11"));
  EXPECT_EQ(item(2)->getCurrentLevel(), 12) << "values that break nothing stay";
  model_->saveDatas();
  // The repaired states were saved, so a second load yields the same string.
  relaunch();
  EXPECT_EQ(states(), "341114311141321");
}

TEST_F(PlayerSaveTest, AStoreFileThatCannotBeOpenedIsNotReplacedByADefaultSave) {
  // A link to itself stands for any store file that is there but cannot be
  // read (root reads a file without permissions).
  ASSERT_EQ(::symlink("store.json", saveDir_.file("store.json").c_str()), 0);
  std::vector<bool> saves;
  {
    LogCapture log;
    load();
    EXPECT_TRUE(log.contains("cannot read"));
  }
  // load() creates the model, so the observer can be set no earlier, and the list holds just the
  // result of the explicit save below.
  model_->setSaveObserver([&saves](bool saved) { saves.push_back(saved); });
  EXPECT_EQ(model_->getUser()->getSoulTotal(), 0);
  EXPECT_EQ(states(), "411114111141111") << "plays on with the defaults";
  model_->getUser()->setSoulTotal(50);
  EXPECT_FALSE(model_->saveDatas());
  EXPECT_EQ(saves, std::vector<bool>{false});
  char target[64] = {};
  // readlink writes no terminator, hence the zeroed buffer and the size less one. It fails if a
  // regular file has taken the link's place, so this also shows that no save went over it.
  ASSERT_GT(::readlink(saveDir_.file("store.json").c_str(), target, sizeof(target) - 1), 0);
  EXPECT_STREQ(target, "store.json") << "the store file is left as it was";
}

TEST_F(PlayerSaveTest, AUserValueThatIsNotTextIsKeptAside) {
  // Written straight to disk before this test touches the store, so that the load finds an object
  // where the scrambled text should be.
  saveDir_.write("store.json", R"({"user":{"soul":900,"high-score":4000}})");
  {
    LogCapture log;
    load();
    EXPECT_TRUE(log.contains("readUserData error!"));
  }
  // The object is kept as compact JSON text with its members in key order, so high-score comes
  // before soul.
  EXPECT_EQ(store().getStringForKey(DataModel::kUnreadableUserKey),
            R"({"high-score":4000,"soul":900})");
  EXPECT_EQ(storedText(), DataModel::getDefaultUserDocument());
  // The user key now holds the default document, so the next launch has nothing to set aside and
  // makes no second copy.
  relaunch();
  EXPECT_EQ(store().getStringForKey(DataModel::kUnreadableUserKey),
            R"({"high-score":4000,"soul":900})");
  EXPECT_FALSE(store().hasKey(std::string(DataModel::kUnreadableUserKey) + ".1"));
}

TEST_F(PlayerSaveTest, AnUnreadableDocumentIsKeptByteForByte) {
  // Prefix that marks a kept copy as Base64. A document that itself starts with the prefix must be
  // encoded as well, or its copy could not be told from an encoded one; the third case covers
  // that.
  const std::string marker = DataModel::kKeptBytesMarker;
  const struct {
    std::string stored;
    bool plain;  // kept as it is, as earlier builds kept it
  } cases[] = {
      {"{\"soul\": 12, \"items\": [", true},
      {"{\"soul\": 12\xe0\x80z\xff\x01", false},
      {marker + "Zm9v", false},
  };
  for (const auto& c : cases) {
    // Damage on disk: raw bytes in the file's text, as no write of the
    // store would put them.
    std::string quoted;
    // Escaping the quotes is enough to embed these texts in a JSON string, as they hold no
    // backslash. The other bytes go in raw, including those that are not valid UTF-8.
    for (char byte : c.stored) {
      quoted += byte == '"' ? std::string("\\\"") : std::string(1, byte);
    }
    saveDir_.write("store.json", "{\"user\":\"" + quoted + "\"}");
    relaunch();
    const std::string kept = store().getStringForKey(DataModel::kUnreadableUserKey);
    if (c.plain) {
      EXPECT_EQ(kept, c.stored);
    } else {
      ASSERT_EQ(kept.compare(0, marker.size(), marker), 0) << kept;
      std::string bytes;
      ASSERT_TRUE(engine::Base64::decode(kept.substr(marker.size()), bytes));
      // Decoding must return the whole stored value, so in the third case the result begins with
      // the marker again.
      EXPECT_EQ(bytes, c.stored);
    }
    relaunch();
    EXPECT_FALSE(store().hasKey(std::string(DataModel::kUnreadableUserKey) + ".1")) << "kept once";
    model_.reset();
    EngineTest::TearDown();
    ::unlink(saveDir_.file("store.json").c_str());
    EngineTest::SetUp();
  }
}

TEST_F(PlayerSaveTest, AchievementLevelsAreClampedToTheCatalogue) {
  const struct {
    int type;
    int stored;
    int level;
  } cases[] = {
      {3, INT_MAX, 5}, {3, 5, 5},  {3, 6, 5},   {1, 6, 6}, {1, INT_MAX, 6},
      {1, INT_MIN, 1}, {10, 0, 1}, {10, -4, 1}, {2, 3, 3},
  };
  // The limit depends on the achievement: a stored 6 becomes 5 for type 3 but stays 6 for type 1.
  // Anything below 1 becomes 1, as with 0 and -4 for type 10.
  for (const auto& c : cases) {
    storeText(R"({"achievements":[{"type":)" + std::to_string(c.type) + R"(,"level":)" +
              std::to_string(c.stored) + R"(,"current-value":10}]})");
    LogCapture log;
    load();
    EXPECT_EQ(achievement(c.type)->getCurrentLevel(), c.level) << c.type << " " << c.stored;
    // The log must speak up exactly when the level was changed, so a stored 5 for type 3 passes
    // silently.
    EXPECT_EQ(log.contains("has the level"), c.level != c.stored) << c.type << " " << c.stored;
    EXPECT_EQ(achievement(c.type)->getCurrentValue(), 10);
  }
}

TEST_F(PlayerSaveTest, AnUnreadableSaveAndAFailedSaveAreErrors) {
  storeText("{\"soul\": 900, \"items\": [");
  // Set before the load, so that messages below error level are left out. Finding a text in the
  // log then proves its severity, not just its presence.
  engine::setLogLevel(engine::LogLevel::Error);
  LogCapture log;
  load();
  EXPECT_TRUE(log.contains("readUserData error!"));
  EXPECT_FALSE(log.contains("is kept under")) << "where it went is a warning";
  // The hook answers false at whatever step the file write asks it about, which makes the save
  // fail.
  store().getFile().setFaultHook([](engine::AtomicFile::Step) { return false; });
  EXPECT_FALSE(model_->saveDatas());
  EXPECT_TRUE(log.contains("KeyValueStore: could not save"));
}

TEST_F(PlayerSaveTest, AFailedSaveIsReportedAndTheNextSaveStoresEverything) {
  load();
  std::vector<bool> saves;
  model_->setSaveObserver([&saves](bool saved) { saves.push_back(saved); });
  const std::string before = storedText();
  model_->getUser()->setSoulTotal(300);
  store().getFile().setFaultHook([](engine::AtomicFile::Step) { return false; });
  EXPECT_FALSE(model_->saveDatas());
  // Changed after the failed save, so the next one has to carry both this and the 300 souls that
  // never reached the disk.
  model_->getUser()->setHighScore(42);
  store().getFile().setFaultHook(nullptr);
  EXPECT_TRUE(model_->saveDatas());
  // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(saves, (std::vector<bool>{false, true}));
  relaunch();
  EXPECT_EQ(model_->getUser()->getSoulTotal(), 300);
  EXPECT_EQ(model_->getUser()->getHighScore(), 42);
  EXPECT_NE(storedText(), before);
}
