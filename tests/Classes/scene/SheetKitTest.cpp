/*
 * Drives a sheet kit through loading, keeping, unloading and cancelling against the texture and
 * frame caches. An asynchronous load returns an id at once; textures arrive with the next
 * stepFrames(), progress is reported sheet by sheet, and the done callback follows. The fixture
 * gathers these callbacks in progress_ and done_, which add up over the loads of one test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "scene/ResourceManifest.h"
#include "scene/SheetKit.h"
#include "support/EngineTest.h"

namespace {

using SheetList = ResourceManifest::SheetList;

// The generated pictures, loaded the way headless runs load them: each
// asynchronous texture arrives at the start of the frame after its request.
class SheetKitTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    director()->getFileUtils().setResourceRoot(KOVA_RESOURCES_DIR);
    textures().setDeterministicDelivery(true);
  }
  engine::TextureCache& textures() { return director()->getTextureCache(); }
  engine::SpriteFrameCache& frames() { return director()->getSpriteFrameCache(); }

  // Starts a load that records its progress and completion.
  int load(SheetKit& kit, const SheetList& sheets) {
    // The callbacks write to the fixture, so a kit must not outlive it; the tests keep theirs as
    // locals. The returned id is what isLoading() takes.
    return kit.load(
        sheets, [this](int loaded, int total) { progress_.emplace_back(loaded, total); },
        [this] { ++done_; });
  }

  std::vector<std::pair<int, int>> progress_;
  int done_ = 0;
};

// Names without files behind them, for the path on which no texture can arrive.
const SheetList kMissing = {"datas/data_none_1", "datas/data_none_2", "datas_ani/data_none_3"};

}  // namespace

TEST_F(SheetKitTest, TexturesArriveAtTheNextFrameThenFramesAreAddedAndDoneRuns) {
  SheetKit kit("hd/");
  const int id = load(kit, ResourceManifest::mainSceneSheets());
  EXPECT_TRUE(kit.isLoading(id));
  // Nothing may be reported before load() returns when the files exist, as the caller does not
  // have the id yet.
  EXPECT_TRUE(progress_.empty());
  EXPECT_EQ(frames().getSpriteFrameByName("background_menu_scene.png"), nullptr);

  stepFrames(1);
  std::vector<std::pair<int, int>> expected;
  // One step delivers the whole list, yet progress comes once per sheet: (1, 8), (2, 8) and so on
  // to (8, 8).
  for (int i = 1; i <= 8; ++i) {
    expected.emplace_back(i, 8);
  }
  EXPECT_EQ(progress_, expected);
  EXPECT_EQ(done_, 1);
  EXPECT_FALSE(kit.isLoading(id));
  EXPECT_NE(frames().getSpriteFrameByName("background_menu_scene.png"), nullptr);
  EXPECT_TRUE(frames().isSpriteFramesWithFileLoaded("hd/datas/data_103.plist"));
  // The animation sheet has its texture but no frame list is ever read.
  EXPECT_NE(textures().getTextureForKey("hd/datas_ani/data_404.pvr"), nullptr);
  EXPECT_FALSE(frames().isSpriteFramesWithFileLoaded("hd/datas_ani/data_404.plist"));
  EXPECT_TRUE(kit.holds("datas_ani/data_404"));
}

TEST_F(SheetKitTest, MissingFilesReportAtOnceAndAnEmptyListIsDoneAtOnce) {
  SheetKit kit("hd/");
  load(kit, kMissing);
  // A missing sheet counts as loaded in the progress, so a loading bar still reaches its end and
  // done still runs, here without a frame being stepped.
  EXPECT_EQ(progress_, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
  EXPECT_EQ(done_, 1);
  load(kit, SheetList());
  EXPECT_EQ(done_, 2);
  EXPECT_EQ(kit.getLoadCount(), 0u);
  // Further frames must not run done again for loads that ended within the call.
  stepFrames(2);
  EXPECT_EQ(done_, 2);
}

TEST_F(SheetKitTest, HeldTexturesSurviveAPurgeUntilTheListIsUnloaded) {
  SheetKit kit("hd/");
  load(kit, ResourceManifest::mainSceneSheets());
  stepFrames(1);
  // The purge drops textures nobody refers to; the kit's own references are what keeps these.
  textures().removeUnusedTextures();
  for (const std::string& sheet : ResourceManifest::mainSceneSheets()) {
    EXPECT_NE(textures().getTextureForKey(kit.textureFile(sheet)), nullptr) << sheet;
  }
  // Unloading removes both halves of a sheet, the texture and its frames.
  kit.unload(ResourceManifest::mainSceneSheets());
  for (const std::string& sheet : ResourceManifest::mainSceneSheets()) {
    EXPECT_EQ(textures().getTextureForKey(kit.textureFile(sheet)), nullptr) << sheet;
    EXPECT_FALSE(kit.holds(sheet));
  }
  EXPECT_EQ(frames().getSpriteFrameByName("background_menu_scene.png"), nullptr);
}

TEST_F(SheetKitTest, AnUnloadOrTheKitsEndCancelsALoadInFlight) {
  SheetKit kit("hd/");
  const int id = load(kit, ResourceManifest::mainSceneSheets());
  // Called before any frame has passed, so the textures are still on their way when the load is
  // dropped.
  kit.unload(ResourceManifest::mainSceneSheets());
  EXPECT_FALSE(kit.isLoading(id));
  auto doomed = std::make_unique<SheetKit>("hd/");
  load(*doomed, ResourceManifest::loadingSceneSheets());
  doomed.reset();
  // Leaves time for the pending deliveries, which must find neither a callback to run nor the
  // destroyed kit.
  stepFrames(2);
  EXPECT_TRUE(progress_.empty());
  EXPECT_EQ(done_, 0);
  // The textures still arrive in the cache, but no frame is added after
  // the unload.
  EXPECT_EQ(frames().getSpriteFrameByName("background_menu_scene.png"), nullptr);
  EXPECT_EQ(frames().getSpriteFrameByName("loading_logo.png"), nullptr);
}

TEST_F(SheetKitTest, LoadsInFlightKeepTheirOwnCounts) {
  SheetKit kit("hd/");
  const SheetList& loading = ResourceManifest::loadingSceneSheets();
  std::vector<int> loadingSteps;
  int loadingDone = 0;
  kit.load(
      loading, [&](int loaded, int total) { loadingSteps.push_back(loaded * 10 + total); },
      [&] { ++loadingDone; });
  load(kit, ResourceManifest::mainSceneSheets());
  EXPECT_EQ(kit.getLoadCount(), 2u);
  stepFrames(1);
  EXPECT_EQ(loadingSteps, (std::vector<int>{13, 23, 33}));
  EXPECT_EQ(loadingDone, 1);
  EXPECT_EQ(progress_.size(), 8u);
  EXPECT_EQ(done_, 1);
  // Unloading one list leaves the other's frames alone.
  kit.unload(loading);
  EXPECT_EQ(frames().getSpriteFrameByName("loading_logo.png"), nullptr);
  EXPECT_NE(frames().getSpriteFrameByName("background_menu_scene.png"), nullptr);
}

TEST_F(SheetKitTest, AKeptListOutlivesTheKitThatLoadedIt) {
  auto loader = std::make_unique<SheetKit>("hd/");
  load(*loader, ResourceManifest::mainSceneSheets());
  stepFrames(1);
  SheetKit owner("hd/");
  // The new owner takes its references while the loader still has its own. After the loader is
  // gone they alone carry the textures through the purge.
  owner.keep(ResourceManifest::mainSceneSheets());
  loader.reset();
  textures().removeUnusedTextures();
  EXPECT_NE(textures().getTextureForKey("hd/datas_ani/data_404.pvr"), nullptr);
  EXPECT_NE(frames().getSpriteFrameByName("background_menu_scene.png"), nullptr);
  owner.unload(ResourceManifest::mainSceneSheets());
  EXPECT_EQ(textures().getTextureForKey("hd/datas_ani/data_404.pvr"), nullptr);
}

TEST_F(SheetKitTest, LoadNowHasTheFramesBeforeItReturns) {
  SheetKit kit("hd/");
  kit.loadNow(ResourceManifest::loadingSceneSheets());
  // No frame is stepped first: loadNow() does not wait for a delivery, even with the fixture's
  // delayed textures.
  EXPECT_NE(frames().getSpriteFrameByName("loading_bar_02.png"), nullptr);
  EXPECT_TRUE(kit.holds("datas/data_251"));
}
