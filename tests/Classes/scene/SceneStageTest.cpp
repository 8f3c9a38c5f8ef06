/*
 * Follows a scene's stage through setUp(), enter() and exit(): when the ad banner is shown or
 * hidden, how long the sheets stay held, and what a refused set-up leaves alone. Calls to the
 * platform are counted on the bridge, which is cleared before a step so that the counts belong to
 * that step. The frame cache tells whether the menu's sheets are still loaded.
 */
#include <gtest/gtest.h>

#include "Classes/scene/MenuSceneTest.h"
#include "engine/actions/Animation.h"
#include "framework/LoadingTarget.h"
#include "platform/AdmobHelper.h"
#include "scene/SceneStage.h"
#include "scene/SceneTable.h"

namespace {

class SceneStageTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    loadSheets(ResourceManifest::mainSceneSheets());
  }
  int calls(const char* method) const { return bridge_->countCalls(method); }
  // Gives null once the sheet with that frame is unloaded, which the tests use as the sign that a
  // release took place.
  engine::SpriteFrame* frame(const char* name) const {
    return director()->getSpriteFrameCache().getSpriteFrameByName(name);
  }
};

// Shown and Hidden act in setUp(), and only when the flag disagrees: the shop calls showAd once if
// the banner is believed hidden and not at all if it is believed showing. WhileOnStage ignores the
// flag, showing at enter() and hiding at exit().
TEST_F(SceneStageTest, EachBannerRuleActsAtItsStep) {
  struct Calls {
    int show;
    int hide;
  };
  // The rows of the menu, the shop, the beasts and the run stand for the
  // four rules.
  const struct {
    int target;
    BannerRule rule;
    bool believedShowing;
    Calls atSetUp, atEnter, atExit;
  } cases[] = {
      {LoadingTarget::Run, BannerRule::Untouched, true, {0, 0}, {0, 0}, {0, 0}},
      {LoadingTarget::Run, BannerRule::Untouched, false, {0, 0}, {0, 0}, {0, 0}},
      {LoadingTarget::Shop, BannerRule::Shown, true, {0, 0}, {0, 0}, {0, 0}},
      {LoadingTarget::Shop, BannerRule::Shown, false, {1, 0}, {0, 0}, {0, 0}},
      {LoadingTarget::Beasts, BannerRule::Hidden, true, {0, 1}, {0, 0}, {0, 0}},
      {LoadingTarget::Beasts, BannerRule::Hidden, false, {0, 0}, {0, 0}, {0, 0}},
      {LoadingTarget::MainMenu, BannerRule::WhileOnStage, true, {0, 0}, {1, 0}, {0, 1}},
      {LoadingTarget::MainMenu, BannerRule::WhileOnStage, false, {0, 0}, {1, 0}, {0, 1}},
  };
  for (const auto& c : cases) {
    // Ties the case to the scene table, so a changed banner rule stops the test here instead of
    // failing as a wrong count.
    ASSERT_EQ(SceneTable::find(c.target)->banner, c.rule) << c.target;
    const int rule = static_cast<int>(c.rule);
    AdmobHelper::isAdShowing = c.believedShowing;
    bridge_->clear();
    SceneStage stage;
    ASSERT_TRUE(stage.setUp(model_, c.target));
    EXPECT_EQ(calls("showAd"), c.atSetUp.show) << rule << c.believedShowing;
    EXPECT_EQ(calls("hideAd"), c.atSetUp.hide) << rule << c.believedShowing;
    bridge_->clear();
    stage.enter();
    EXPECT_EQ(calls("showAd"), c.atEnter.show) << rule << c.believedShowing;
    EXPECT_EQ(calls("hideAd"), c.atEnter.hide) << rule << c.believedShowing;
    bridge_->clear();
    stage.exit();
    EXPECT_EQ(calls("showAd"), c.atExit.show) << rule << c.believedShowing;
    EXPECT_EQ(calls("hideAd"), c.atExit.hide) << rule << c.believedShowing;
    // The exit released the stage's sheets, so the menu's are loaded afresh for the next case.
    loadSheets(ResourceManifest::mainSceneSheets());
  }
}

TEST_F(SceneStageTest, TheStageHoldsItsSheetsUntilItsExitReleasesThemOnce) {
  SceneStage stage;
  ASSERT_TRUE(stage.setUp(model_, LoadingTarget::MainMenu));
  EXPECT_EQ(stage.getModel(), model_);
  EXPECT_FLOAT_EQ(stage.getVisibleSize().height, director()->getVisibleSize().height);
  // The loading scene's kit lets go; the stage's references keep the
  // textures through a purge.
  sheets_.reset();
  director()->getTextureCache().removeUnusedTextures();
  for (const std::string& sheet : ResourceManifest::mainSceneSheets()) {
    EXPECT_TRUE(stage.getSheetKit()->holds(sheet)) << sheet;
    EXPECT_NE(director()->getTextureCache().getTextureForKey("hd/" + sheet + ".pvr"), nullptr)
        << sheet;
  }
  // A cached animation holds on to its frames, so the exit has to empty this cache as well.
  director()->getAnimationCache().addAnimation(
      engine::Animation::create({frame("icon_new_01.png")}, 0.1f), "badge");

  stage.exit();
  EXPECT_EQ(frame("background_menu_scene.png"), nullptr);
  for (const std::string& sheet : ResourceManifest::mainSceneSheets()) {
    EXPECT_FALSE(stage.getSheetKit()->holds(sheet)) << sheet;
    EXPECT_EQ(director()->getTextureCache().getTextureForKey("hd/" + sheet + ".pvr"), nullptr)
        << sheet;
  }
  EXPECT_EQ(director()->getAnimationCache().getAnimationCount(), 0u);

  // Whoever loads the sheets again after the exit keeps them.
  loadSheets(ResourceManifest::mainSceneSheets());
  // Forgets the hideAd of the first exit, so that a count of 0 below speaks for the second one
  // alone.
  bridge_->clear();
  // A second exit does nothing: the freshly loaded frames stay and the banner is not touched.
  stage.exit();
  EXPECT_NE(frame("background_menu_scene.png"), nullptr);
  EXPECT_EQ(calls("hideAd"), 0);
}

TEST_F(SceneStageTest, ANullModelOrATargetWithoutARowIsRefusedAndTheExitDoesNothing) {
  bridge_->clear();
  // With the flag false, a shop set-up that went through would call showAd once, so the count of 0
  // below shows that refusal comes before the banner rule.
  AdmobHelper::isAdShowing = false;
  SceneStage stage;
  EXPECT_FALSE(stage.setUp(nullptr, LoadingTarget::Shop));
  EXPECT_FALSE(stage.setUp(model_, 0));
  EXPECT_FALSE(stage.setUp(model_, SceneTable::rows().back().target + 1));
  stage.exit();
  EXPECT_NE(frame("background_menu_scene.png"), nullptr);
  EXPECT_EQ(calls("showAd") + calls("hideAd"), 0);
}

}  // namespace
