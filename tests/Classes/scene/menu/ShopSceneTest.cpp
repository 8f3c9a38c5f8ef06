/*
 * Plays the shop scene by taps and keys against the model, and checks what it shows, which events
 * it fires and what an upgrade costs. The scene only asks for an upgrade: UpgradeRouter hears the
 * request and calls the model, whose answer shows in the stars, the price and the soul counter.
 * Levels and souls are set before open(), then an item is chosen, since the upgrade button is
 * hidden until then. Animated results are read only after enough time has been stepped. A second
 * fixture repeats the popup's placement at several screen widths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/scene/MenuSceneTest.h"
#include "action/AppHelper.h"
#include "engine/base/ValueBox.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "framework/GameEventListener.h"
#include "platform/AdmobHelper.h"
#include "scene/menu/ShopScene.h"

namespace {

// Hands the shop's upgrade requests to the model, as navigation does.
class UpgradeRouter : public engine::RefCounted {
 public:
  static UpgradeRouter* create(MainModel* model) {
    return engine::createWithSetUp<UpgradeRouter>(model);
  }
  // The model is kept as a plain pointer, so it has to outlive the router.
  bool setUp(MainModel* model) {
    model_ = model;
    return true;
  }
  void hear(GameEvent* event) {
    // The code is checked before the data is touched, because the cast to IntBox holds only for
    // this event. The boxed number is the item type to upgrade.
    if (event->getEventCode() == EventCode::UpgradeItemPressed) {
      model_->upgradeItem(static_cast<engine::IntBox*>(event->getEventData())->getValue());
    }
  }

 private:
  MainModel* model_ = nullptr;
};

class ShopSceneTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    // The sheets are loaded here, before a test opens the scene that draws from them.
    loadSheets(ResourceManifest::shopSceneSheets());
  }
  // Can be called again within a test, as the loops do: each call enters a new scene and gives it
  // a new router, so pointers to the earlier scene's buttons must not be used after it.
  ShopScene* open() {
    scene_ = enter(ShopScene::create(model_));
    router_ = UpgradeRouter::create(model_);
    scene_->addEventListener(GameEventListener::create(router_.get(), &UpgradeRouter::hear));
    return scene_;
  }
  ItemShop* item(int type) const { return model_->findItemShop(type); }
  std::string starAnimation(int tag) const {
    // Star animations are read from track 1. The entry is null when nothing plays there, so it is
    // checked before its name is read.
    const engine::spine::TrackEntry* entry = scene_->getStar(tag)->getCurrent(1);
    return entry != nullptr ? entry->getAnimation().getName() : "";
  }
  // The animations of stars 1 to 8.
  std::vector<std::string> stars() const {
    std::vector<std::string> names;
    for (int tag = 1; tag <= ShopScene::kStarCount; ++tag) {
      names.push_back(starAnimation(tag));
    }
    return names;
  }
  // What the stars play for a level that was already reached when the item was chosen: level 3
  // gives "animation-03" for the first three and "animation-01" for the other five. The level must
  // not exceed kStarCount, as it indexes the list directly.
  std::vector<std::string> starsFilledTo(int level) const {
    std::vector<std::string> names(ShopScene::kStarCount, "animation-01");
    for (int i = 0; i < level; ++i) {
      names[i] = "animation-03";
    }
    return names;
  }
  // The height at which an item rests while it is not chosen.
  float rowY() const { return director()->getVisibleSize().height * 0.5f + 15.0f; }
  // Taps of the upgrade button within one frame.
  void tapUpgrade(int taps) {
    engine::MenuItem* button = scene_->getUpgradeButton();
    // Worked out once, before the first tap, so that every tap lands on the same spot even if the
    // button moves or hides in answer to one of them.
    const engine::PointF at = button->convertToWorldSpace(engine::PointF(
        button->getContentSize().width * 0.5f, button->getContentSize().height * 0.5f));
    // No frame is stepped between the taps, so nothing timed can finish before the last of them.
    for (int i = 0; i < taps; ++i) {
      director()->getEventDispatcher().dispatchTouchBegan(0, at);
      director()->getEventDispatcher().dispatchTouchEnded(0, at);
    }
    stepFrames(1);
  }

  ShopScene* scene_ = nullptr;
  // The listener is given a bare pointer to the router, so the fixture holds this reference to
  // keep it alive while the scene can still call it.
  engine::RefPtr<UpgradeRouter> router_;
};

}  // namespace

TEST_F(ShopSceneTest, TheItemsStandInARowAndNothingIsChosen) {
  open();
  const float centre = director()->getVisibleSize().width * 0.5f;
  // The order on screen, with the third item at the centre: slot 0 stands at 155 * (0 - 2) = 310
  // left of it and slot 4 at 310 right of it.
  const int leftToRight[] = {ItemType::Tsunami, ItemType::Double, ItemType::Magnet,
                             ItemType::Protect, ItemType::Invisible};
  for (int slot = 0; slot < 5; ++slot) {
    engine::MenuItemImage* button = scene_->getItemButton(leftToRight[slot]);
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(button->getPositionX(), centre + 155.0f * static_cast<float>(slot - 2));
    EXPECT_FLOAT_EQ(button->getPositionY(), rowY());
    EXPECT_GT(button->getContentSize().width, 0.0f) << "missing picture of " << leftToRight[slot];
  }
  EXPECT_FALSE(scene_->getUpgradeButton()->isVisible());
  EXPECT_FALSE(scene_->getLightEffect()->isVisible());
  // The popup's layer waits 180 above the top edge until an item is chosen.
  EXPECT_FLOAT_EQ(scene_->getUpgradeLayer()->getPositionY(),
                  director()->getVisibleSize().height + 180.0f);
}

TEST_F(ShopSceneTest, ChoosingAnItemLiftsItAndShowsItsCostTextsAndStars) {
  // Set before the scene opens; the price of 3.000 and the three filled stars below both follow
  // from this level.
  item(ItemType::Magnet)->setCurrentLevel(3);
  open();
  engine::MenuItemImage* magnet = scene_->getItemButton(ItemType::Magnet);
  tap(magnet);
  EXPECT_EQ(heardCodes(), (std::vector<int>{EventCode::ChooseItemCue}));
  EXPECT_EQ(scene_->getSelectedMenuItem(), magnet);
  EXPECT_TRUE(magnet->isSelected());
  // A chosen item stands 120 above the middle instead of 15, a lift of 105.
  EXPECT_FLOAT_EQ(magnet->getPositionY(), director()->getVisibleSize().height * 0.5f + 120.0f);
  EXPECT_TRUE(scene_->getUpgradeButton()->isVisible());
  EXPECT_FLOAT_EQ(scene_->getUpgradeButton()->getPositionX(), magnet->getPositionX());
  EXPECT_FLOAT_EQ(scene_->getLightEffect()->getPositionX(), magnet->getPositionX());
  EXPECT_TRUE(scene_->getSelectionAnimation()->isVisible());
  EXPECT_EQ(scene_->getCostLabel()->getString(), "3.000");
  EXPECT_EQ(scene_->getInfoLabel()->getString(), item(ItemType::Magnet)->getDescription());
  EXPECT_EQ(scene_->getItemInfoLabel()->getString(), item(ItemType::Magnet)->getInfo());
  EXPECT_EQ(stars(), starsFilledTo(3));
  // The popup needs this time to slide from 180 above the top edge to 180 below it.
  stepSeconds(0.25);
  EXPECT_FLOAT_EQ(scene_->getUpgradeLayer()->getPositionY(),
                  director()->getVisibleSize().height - 180.0f);
}

TEST_F(ShopSceneTest, TappingTheChosenItemAgainChoosesNothing) {
  open();
  engine::MenuItemImage* protect = scene_->getItemButton(ItemType::Protect);
  tap(protect);
  // Lets the popup come all the way down first, so that the second tap has to send it back up.
  stepSeconds(0.25);
  tap(protect);
  EXPECT_EQ(scene_->getSelectedMenuItem(), nullptr);
  EXPECT_FALSE(protect->isSelected());
  EXPECT_FLOAT_EQ(protect->getPositionY(), rowY());
  EXPECT_FALSE(scene_->getUpgradeButton()->isVisible());
  EXPECT_FALSE(scene_->getSelectionAnimation()->isVisible());
  EXPECT_EQ(scene_->getInfoLabel()->getString(), "");
  stepSeconds(0.25);
  EXPECT_FLOAT_EQ(scene_->getUpgradeLayer()->getPositionY(),
                  director()->getVisibleSize().height + 180.0f);
  // Letting go of an item sounds the same cue as choosing it, hence two.
  EXPECT_EQ(heardCount(EventCode::ChooseItemCue), 2);
}

TEST_F(ShopSceneTest, TappingAnotherItemSwitchesToIt) {
  open();
  engine::MenuItemImage* protect = scene_->getItemButton(ItemType::Protect);
  engine::MenuItemImage* tsunami = scene_->getItemButton(ItemType::Tsunami);
  tap(protect);
  // The second tap comes while the first item is still chosen: it must drop the one and take the
  // other in a single press.
  tap(tsunami);
  EXPECT_EQ(scene_->getSelectedMenuItem(), tsunami);
  EXPECT_FALSE(protect->isSelected());
  EXPECT_FLOAT_EQ(protect->getPositionY(), rowY());
  EXPECT_TRUE(tsunami->isSelected());
  EXPECT_EQ(scene_->getCostLabel()->getString(), "1.000");
  EXPECT_FLOAT_EQ(scene_->getUpgradeButton()->getPositionX(), tsunami->getPositionX());
}

TEST_F(ShopSceneTest, AnItemAtTheTopLevelShowsEightStarsAndNoUpgrade) {
  // Level 8 is the top, so there is nothing left to buy, yet the item's text is still shown.
  item(ItemType::Double)->setCurrentLevel(8);
  open();
  tap(scene_->getItemButton(ItemType::Double));
  EXPECT_FALSE(scene_->getUpgradeButton()->isVisible());
  EXPECT_EQ(stars(), starsFilledTo(8));
  EXPECT_EQ(scene_->getItemInfoLabel()->getString(), item(ItemType::Double)->getInfo());
}

TEST_F(ShopSceneTest, AnUpgradePaysCountsDownAndFillsTheNextStar) {
  // The first upgrade costs 500, so 1000 souls leave 500, and the price shown moves on to 1.000.
  user()->setSoulTotal(1000);
  open();
  tap(scene_->getItemButton(ItemType::Protect));
  // Drops the cue from choosing the item, so the list below holds only what the upgrade press
  // causes.
  events_->heard.clear();
  tapUpgrade(1);
  EXPECT_EQ(events_->heard,
            (std::vector<SceneEvents::Heard>{{EventCode::ClickCue, -1},
                                             {EventCode::UpgradeItemPressed, ItemType::Protect},
                                             {EventCode::CountingCue, -1},
                                             {EventCode::SoulChangeCue, -1},
                                             {EventCode::UpgradeCue, -1}}));
  EXPECT_EQ(item(ItemType::Protect)->getCurrentLevel(), 2);
  EXPECT_EQ(user()->getSoulTotal(), 500);
  EXPECT_EQ(scene_->getCostLabel()->getString(), "1.000");
  // A star just bought plays "animation-02", unlike the "animation-03" of those already filled
  // when the item was chosen.
  EXPECT_EQ(starAnimation(2), "animation-02");
  EXPECT_EQ(scene_->getSoulCounter()->getSoulChangeLabel()->getString(), "-500");
  // The model's total drops at once, but the label counts down to it, so it is read only when the
  // count has ended.
  stepSeconds(1.1);
  EXPECT_EQ(scene_->getSoulCounter()->getSoulLabel()->getString(), "500");
  EXPECT_EQ(scene_->getSelectedMenuItem(), scene_->getItemButton(ItemType::Protect));
}

TEST_F(ShopSceneTest, ARefusedUpgradeChangesAndSavesNothing) {
  // One soul short of the price of 500.
  user()->setSoulTotal(499);
  // Saved once beforehand, so the stored text matches the 499 souls and any write that changed it
  // would show up in the comparison.
  model_->saveDatas();
  const std::string saved = storedUser();
  open();
  tap(scene_->getItemButton(ItemType::Protect));
  events_->heard.clear();
  tapUpgrade(1);
  EXPECT_EQ(heardCodes(), (std::vector<int>{EventCode::ClickCue, EventCode::UpgradeItemPressed,
                                            EventCode::NotEnoughSoulsCue}));
  EXPECT_EQ(item(ItemType::Protect)->getCurrentLevel(), 1);
  EXPECT_EQ(user()->getSoulTotal(), 499);
  EXPECT_EQ(storedUser(), saved);
  EXPECT_EQ(stars(), starsFilledTo(1));
  // Written under the price too, for a player who does not hear it.
  const RefusalNote* note = scene_->getSoulCounter()->getRefusalNote();
  EXPECT_TRUE(note->isVisible());
  // The two nodes may have different parents, so their origins are compared in world space, where
  // a smaller y is lower on the screen.
  EXPECT_LT(note->convertToWorldSpace(engine::PointF()).y,
            scene_->getUpgradeButton()->convertToWorldSpace(engine::PointF()).y);
  // Looks at the soul label partway through its answer to the refusal, while it is still enlarged.
  stepSeconds(0.2);
  EXPECT_GT(scene_->getSoulCounter()->getSoulLabel()->getScale(), 1.1f);
}

// Taps faster than the upgrade plays are one press: a level is paid once
// and the top level is never passed.
TEST_F(ShopSceneTest, FastTapsUpgradeOnce) {
  // With 1500 souls the first upgrade leaves 1000, which would pay for the next level too, so only
  // the hold on fast taps keeps the level at 2. From level 7 the price is 20000: 100000 souls
  // leave 80000, and 14999 are refused. Two refused taps likewise count as one refusal.
  const struct {
    int level;
    int souls;
    int taps;
    int levelAfter;
    int soulsAfter;
    int refusals;
  } cases[] = {
      {1, 1500, 2, 2, 1000, 0},    {1, 1200, 3, 2, 700, 0},    {1, 400, 2, 1, 400, 1},
      {7, 100000, 2, 8, 80000, 0}, {7, 14999, 2, 7, 14999, 1},
  };
  for (const auto& c : cases) {
    item(ItemType::Magnet)->setCurrentLevel(c.level);
    user()->setSoulTotal(c.souls);
    open();
    tap(scene_->getItemButton(ItemType::Magnet));
    events_->heard.clear();
    tapUpgrade(c.taps);
    EXPECT_EQ(item(ItemType::Magnet)->getCurrentLevel(), c.levelAfter) << c.level << "/" << c.souls;
    EXPECT_EQ(user()->getSoulTotal(), c.soulsAfter) << c.level << "/" << c.souls;
    EXPECT_EQ(heardCount(EventCode::NotEnoughSoulsCue), c.refusals) << c.level << "/" << c.souls;
    // One cue for a paid upgrade and none for a refused one, as the level rises by one at most.
    EXPECT_EQ(heardCount(EventCode::UpgradeCue), c.levelAfter - c.level);
    stepSeconds(1.1);
    EXPECT_EQ(scene_->getSoulCounter()->getSoulLabel()->getString(),
              AppHelper::ConvertNumberToString(c.soulsAfter));
    std::vector<std::string> expected = starsFilledTo(c.level);
    // Stars gained in this press are still on the filling animation. Level n is star n, at index n
    // - 1: going from 1 to 2 changes only expected[1].
    for (int level = c.level + 1; level <= c.levelAfter; ++level) {
      expected[level - 1] = "animation-02";
    }
    EXPECT_EQ(stars(), expected) << c.level << "/" << c.souls;
  }
}

// A double click, its clicks 80 ms apart, buys one level; a press once the
// upgrade has played buys the next.
TEST_F(ShopSceneTest, ADoubleClickUpgradesOnceAndTheNextPressAgain) {
  item(ItemType::Magnet)->setCurrentLevel(1);
  user()->setSoulTotal(3000);
  open();
  tap(scene_->getItemButton(ItemType::Magnet));
  tapUpgrade(1);
  // tapUpgrade() has already stepped a frame after the first click, and this wait adds the rest of
  // the gap.
  stepSeconds(0.07);
  tapUpgrade(1);
  EXPECT_EQ(item(ItemType::Magnet)->getCurrentLevel(), 2);
  // Only the first click was paid: 3000 - 500 = 2500.
  EXPECT_EQ(user()->getSoulTotal(), 2500);
  // Once the hold is over the button answers again, and the second level costs 1000, which leaves
  // 1500.
  stepSeconds(ShopScene::kUpgradeHoldSeconds);
  tapUpgrade(1);
  EXPECT_EQ(item(ItemType::Magnet)->getCurrentLevel(), 3);
  EXPECT_EQ(user()->getSoulTotal(), 1500);
}

TEST_F(ShopSceneTest, BackAsksToLeave) {
  open();
  tap(scene_->getBackButton());
  EXPECT_EQ(heardCodes(), (std::vector<int>{EventCode::ClickCue, EventCode::ShopBackPressed}));
}

TEST_F(ShopSceneTest, EscapeFirstClosesTheChosenItemThenGoesBack) {
  open();
  tap(scene_->getItemButton(ItemType::Magnet));
  ASSERT_NE(scene_->getSelectedMenuItem(), nullptr);
  events_->heard.clear();
  // The first press goes to the chosen item and must not leave the shop as well. The second one is
  // sent as Back, so both keys are covered.
  director()->getEventDispatcher().dispatchKeyPressed(engine::KeyCode::Escape);
  EXPECT_EQ(scene_->getSelectedMenuItem(), nullptr);
  EXPECT_FALSE(scene_->getUpgradeButton()->isVisible());
  EXPECT_EQ(heardCount(EventCode::ShopBackPressed), 0);
  director()->getEventDispatcher().dispatchKeyPressed(engine::KeyCode::Back);
  EXPECT_EQ(heardCount(EventCode::ShopBackPressed), 1);
}

TEST_F(ShopSceneTest, TheBannerIsShownOnlyWhenItIsNotOnScreen) {
  for (bool showing : {false, true}) {
    // Set before open(), because the scene decides on the banner as it opens. The bridge's calls
    // are cleared too, so that each round counts only its own.
    AdmobHelper::isAdShowing = showing;
    bridge_->clear();
    open();
    EXPECT_EQ(bridge_->countCalls("showAd"), showing ? 0 : 1) << showing;
  }
}

TEST_F(ShopSceneTest, AfterLeavingTheStageTheSceneNoLongerHearsTheModel) {
  user()->setSoulTotal(5000);
  open();
  // Holds the scene past its replacement, so that its label can still be read after the stage has
  // let go of it.
  engine::RefPtr<ShopScene> left = scene_;
  director()->replaceScene(engine::Scene::create());
  // The replacement takes effect with this frame; the events of leaving are then cleared, so that
  // only the model's upgrade could fill the list.
  stepFrames(1);
  events_->heard.clear();
  model_->upgradeItem(ItemType::Protect);
  EXPECT_TRUE(events_->heard.empty());
  // The model upgrades an item here, but the scene has left, so its label keeps the total it had
  // on stage.
  EXPECT_EQ(left->getSoulCounter()->getSoulLabel()->getString(), "5.000");
  // Leaving also takes the shop's pictures out of the shared frame cache.
  EXPECT_EQ(director()->getSpriteFrameCache().getSpriteFrameByName("light_effect_01.png"), nullptr);
}

// The soul counter is drawn over the upgrade popup: the popup comes down centred where the
// screen leaves room for both, and beside the counter where it does not, whole on screen.
class ShopPopupPlacementTest : public ShopSceneTest, public ::testing::WithParamInterface<float> {
 protected:
  // The width comes from the test's parameter while the height stays at 768, so the same placement
  // is checked on narrow and wide screens.
  engine::SizeF screenSize() const override { return engine::SizeF(GetParam(), 768.0f); }
  static engine::RectF worldBox(const engine::Node* node) {
    const engine::SizeF size = node->getContentSize();
    // The node's own box is carried through all its parents' transforms, so boxes from different
    // branches of the scene can be compared.
    return node->getNodeToWorldTransform().apply(engine::RectF(0, 0, size.width, size.height));
  }
};

TEST_P(ShopPopupPlacementTest, TheUpgradePopupComesDownBesideTheSoulCounter) {
  open();
  tap(scene_->getItemButton(ItemType::Magnet));
  stepSeconds(0.25);
  const engine::RectF popup = worldBox(scene_->getItemInfoLabel()->getParent());
  const engine::RectF bar = worldBox(scene_->getSoulCounter()->getStatusBackground());
  const float width = director()->getVisibleSize().width;
  // Half a unit of tolerance absorbs rounding where the popup stands right against the counter.
  EXPECT_LE(popup.getMaxX(), bar.getMinX() + 0.5f);
  EXPECT_GE(popup.getMinX(), 0.0f);
  EXPECT_GE(popup.getMinY(), 0.0f);
  EXPECT_LE(popup.getMaxY(), 768.5f);
  // Centring is asked for only where a centred popup would end left of the counter. Were it 600
  // wide on a 1024 screen, it would end at 512 + 300 = 812, and the counter would have to begin
  // there or further right.
  if (width * 0.5f + popup.size.width * 0.5f <= bar.getMinX()) {
    EXPECT_FLOAT_EQ(popup.getMidX(), width * 0.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopPopupPlacementTest,
                         ::testing::Values(1024.0f, 1366.0f, 1920.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the width is cut to a whole number: 1024.0 becomes "1024".
                           return std::to_string(static_cast<int>(info.param));
                         });
