#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Classes/model/RunModelTest.h"
#include "Classes/scene/SceneEvents.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/nodes/MenuItem.h"
#include "framework/View.h"
#include "scene/ResourceManifest.h"
#include "scene/SheetKit.h"

// The run model on the fixture content, with the generated pictures of one
// scene's sheets loaded, as the loading scene leaves them; the scene under
// test runs on the director and everything it fires is heard.
class MenuSceneTest : public RunModelTest {
 protected:
  void SetUp() override {
    RunModelTest::SetUp();
    model_->setFolderPrefix("hd/");
    director()->getFileUtils().setResourceRoot(KOVA_RESOURCES_DIR);
    events_ = SceneEvents::create();
  }
  void TearDown() override {
    sheets_.reset();
    RunModelTest::TearDown();
  }

  void loadSheets(const ResourceManifest::SheetList& sheets) {
    sheets_ = std::make_unique<SheetKit>(model_->getFolderPrefix());
    sheets_->loadNow(sheets);
  }
  template <typename S>
  S* enter(S* scene) {
    EXPECT_NE(scene, nullptr);
    if (scene != nullptr) {
      scene->addEventListener(events_->listener());
      director()->runWithScene(scene);
      // A scene already on stage gives way at the next frame.
      if (director()->getRunningScene() != scene) {
        stepFrames(1);
      }
    }
    return scene;
  }
  // A finger put down and lifted on the item's centre, then one frame.
  void tap(engine::MenuItem* item) {
    const engine::PointF at = item->convertToWorldSpace(
        engine::PointF(item->getContentSize().width * 0.5f, item->getContentSize().height * 0.5f));
    director()->getEventDispatcher().dispatchTouchBegan(0, at);
    director()->getEventDispatcher().dispatchTouchEnded(0, at);
    stepFrames(1);
  }
  // The codes heard since the last clear.
  std::vector<int> heardCodes() const {
    std::vector<int> codes;
    for (const SceneEvents::Heard& heard : events_->heard) {
      codes.push_back(heard.code);
    }
    return codes;
  }
  int heardCount(int code) const {
    const std::vector<int> codes = heardCodes();
    return static_cast<int>(std::count(codes.begin(), codes.end(), code));
  }
  void stepSeconds(double seconds) { stepFrames(static_cast<int>(seconds / kTick + 0.5)); }

  engine::RefPtr<SceneEvents> events_;
  std::unique_ptr<SheetKit> sheets_;
};
