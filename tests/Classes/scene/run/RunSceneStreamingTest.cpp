#include <gtest/gtest.h>

#include "RunSceneTest.h"
#include "engine/actions/CallFunc.h"
#include "engine/base/ValueBox.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "scene/ResourceManifest.h"
#include "support/LogCapture.h"

namespace {

class RunSceneStreamingTest : public RunSceneTest {
 protected:
  void mapEvent(int code, int mapType) {
    model_->fireEvent(GameEvent::create(code, engine::IntBox::create(mapType)));
  }
  // The background of a map type: a frame of that map's own sheets.
  bool hasBackground(int mapType) {
    return director()->getSpriteFrameCache().getSpriteFrameByName(
               model_->findMap(mapType)->getBgFileName()) != nullptr;
  }
  bool hasTexture(const std::string& sheet) const {
    return director()->getTextureCache().getTextureForKey("hd/" + sheet + ".pvr") != nullptr;
  }
  int otherMap(int skip) const { return skip == MapType::Cave ? MapType::Bridge : MapType::Cave; }
  int count(const LogCapture& log, const std::string& line) const {
    return static_cast<int>(std::count(log.lines().begin(), log.lines().end(), line));
  }
};

// Two maps announced in the same frame each finish with their own list.
TEST_F(RunSceneStreamingTest, PreloadsAddTheirOwnListsFrames) {
  buildScene(false);
  // The two map types the run has not started on.
  const int current = model_->getCurrentMapType();
  const int first = current == MapType::Jungle ? MapType::Bridge : MapType::Jungle;
  const int second = current == MapType::Cave ? MapType::Bridge : MapType::Cave;
  LogCapture log;
  ASSERT_FALSE(hasBackground(first));
  ASSERT_FALSE(hasBackground(second));
  mapEvent(EventCode::MapTypeComing, first);
  mapEvent(EventCode::MapTypeComing, second);
  EXPECT_EQ(scene_->getPreloadingMapType(), second);
  stepFrames(2);
  EXPECT_TRUE(hasBackground(first));
  EXPECT_TRUE(hasBackground(second));
  EXPECT_EQ(count(log, "preload done !!!!"), 2);
  EXPECT_TRUE(log.contains("percent: 100.000000"));

  // A purge of unused textures keeps what the scene loaded.
  stepFrames(120);
  for (const std::string& sheet : ResourceManifest::mapSheets(first)) {
    EXPECT_TRUE(hasTexture(sheet)) << sheet;
  }
  mapEvent(EventCode::MapTypeLeft, first);
  EXPECT_FALSE(hasBackground(first));
  for (const std::string& sheet : ResourceManifest::mapSheets(first)) {
    EXPECT_FALSE(hasTexture(sheet)) << sheet;
  }
}

TEST_F(RunSceneStreamingTest, OtherMapTypesLoadAndReleaseNothing) {
  buildScene(false);
  LogCapture log;
  const size_t textures = director()->getTextureCache().getTextureCount();
  for (int type : {0, 4, -1}) {
    mapEvent(EventCode::MapTypeComing, type);
    mapEvent(EventCode::MapTypeLeft, type);
  }
  stepFrames(2);
  EXPECT_EQ(director()->getTextureCache().getTextureCount(), textures);
  EXPECT_FALSE(log.contains("preload done !!!!"));
}

// Quit while a map loads: the textures arrive after the scene has gone and
// must find nothing to call back.
TEST_F(RunSceneStreamingTest, PreloadCutShortByLeavingTheScene) {
  buildScene(false);
  const int coming = otherMap(model_->getCurrentMapType());
  LogCapture log;
  // The map is announced and the scene left in the same frame, as a quit
  // pressed just after the announcement; the textures come the frame after.
  scene_->runAction(engine::CallFunc::create([this, coming] {
    mapEvent(EventCode::MapTypeComing, coming);
    director()->replaceScene(engine::Scene::create());
  }));
  scene_ = nullptr;
  stepFrames(1);
  EXPECT_TRUE(log.contains("preloadBridgeMapResources") || log.contains("preloadCaveMapResources"));
  stepFrames(3);
  EXPECT_FALSE(log.contains("preload done !!!!"));
  EXPECT_FALSE(hasBackground(coming));
  for (const std::string& sheet : ResourceManifest::gameSceneSheets()) {
    EXPECT_FALSE(hasTexture(sheet)) << sheet;
  }
}

TEST_F(RunSceneStreamingTest, AMapReleasedWhileItLoadsNeverComesBack) {
  buildScene(false);
  const int coming = otherMap(model_->getCurrentMapType());
  LogCapture log;
  mapEvent(EventCode::MapTypeComing, coming);
  mapEvent(EventCode::MapTypeLeft, coming);
  stepFrames(3);
  EXPECT_FALSE(log.contains("preload done !!!!"));
  EXPECT_FALSE(hasBackground(coming));
}

TEST_F(RunSceneStreamingTest, LeavingStopsHearingTheModel) {
  buildScene(false);
  engine::RefPtr<GameScene> kept = scene_;
  ASSERT_TRUE(kept->isHearingModel());
  director()->replaceScene(engine::Scene::create());
  stepFrames(1);
  EXPECT_FALSE(kept->isHearingModel());
  const size_t pending = kept->getGameObjectList()->size();
  model_->fireEvent(GameEvent::create(EventCode::MapObjectsAdded, model_->getMapObjectList()));
  EXPECT_EQ(kept->getGameObjectList()->size(), pending);
}

}  // namespace
