/*
 * Checks how the run model's skeleton cache is filled and how it is queried. The fixture tests
 * prepare a short list of obstacle templates, load the cache from it and then look skeletons up in
 * two ways: by atlas name for the fixed ones and by object for the obstacles. Setting up the
 * fixture loads nothing, so a test decides itself when load() runs and can look at the state
 * before it. The last test leaves the fixtures for the generated resources and repeats the load
 * under both folder prefixes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefList.h"
#include "engine/spine/Atlas.h"
#include "model/MainModel.h"
#include "model/SkeletonDataModel.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "world/GameObject.h"

namespace {

using engine::spine::SkeletonData;

constexpr const char* kObstacle01 = "e5a6b7e5-06b2-4d61-b939-725a5bca3716";
constexpr const char* kObstacle13 = "96aab205-35fd-4672-9cd8-9d1fa3edef0c";

// These are look-up keys, written without the folder prefix. The prefix takes part only in opening
// the files, so "hd/datas_ani/data_402.atlas" is a path on disk but not a key.
const char* const kFixedAtlases[] = {
    "datas_ani/data_590.atlas", "datas_ani/data_136.atlas", "datas_ani/data_137.atlas",
    "datas_ani/data_138.atlas", "datas_ani/data_139.atlas", "datas_ani/data_140.atlas",
    "datas_ani/data_141.atlas", "datas_ani/data_142.atlas", "datas_ani/data_143.atlas",
    "datas_ani/data_144.atlas", "datas_ani/data_145.atlas", "datas_ani/data_146.atlas",
    "datas_ani/data_147.atlas", "datas_ani/data_148.atlas", "datas_ani/data_149.atlas",
    "datas_ani/data_150.atlas", "datas_ani/data_400.atlas", "datas_ani/data_405.atlas",
    "datas_ani/data_401.atlas", "datas_ani/data_407.atlas", "datas_ani/data_402.atlas",
    "datas_ani/data_406.atlas",
};

// With an empty `files` both file names stay unset, which gives an object that has an id and
// nothing to load.
GameObject* templateOf(const std::string& id, const std::string& files) {
  GameObject* object = GameObject::create();
  object->setId(id);
  if (!files.empty()) {
    object->setJsonFileName("datas_ani/" + files + ".json");
    object->setAtlasFileName("datas_ani/" + files + ".atlas");
  }
  return object;
}

// The cache of the run model over the fixtures under tests/fixtures/spine,
// with the "hd/" folder prefix.
class SkeletonDataModelTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    director()->getFileUtils().setResourceRoot(std::string(KOVA_FIXTURES_DIR) + "/spine");
    model_ = MainModel::getInstance();
    ASSERT_NE(model_, nullptr);
    model_->setFolderPrefix("hd/");
    cache()->setFiles(&director()->getFileUtils());
    templates_ = engine::RefList<GameObject>::create();
    // The tests pick these by index, so the order matters: 0 is a plain obstacle, 1 has files but
    // an unlisted id, and 2 and 3 share one id with different files.
    templates_->pushBack(templateOf(kObstacle01, "obstacle_a"));
    templates_->pushBack(templateOf("not-an-obstacle", "obstacle_b"));
    templates_->pushBack(templateOf(kObstacle13, "obstacle_a"));
    templates_->pushBack(templateOf(kObstacle13, "obstacle_b"));
  }
  void TearDown() override {
    // The list is dropped first, so this fixture holds no game objects while the base class tears
    // down.
    templates_.reset();
    EngineTest::TearDown();
  }
  SkeletonDataModel* cache() const { return model_->getSkeletonDataModel(); }
  void load() { cache()->loadDatas(templates_.get()); }

  MainModel* model_ = nullptr;
  engine::RefPtr<engine::RefList<GameObject>> templates_;
};

TEST_F(SkeletonDataModelTest, EveryLookUpIsNullBeforeLoading) {
  for (const char* atlas : kFixedAtlases) {
    EXPECT_EQ(model_->getSKData(atlas), nullptr) << atlas;
  }
  // These templates already name their files, so a null here shows that a look-up does not load on
  // demand.
  for (const auto& object : *templates_) {
    EXPECT_EQ(model_->getSKData(object.get()), nullptr);
  }
  EXPECT_EQ(cache()->getSKDataTsunami(), nullptr);
  EXPECT_EQ(cache()->getSKDataImpediment26(), nullptr);
}

TEST_F(SkeletonDataModelTest, FixedAtlasNamesFindTheirEffects) {
  load();
  SkeletonData* destroyed = model_->getSKData("datas_ani/data_402.atlas");
  ASSERT_NE(destroyed, nullptr);
  EXPECT_EQ(destroyed, cache()->getSKDataEffectItemDestroyed());
  EXPECT_NE(destroyed->findAnimation("destroyed"), nullptr);
  SkeletonData* resume = model_->getSKData("datas_ani/data_406.atlas");
  ASSERT_NE(resume, nullptr);
  EXPECT_EQ(resume, cache()->getSKDataEffectResume());
  EXPECT_NE(resume->findAnimation("resume"), nullptr);
  // The key has to match in full: an empty name, an unknown number, a prefixed path, the JSON name
  // and a name without its extension all find nothing.
  for (const char* name : {"", "datas_ani/data_999.atlas", "hd/datas_ani/data_402.atlas",
                           "datas_ani/data_402.json", "datas_ani/data_402"}) {
    EXPECT_EQ(model_->getSKData(name), nullptr) << name;
  }
}

TEST_F(SkeletonDataModelTest, MissingOrMalformedFilesLeaveNullHandles) {
  // The capture has to exist before load(), because the messages checked below are written during
  // it.
  LogCapture log;
  load();
  EXPECT_EQ(cache()->getSKDataBeast01(), nullptr);
  EXPECT_TRUE(log.contains("Atlas: missing file \"hd/datas_ani/data_136.atlas\""));
  EXPECT_EQ(cache()->getSKDataTsunami(), nullptr);
  EXPECT_TRUE(log.contains("SkeletonJson: \"hd/datas_ani/data_590.json\" is not a JSON object"));
  EXPECT_EQ(model_->getSKData("datas_ani/data_590.atlas"), nullptr);
}

TEST_F(SkeletonDataModelTest, FilesParsedAheadLoadAsTheyWouldUnderTheFolderInForceAtLoading) {
  // Ahead under the folder of the load, and under one the window then did
  // not pick: the load is the same, complaints included.
  for (const char* ahead : {"hd/", "sd/"}) {
    // The prefix goes back to "hd/" before the load, so in the second round the files read ahead
    // belong to another folder than the one loaded. Both rounds use the same cache, so the second
    // load also runs over handles the first one filled.
    model_->setFolderPrefix(ahead);
    cache()->readFixedAhead();
    model_->setFolderPrefix("hd/");
    LogCapture log;
    load();
    SkeletonData* destroyed = cache()->getSKDataEffectItemDestroyed();
    ASSERT_NE(destroyed, nullptr) << ahead;
    EXPECT_NE(destroyed->findAnimation("destroyed"), nullptr) << ahead;
    EXPECT_NE(cache()->getSKDataImpediment01(), nullptr) << ahead;
    EXPECT_EQ(cache()->getSKDataTsunami(), nullptr) << ahead;
    // The path names "hd/" even after reading ahead under "sd/", so the complaint belongs to the
    // folder in force at loading.
    EXPECT_TRUE(log.contains("SkeletonJson: \"hd/datas_ani/data_590.json\" is not a JSON object"))
        << ahead;
  }
}

TEST_F(SkeletonDataModelTest, ObstaclesAreFoundOnlyByTheirObject) {
  load();
  SkeletonData* first = model_->getSKData(templates_->at(0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, cache()->getSKDataImpediment01());
  EXPECT_NE(first->findAnimation("first"), nullptr);
  // Loaded, yet not reachable by its atlas name.
  EXPECT_EQ(model_->getSKData("datas_ani/obstacle_a.atlas"), nullptr);
  // An id outside the ten gets nothing, even with skeleton files.
  EXPECT_EQ(model_->getSKData(templates_->at(1)), nullptr);
  // The cast selects the overload that takes an object.
  EXPECT_EQ(model_->getSKData(static_cast<GameObject*>(nullptr)), nullptr);
  // A clone carries the id, so a placed obstacle finds its template's data.
  GameObject* clone = templateOf(kObstacle01, "");
  // This clone was built without file names, so only its id can lead to the data.
  EXPECT_EQ(model_->getSKData(clone), first);
  EXPECT_EQ(cache()->getSKDataImpediment03(), nullptr);
}

TEST_F(SkeletonDataModelTest, LaterTemplateOfAnIdReplacesTheEarlier) {
  load();
  SkeletonData* data = cache()->getSKDataImpediment13();
  ASSERT_NE(data, nullptr);
  EXPECT_NE(data->findAnimation("second"), nullptr);
  EXPECT_EQ(data->findAnimation("first"), nullptr);
  // Index 2 names the files of obstacle_a, yet it gets the data of obstacle_b, because the search
  // goes by id and not by the object's own files.
  EXPECT_EQ(model_->getSKData(templates_->at(2)), data);
}

TEST_F(SkeletonDataModelTest, HandlesOutliveTheFrameTheyWereLoadedIn) {
  load();
  // Draining releases what was only waiting in the pool, so from here on the data lives only if
  // the cache holds its own reference.
  engine::AutoreleasePool::getInstance().drain();
  SkeletonData* data = model_->getSKData("datas_ani/data_406.atlas");
  ASSERT_NE(data, nullptr);
  EXPECT_NE(data->findAnimation("resume"), nullptr);
  EXPECT_NE(data->getAtlas()->findRegion("box"), nullptr);
}

// The skeletons the build generates, read under both folder prefixes: every
// handle loads, nothing is skipped, and every atlas page has its picture.
class ShippedSkeletonsTest : public EngineTest {
 protected:
};

TEST_F(ShippedSkeletonsTest, EveryHandleLoadsWithoutComplaint) {
  director()->getFileUtils().setResourceRoot(KOVA_RESOURCES_DIR);
  MainModel* model = MainModel::getInstance();
  model->setStorage(director()->getFileUtils(), director()->getKeyValueStore());
  model->getDataModel()->loadGameObjects();
  for (const char* prefix : {"hd/", "sd/"}) {
    director()->getFileUtils().setFolderPrefix(prefix);
    model->setFolderPrefix(prefix);
    // A fresh cache for each prefix keeps handles loaded under "hd/" from standing in for ones
    // that fail under "sd/".
    engine::RefPtr<SkeletonDataModel> cache = SkeletonDataModel::create();
    cache->setFolderPrefix(prefix);
    cache->setFiles(&director()->getFileUtils());
    LogCapture log;
    cache->loadDatas(model->getGameObjectList());
    // The streamed front() is evaluated only when the expectation fails, which means there is at
    // least one line to show.
    EXPECT_TRUE(log.lines().empty()) << prefix << " " << log.lines().front();
    // Nulls are collected too and reported by index below. The fixed atlases take 0 to 21, so
    // handle 22 is the first obstacle.
    std::vector<SkeletonData*> handles;
    for (const char* atlas : kFixedAtlases) {
      handles.push_back(cache->findSKDataByAtlas(atlas));
    }
    // Only the animated obstacles' templates name skeleton files.
    size_t obstacles = 0;
    for (const engine::RefPtr<GameObject>& object : *model->getGameObjectList()) {
      if (!object->getJsonFileName().empty()) {
        handles.push_back(cache->findSKDataById(object->getId()));
        ++obstacles;
      }
    }
    EXPECT_EQ(obstacles, SkeletonDataModel::kImpedimentCount);
    for (size_t i = 0; i < handles.size(); ++i) {
      // This has to stop the test, since the handle is dereferenced right after.
      ASSERT_NE(handles[i], nullptr) << prefix << " handle " << i;
      EXPECT_FALSE(handles[i]->getAnimations().empty()) << prefix << " handle " << i;
      const engine::spine::Atlas* atlas = handles[i]->getAtlas();
      for (size_t page = 0; page < atlas->getPages().size(); ++page) {
        EXPECT_NE(atlas->loadPageTexture(director()->getTextureCache(), static_cast<int>(page)),
                  nullptr)
            << atlas->getPages()[page].path;
      }
    }
    director()->getTextureCache().removeAllTextures();
  }
}

}  // namespace
