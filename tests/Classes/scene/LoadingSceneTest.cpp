/*
 * Checks how the loading scene counts its textures, reports that it is done and cleans up after
 * itself. A test puts a scene on stage for some target and reads the events gathered by a listener
 * that was attached beforehand. With the fixture content every texture is missing, so loading ends
 * during stage entry, while the generated pictures make it end a frame later.
 */
#include <gtest/gtest.h>

#include "Classes/model/RunModelTest.h"
#include "Classes/scene/SceneEvents.h"
#include "engine/base/RefPtr.h"
#include "framework/EventCode.h"
#include "framework/LoadingTarget.h"
#include "platform/AdmobHelper.h"
#include "scene/LoadingScene.h"
#include "scene/SceneTable.h"

namespace {

// The run model on the fixture content, where no picture exists: every
// texture of a loading scene reports missing at once.
class LoadingSceneTest : public RunModelTest {
 protected:
  void SetUp() override {
    RunModelTest::SetUp();
    events_ = SceneEvents::create();
  }
  // Builds the loading scene and puts it on stage: at once as the first
  // scene, else in the next frame's scene swap.
  LoadingScene* enter(int target, MainModel* model = nullptr) {
    LoadingScene* scene = LoadingScene::create(model != nullptr ? model : model_, target);
    EXPECT_NE(scene, nullptr);
    // The listener goes on before the scene is run, because the event can fire while the scene
    // enters the stage.
    scene->addEventListener(events_->listener());
    const bool first = director()->getRunningScene() == nullptr;
    director()->runWithScene(scene);
    // A replacing scene enters only with the next frame, so nothing may be heard until that frame
    // has run.
    if (!first) {
      EXPECT_TRUE(events_->heard.empty());
      stepFrames(1);
    }
    return scene;
  }
  // Points the file look-up at the generated pictures.
  void useGeneratedPictures() {
    director()->getFileUtils().setResourceRoot(KOVA_RESOURCES_DIR);
    director()->getTextureCache().setDeterministicDelivery(true);
  }

  engine::RefPtr<SceneEvents> events_;
};

// A model whose run is on a map type that has no sheet list.
class UnknownMapModel : public MainModel {
 public:
  int getCurrentMapType() const override { return 4; }
};

}  // namespace

TEST_F(LoadingSceneTest, WithEveryFileMissingEvent400FiresDuringStageEntry) {
  // The run has to be prepared first, since the number of sheets depends on the model's current
  // map type.
  model_->reset();
  model_->prepare();
  const int mapSheets =
      static_cast<int>(ResourceManifest::mapSheets(model_->getCurrentMapType()).size());
  struct Case {
    int target;
    int total;
  } cases[] = {{LoadingTarget::MainMenu, 8},         {LoadingTarget::Shop, 19},
               {LoadingTarget::Beasts, 45},          {LoadingTarget::Achievements, 16},
               {LoadingTarget::Run, 70 + mapSheets}, {LoadingTarget::GameOver, 21}};
  for (const Case& c : cases) {
    // The listener is shared by all cases, and enter() expects it to be empty before a scene swap.
    events_->heard.clear();
    LoadingScene* scene = enter(c.target);
    EXPECT_EQ(events_->heard, (std::vector<SceneEvents::Heard>{{EventCode::LoadingDone, c.target}}))
        << c.target;
    EXPECT_EQ(scene->getTotalCount(), c.total);
    // Missing textures count as loaded too, otherwise the scene could never reach its total.
    EXPECT_EQ(scene->getLoadedCount(), c.total);
    EXPECT_FLOAT_EQ(scene->getProgressBar()->getPercentage(), 100.0f);
    stepFrames(3);
    EXPECT_EQ(events_->heard.size(), 1u) << "event 400 fired again for " << c.target;
  }
  // Keeps the run case meaningful: with no map sheets its total would be the bare 70.
  EXPECT_GT(mapSheets, 0);
}

TEST_F(LoadingSceneTest, ATargetOutsideTheTableLoadsNothingAndNeverFinishes) {
  // The values lie below the table, one past its last row, and below zero.
  for (int target : {0, SceneTable::rows().back().target + 1, -1}) {
    events_->heard.clear();
    LoadingScene* scene = enter(target);
    stepFrames(3);
    EXPECT_TRUE(events_->heard.empty()) << target;
    EXPECT_EQ(scene->getTotalCount(), 0);
    EXPECT_EQ(director()->getRunningScene(), scene);
  }
}

TEST_F(LoadingSceneTest, ARunOnAMapWithoutSheetsLoadsOnlyTheRunSheets) {
  engine::RefPtr<UnknownMapModel> model(engine::createWithSetUp<UnknownMapModel>());
  ASSERT_TRUE(model);
  // This model did not go through the fixture's setup, so it needs its own prefix.
  model->setFolderPrefix("hd/");
  LoadingScene* scene = enter(LoadingTarget::Run, model.get());
  EXPECT_EQ(scene->getMapType(), 4);
  EXPECT_EQ(scene->getTotalCount(), 70);
  EXPECT_EQ(events_->heard, (std::vector<SceneEvents::Heard>{{EventCode::LoadingDone, 5}}));
}

TEST_F(LoadingSceneTest, TheMainMenusPicturesStayAndTheLoadingPicturesGoWhenTheSceneLeaves) {
  useGeneratedPictures();
  model_->setFolderPrefix("hd/");
  LoadingScene* scene = enter(LoadingTarget::MainMenu);
  engine::SpriteFrameCache& frames = director()->getSpriteFrameCache();
  EXPECT_NE(frames.getSpriteFrameByName("loading_logo.png"), nullptr);
  // The pictures exist this time, so entering the stage does not finish the loading. The next
  // frame does.
  EXPECT_TRUE(events_->heard.empty());
  EXPECT_FLOAT_EQ(scene->getProgressBar()->getPercentage(), 0.0f);
  stepFrames(1);
  EXPECT_EQ(events_->heard, (std::vector<SceneEvents::Heard>{{EventCode::LoadingDone, 1}}));
  EXPECT_FLOAT_EQ(scene->getProgressBar()->getPercentage(), 100.0f);

  // The swap takes a frame, and only after it are the old scene's textures unused and open to
  // removal.
  director()->replaceScene(engine::Scene::create());
  stepFrames(1);
  director()->getTextureCache().removeUnusedTextures();
  EXPECT_EQ(frames.getSpriteFrameByName("loading_logo.png"), nullptr);
  EXPECT_EQ(director()->getTextureCache().getTextureForKey("hd/datas/data_251.pvr"), nullptr);
  EXPECT_NE(frames.getSpriteFrameByName("background_menu_scene.png"), nullptr);
}

TEST_F(LoadingSceneTest, TheBannerIsHiddenOnlyWhenItIsBelievedShown) {
  for (bool showing : {true, false}) {
    bridge_->clear();
    AdmobHelper::isAdShowing = showing;
    // Creating the scene is enough to hide the banner. It is never put on stage here.
    ASSERT_NE(LoadingScene::create(model_, LoadingTarget::MainMenu), nullptr);
    EXPECT_EQ(bridge_->countCalls("hideAd"), showing ? 1 : 0);
    EXPECT_FALSE(AdmobHelper::isAdShowing);
  }
}
