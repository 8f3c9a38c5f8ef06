/*
 * Loads and unloads the sprite sheets of each map type as the run moves through the maps. mapEvent
 * chooses between preload and unload by the event's code, and the per-type methods log and hand
 * their type to preloadMap or unloadMap. Both look up the same manifest list for a type, so an
 * unload names exactly the sheets its preload asked for.
 */
#include "engine/base/Log.h"
#include "framework/EventCode.h"
#include "model/MainModel.h"
#include "scene/ResourceManifest.h"
#include "scene/run/GameScene.h"

void GameScene::mapEvent(int32_t code, int mapType) {
  // Any code other than MapTypeComing counts as a departure and unloads, so a caller must not pass
  // a third code; processWorldEvent sends just MapTypeComing and MapTypeLeft.
  if (code == EventCode::MapTypeComing) {
    preloadingMapType_ = mapType;
    switch (mapType) {
      case MapType::Jungle:
        preloadJungleMapResources();
        break;
      case MapType::Bridge:
        preloadBridgeMapResources();
        break;
      case MapType::Cave:
        preloadCaveMapResources();
        break;
      default:
        break;
    }
    return;
  }
  switch (mapType) {
    case MapType::Jungle:
      unloadJungleMapResources();
      break;
    case MapType::Bridge:
      unloadBridgeMapResources();
      break;
    case MapType::Cave:
      unloadCaveMapResources();
      break;
    default:
      break;
  }
}

void GameScene::preloadMap(int mapType) {
  // Each load keeps its own count and adds its own list's frames, so two
  // preloads in flight never finish each other; a load the scene's unload
  // or departure cancels never calls back.
  sheets_->load(
      ResourceManifest::mapSheets(mapType),
      [](int loaded, int total) {
        // The cast comes before the division: 3 of 4 gives 75.0, where whole-number division would
        // give 0.
        engine::logDebug("percent: %f", static_cast<double>(loaded) / total * 100.0);
      },
      [] { engine::logDebug("preload done !!!!"); });
}

void GameScene::preloadJungleMapResources() {
  engine::logDebug("preloadJungleMapResources");
  preloadMap(MapType::Jungle);
}

void GameScene::preloadBridgeMapResources() {
  engine::logDebug("preloadBridgeMapResources");
  preloadMap(MapType::Bridge);
}

void GameScene::preloadCaveMapResources() {
  engine::logDebug("preloadCaveMapResources");
  preloadMap(MapType::Cave);
}

void GameScene::unloadMap(int mapType) {
  sheets_->unload(ResourceManifest::mapSheets(mapType));
}

void GameScene::unloadJungleMapResources() {
  engine::logDebug("unloadJungleMapResources");
  unloadMap(MapType::Jungle);
}

void GameScene::unloadBridgeMapResources() {
  engine::logDebug("unloadBridgeMapResources");
  unloadMap(MapType::Bridge);
}

void GameScene::unloadCaveMapResources() {
  engine::logDebug("unloadCaveMapResources");
  unloadMap(MapType::Cave);
}

// Goes through all three map types whichever were preloaded, since preloadingMapType_ holds just
// the latest one announced.
void GameScene::unloadResources() {
  sheets_->unload(ResourceManifest::gameSceneSheets());
  unloadMap(MapType::Bridge);
  unloadMap(MapType::Cave);
  unloadMap(MapType::Jungle);
  sheets_->releaseAll();
}
