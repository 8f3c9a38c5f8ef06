#pragma once

#include <memory>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/SizeF.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/ProgressTimer.h"
#include "framework/View.h"
#include "scene/NodeFactory.h"
#include "scene/SheetKit.h"

class MainModel;

// The screen between two scenes: a logo with a progress bar while the
// target scene's sheets load, then event 400 with the target. The target's
// sheets stay loaded for the target scene, which keeps and releases them
// itself; this scene releases only its own sheets when it leaves the stage.
class LoadingScene : public View {
 public:
  // Null when the scene cannot be built.
  static LoadingScene* create(MainModel* model, int target);
  bool setUp(MainModel* model, int target);

  void onEnter() override;
  void onExit() override;

  // Starts the loads of the sheets of the target's row of the scene table
  // (and for the run, of the current map); a target without a row starts
  // nothing and never finishes.
  void preloadResources();
  // Releases this scene's own sheets.
  void unloadResources();

  int getTarget() const { return target_; }
  int getMapType() const { return mapType_; }
  int getLoadedCount() const { return loadedCount_; }
  int getTotalCount() const { return totalCount_; }
  engine::ProgressTimer* getProgressBar() const { return progressBar_.get(); }

 private:
  engine::Layer* createLoadingLayer();
  // One more texture has reported: `loaded` of the total are in.
  void loadingCallBack(int loaded);
  void preload(const ResourceManifest::SheetList& sheets);

  engine::RefPtr<MainModel> model_;
  int target_ = 0;
  std::unique_ptr<SheetKit> sheets_;
  NodeFactory nodes_;
  engine::RefPtr<engine::Layer> rootLayer_;
  engine::RefPtr<engine::Layer> loadingLayer_;
  engine::RefPtr<engine::ProgressTimer> progressBar_;
  engine::SizeF visibleSize_;
  int loadedCount_ = 0;
  int totalCount_ = 0;
  int mapType_ = -1;
  bool started_ = false;
};
