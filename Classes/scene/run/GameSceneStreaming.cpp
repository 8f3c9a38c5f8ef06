/*
 * Loads and unloads the sprite sheets of a map type as map events arrive. mapEvent chooses a
 * method by type, which logs and passes its own type to preloadMap or unloadMap; both take their
 * sheet list from ResourceManifest::mapSheets, so a load and its later unload name the same
 * sheets. Loads report back through callbacks that just log. unloadResources drops the scene's
 * sheets along with those of the three map types.
 */
#include "engine/base/Log.h"
#include "framework/EventCode.h"
#include "model/MainModel.h"
#include "scene/ResourceManifest.h"
#include "scene/run/GameScene.h"

// Every code but MapTypeComing takes the unload path, so pass nothing here except the two map type
// events. An unknown type loads and unloads nothing, though a coming one is still stored in
// preloadingMapType_.
void GameScene::mapEvent(int32_t code, int mapType) {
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
        // The cast comes before the division because integers would give 0 until the end: 3 of 4
        // reads 75.0.
        engine::logDebug("percent: %f", static_cast<double>(loaded) / total * 100.0);
      },
      [] { engine::log("preload done !!!!"); });
}

void GameScene::preloadJungleMapResources() {
  engine::log("preloadJungleMapResources");
  preloadMap(MapType::Jungle);
}

void GameScene::preloadBridgeMapResources() {
  engine::log("preloadBridgeMapResources");
  preloadMap(MapType::Bridge);
}

void GameScene::preloadCaveMapResources() {
  engine::log("preloadCaveMapResources");
  preloadMap(MapType::Cave);
}

void GameScene::unloadMap(int mapType) {
  sheets_->unload(ResourceManifest::mapSheets(mapType));
}

void GameScene::unloadJungleMapResources() {
  engine::log("unloadJungleMapResources");
  unloadMap(MapType::Jungle);
}

void GameScene::unloadBridgeMapResources() {
  engine::log("unloadBridgeMapResources");
  unloadMap(MapType::Bridge);
}

void GameScene::unloadCaveMapResources() {
  engine::log("unloadCaveMapResources");
  unloadMap(MapType::Cave);
}

// Goes through the three map types whatever preloadingMapType_ holds, since that field keeps just
// the latest type announced and an earlier map's sheets may still be loaded.
void GameScene::unloadResources() {
  sheets_->unload(ResourceManifest::gameSceneSheets());
  unloadMap(MapType::Bridge);
  unloadMap(MapType::Cave);
  unloadMap(MapType::Jungle);
  sheets_->releaseAll();
}
