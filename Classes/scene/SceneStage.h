#pragma once

#include <memory>

#include "engine/base/RefPtr.h"
#include "engine/base/SizeF.h"
#include "scene/BannerRule.h"
#include "scene/NodeFactory.h"
#include "scene/ResourceManifest.h"
#include "scene/SheetKit.h"

class MainModel;

// What every menu scene sets up and lets go of in the same way: the model it
// shows, the visible size, the factory of its sprites, buttons and labels,
// the kit that holds its sheets, and the banner. A scene keeps one as a
// member and calls it explicitly, so its own build order stays in sight:
//
//   setUp:   base set-up, then stage_.setUp(...), then the scene's layers;
//   onEnter: base enter, then stage_.enter();
//   onExit:  stage_.exit(), then base exit.
//
// The exit comes before the base's, while the scene is still whole, and
// lets go in one order: the sheets (the loading scene brought them in, the
// stage held them), then the animations and textures nothing uses any more,
// then the banner of a scene that shows it while on stage. The scene's
// nodes keep what they draw until they go themselves.
class SceneStage {
 public:
  SceneStage();
  // Out of line, so that a scene needs no more than a declaration of the
  // model to hold a stage.
  ~SceneStage();
  SceneStage(const SceneStage&) = delete;
  SceneStage& operator=(const SceneStage&) = delete;

  // Keeps the model and takes a reference on the loaded textures of the
  // sheets of the scene's row (`target`) of the scene table, so that no
  // purge of unused textures drops a picture the scene draws; then applies
  // the set-up half of the row's banner rule. False for a null model or a
  // target without a row.
  bool setUp(MainModel* model, int target);
  void enter();
  // Unloads the sheets, empties the animation cache, drops the textures that
  // nothing holds, and hides a banner shown while on stage. Does nothing
  // before setUp or a second time.
  void exit();

  MainModel* getModel() const { return model_.get(); }
  const engine::SizeF& getVisibleSize() const { return visibleSize_; }
  NodeFactory& getNodes() { return nodes_; }
  SheetKit* getSheetKit() const { return sheets_.get(); }

 private:
  engine::RefPtr<MainModel> model_;
  engine::SizeF visibleSize_;
  NodeFactory nodes_;
  std::unique_ptr<SheetKit> sheets_;
  const ResourceManifest::SheetList* sheetList_ = nullptr;
  BannerRule banner_ = BannerRule::Untouched;
};
