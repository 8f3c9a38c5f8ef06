/*
 * Drives the beast screen by taps and direct callback calls, and checks what it draws, which event
 * codes it fires and what the model and the stored user hold afterwards. A test puts beasts into
 * the states it needs, calls open(), acts on icons, arrows or buttons, and steps time where a
 * change comes late. The event record runs on across steps, so it is cleared right before an
 * action whose exact codes are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/scene/NavigatedSceneTest.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/nodes/Sprite.h"
#include "framework/EventCode.h"
#include "framework/LoadingTarget.h"
#include "scene/menu/BeastScene.h"

namespace {

using Codes = std::vector<int>;

// The beast screen on its generated pictures, with navigation behind it,
// so that its requests reach the model and the model's answers come back.
class BeastSceneTest : public NavigatedSceneTest<BeastScene, LoadingTarget::Beasts> {
 protected:
  // Counts by place on the page, not by beast id: icon(1) is beast 2 on page 1 and beast 7 on page
  // 2.
  engine::MenuItemImage* icon(size_t i) const { return scene_->getIconButtons().at(i).get(); }
  // The cast is unchecked and its result is dereferenced, so the icon must carry a Beast as its
  // user object.
  int iconBeast(size_t i) const { return static_cast<Beast*>(icon(i)->getUserObject())->getId(); }
  std::vector<int> pageBeasts() const {
    std::vector<int> ids;
    for (size_t i = 0; i < scene_->getIconButtons().size(); ++i) {
      ids.push_back(iconBeast(i));
    }
    return ids;
  }
  // Compares by identity with the cached frame. A name the cache does not know gives null and so
  // false, instead of matching a sprite without a frame.
  bool showsFrame(engine::Node* picture, const std::string& frame) const {
    auto* sprite = dynamic_cast<engine::Sprite*>(picture);
    engine::SpriteFrame* wanted = director()->getSpriteFrameCache().getSpriteFrameByName(frame);
    return sprite != nullptr && wanted != nullptr && sprite->getSpriteFrame() == wanted;
  }
  // Asks whether a child with the tag exists, not whether it is visible or which beast it shows.
  bool showsBeast() const {
    return scene_->getBeastsLayer()->getChildByTag(BeastScene::kShownBeastTag) != nullptr;
  }
  // The lookup is dereferenced, so an icon without news must still have its badge as a hidden
  // child.
  bool badgeShown(size_t i) const {
    return icon(i)->getChildByName(BeastScene::kNewBadgeName)->isVisible();
  }
};

// Every press starts on the page the row before it left, so the order of the rows matters: 1, 2,
// 3, 3, 2, 1, 1. The last column is the place of the chosen icon on the page, 0 for beasts 1, 6
// and 11.
TEST_F(BeastSceneTest, ThePagesFollowTheArrowsWithinTheThreeForms) {
  open();
  EXPECT_EQ(scene_->getPage(), 1);
  EXPECT_EQ(pageBeasts(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(scene_->getSelectedMenuItem(), icon(0));
  const struct {
    engine::MenuItemImage* arrow;
    int page;
    bool left;
    bool right;
    std::vector<int> beasts;
    size_t inUse;
  } presses[] = {
      {scene_->getRightArrow(), 2, true, true, {6, 7, 8, 9, 10}, 0},
      {scene_->getRightArrow(), 3, true, false, {11, 12, 13, 14, 15}, 0},
      // A disabled arrow's callback keeps the last page.
      {scene_->getRightArrow(), 3, true, false, {11, 12, 13, 14, 15}, 0},
      {scene_->getLeftArrow(), 2, true, true, {6, 7, 8, 9, 10}, 0},
      {scene_->getLeftArrow(), 1, false, true, {1, 2, 3, 4, 5}, 0},
      {scene_->getLeftArrow(), 1, false, true, {1, 2, 3, 4, 5}, 0},
  };
  for (const auto& p : presses) {
    events_->heard.clear();
    // Called directly, so that the press also reaches an arrow that is disabled on the first or
    // last page. Even there the click cue is expected.
    scene_->changeLayerBeastsCallback(p.arrow);
    EXPECT_EQ(scene_->getPage(), p.page);
    EXPECT_EQ(scene_->getLeftArrow()->isEnabled(), p.left) << p.page;
    EXPECT_EQ(scene_->getRightArrow()->isEnabled(), p.right) << p.page;
    EXPECT_EQ(pageBeasts(), p.beasts);
    EXPECT_EQ(scene_->getSelectedMenuItem(), icon(p.inUse)) << p.page;
    EXPECT_TRUE(showsBeast());
    EXPECT_EQ(scene_->getPageLabel()->getString(), std::to_string(p.page) + "/3");
    EXPECT_EQ(heardCodes(), Codes{EventCode::ClickCue});
  }
  tap(scene_->getRightArrow());
  EXPECT_EQ(scene_->getPage(), 2) << "a tap on an arrow turns the page too";
}

// The rows take the four states in turn: beast 1 in use, 2 unlocked, 3 owned and 4 left locked.
TEST_F(BeastSceneTest, ThePanelShowsWhatEachStateAllows) {
  model_->findBeast(2)->setState(BeastState::Unlocked);
  model_->findBeast(3)->setState(BeastState::Owned);
  open();
  // Every beast shows itself, dimmed while locked; the pedestal's symbol shows under a beast
  // that is not the player's yet.
  const struct {
    size_t icon;
    const char* normal;
    bool bonuses;
    bool buy;
    bool select;
    bool owned;
    bool dimmed;
    const char* name;
    const char* requirement;
  } cases[] = {
      {0, "beast_icon_swings_selecting_01.png", true, false, false, true, false,
       "Flying Beast lvl1", ""},
      {1, "beast_icon_swings_normal_02.png", true, true, false, false, false, "Flying Beast lvl2",
       ""},
      {2, "beast_icon_swings_normal_03.png", true, false, true, true, false, "Flying Beast lvl3",
       ""},
      {3, "beast_icon_lock.png", false, false, false, false, true, "", "[Flying Beast lvl4]"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(showsFrame(icon(c.icon)->getNormalImage(), c.normal)) << c.icon;
    tap(icon(c.icon));
    EXPECT_EQ(scene_->getSelectedMenuItem(), icon(c.icon));
    EXPECT_TRUE(icon(c.icon)->isSelected()) << "the tapped icon stays chosen";
    EXPECT_EQ(scene_->getBonusLeftLabel()->isVisible(), c.bonuses) << c.icon;
    EXPECT_EQ(scene_->getBonusRightLabel()->isVisible(), c.bonuses) << c.icon;
    EXPECT_EQ(scene_->getBuyButton()->isVisible(), c.buy) << c.icon;
    EXPECT_EQ(scene_->getSelectButton()->isVisible(), c.select) << c.icon;
    ASSERT_TRUE(showsBeast()) << c.icon;
    const engine::Node* beast = scene_->getBeastsLayer()->getChildByTag(BeastScene::kShownBeastTag);
    // Dimming is read from the tint: red below 128, the lower half of its range, so the exact
    // shade is free to change.
    EXPECT_EQ(beast->getColor().r < 128, c.dimmed) << c.icon;
    EXPECT_EQ(scene_->getNameLabel()->getString(), c.name) << c.icon;
    EXPECT_EQ(scene_->getSymbolAnimation()->isVisible(), !c.owned) << c.icon;
    EXPECT_EQ(scene_->getRequirementLabel()->getString(), c.requirement) << c.icon;
    EXPECT_EQ(scene_->getRequirementTitleLabel()->getString(),
              *c.requirement != '\0' ? "Complete achievement" : "");
  }
  // The loop ended on the locked beast, so beast 2 is tapped again to bring its price and bonuses
  // back.
  tap(icon(1));
  EXPECT_EQ(scene_->getPriceLabelNormal()->getString(), "3.000");
  EXPECT_EQ(scene_->getBonusLeftLabel()->getString(), "Soul: + 5%\nInvisible: + 0%");
  EXPECT_EQ(scene_->getBonusRightLabel()->getString(), "Magnet: + 15%\nProtect: + 0%");
  // Four taps in the loop and the one above make five.
  EXPECT_EQ(heardCount(EventCode::ChooseItemCue), 5);
}

TEST_F(BeastSceneTest, TappingANewBeastClearsItsBadgeForGoodAndSavesIt) {
  model_->findBeast(2)->setState(BeastState::Unlocked);
  model_->findBeast(2)->setIsClaimed(false);
  open();
  EXPECT_TRUE(badgeShown(1));
  EXPECT_FALSE(badgeShown(0));
  tap(icon(1));
  EXPECT_FALSE(badgeShown(1));
  EXPECT_TRUE(model_->isBeastsClaimed());
  // The flag is spoiled in memory before loading, so a true value afterwards can come only from
  // the store.
  model_->findBeast(2)->setIsClaimed(false);
  model_->getDataModel()->loadUser();
  EXPECT_TRUE(model_->findBeast(2)->getIsClaimed()) << "saved with the tap";
}

TEST_F(BeastSceneTest, BuyingShowsSelectAtOnceAndTheFullPanelASecondLater) {
  model_->findBeast(2)->setState(BeastState::Unlocked);
  user()->setSoulTotal(3500);
  open();
  tap(icon(1));
  events_->heard.clear();
  tap(scene_->getBuyButton());
  // The order counts too: the click cue comes after everything the purchase fired.
  EXPECT_EQ(heardCodes(),
            (Codes{EventCode::BuyBeastPressed, EventCode::BeastBoughtCue, EventCode::CountingCue,
                   EventCode::SoulChangeCue, EventCode::ClickCue}));
  EXPECT_EQ(model_->findBeast(2)->getState(), BeastState::Owned);
  // The price is 3000, shown elsewhere as "3.000": 3500 - 3000 = 500.
  EXPECT_EQ(user()->getSoulTotal(), 500);
  EXPECT_FALSE(scene_->getBuyButton()->isVisible());
  EXPECT_TRUE(scene_->getSelectButton()->isVisible());
  // The beast is owned already, but the symbol of one not yet owned stays until the delayed panel
  // replaces it.
  EXPECT_TRUE(scene_->getSymbolAnimation()->isVisible());
  // Looks at 0.9 s and at 1.1 s, on either side of the one second the panel waits.
  stepSeconds(0.9);
  EXPECT_TRUE(scene_->getSymbolAnimation()->isVisible());
  stepSeconds(0.2);
  EXPECT_FALSE(scene_->getSymbolAnimation()->isVisible()) << "the full panel of an owned beast";
  EXPECT_TRUE(showsBeast());
  EXPECT_TRUE(scene_->getSelectButton()->isVisible());

  // Too few souls for the next one: the refusal, and nothing bought.
  model_->findBeast(3)->setState(BeastState::Unlocked);
  // This beast was unlocked after the scene was built, and the tap must bring the panel to its new
  // state. The first purchase left 500 souls.
  tap(icon(2));
  events_->heard.clear();
  tap(scene_->getBuyButton());
  EXPECT_EQ(heardCodes(),
            (Codes{EventCode::BuyBeastPressed, EventCode::NotEnoughSoulsCue, EventCode::ClickCue}));
  EXPECT_EQ(model_->findBeast(3)->getState(), BeastState::Unlocked);
  EXPECT_TRUE(scene_->getBuyButton()->isVisible());
  // The price stands at the foot of the screen: its note shows over it.
  const RefusalNote* note = scene_->getSoulCounter()->getRefusalNote();
  EXPECT_TRUE(note->isVisible());
  const engine::MenuItemImage* buy = scene_->getBuyButton();
  // World space makes the two heights comparable whatever the parents. As y grows upwards, the
  // note's origin must lie at or above the button's top edge.
  EXPECT_GE(note->convertToWorldSpace(engine::PointF()).y,
            buy->convertToWorldSpace(engine::PointF(0.0f, buy->getContentSize().height)).y);
}

TEST_F(BeastSceneTest, AnotherTapWithinTheSecondCancelsThePanelOfTheBoughtBeast) {
  model_->findBeast(2)->setState(BeastState::Unlocked);
  // Exactly the price, which is enough to buy.
  user()->setSoulTotal(3000);
  open();
  tap(icon(1));
  tap(scene_->getBuyButton());
  stepSeconds(0.5);
  tap(icon(0));
  // Now 1.5 s after the purchase, so a panel still pending would have opened at 1.0 s and brought
  // the select button back.
  stepSeconds(1.0);
  EXPECT_EQ(scene_->getSelectedMenuItem(), icon(0));
  EXPECT_FALSE(scene_->getSelectButton()->isVisible())
      << "the panel stays on the beast in use, which offers no select";
  // Beast 2 would read 5 % for souls, so 0 % tells that the panel is still that of beast 1.
  EXPECT_EQ(scene_->getBonusLeftLabel()->getString(), "Soul: + 0%\nInvisible: + 0%");
}

TEST_F(BeastSceneTest, SelectingHidesTheButtonAndMovesTheInUsePicture) {
  model_->findBeast(3)->setState(BeastState::Owned);
  open();
  tap(icon(2));
  events_->heard.clear();
  tap(scene_->getSelectButton());
  EXPECT_EQ(heardCodes(), (Codes{EventCode::SelectBeastPressed, EventCode::ClickCue}));
  EXPECT_FALSE(scene_->getSelectButton()->isVisible());
  EXPECT_EQ(model_->findBeast(3)->getState(), BeastState::Selected);
  // Selecting beast 3 puts the beast used before it in the same form back to owned.
  EXPECT_EQ(model_->findBeast(1)->getState(), BeastState::Owned);
  EXPECT_TRUE(showsFrame(icon(2)->getNormalImage(), "beast_icon_swings_selecting_03.png"));
  EXPECT_TRUE(showsFrame(icon(0)->getNormalImage(), "beast_icon_swings_normal_01.png"));

  // A locked beast offers no select to tap: nothing is asked of the model.
  tap(icon(3));
  // Taken after the tap on the icon, so that the comparison covers the two button taps alone.
  const std::string saved = storedUser();
  events_->heard.clear();
  tap(scene_->getSelectButton());
  tap(scene_->getBuyButton());
  EXPECT_TRUE(events_->heard.empty());
  EXPECT_EQ(storedUser(), saved);
}

TEST_F(BeastSceneTest, AFormWithoutABeastInUseOrWithFewerBeastsShowsNoSelection) {
  // Beast 6 is the one in use in the second form; making it merely owned leaves that form without
  // any.
  model_->findBeast(6)->setState(BeastState::Owned);
  model_->getBeastList()->eraseObject(model_->findBeast(15));
  open();
  scene_->changeLayerBeastsCallback(scene_->getRightArrow());
  EXPECT_EQ(scene_->getSelectedMenuItem(), nullptr);
  EXPECT_FALSE(showsBeast());
  EXPECT_FALSE(scene_->getBonusLeftLabel()->isVisible());
  // No icon is chosen and the sender is null; both callbacks must cope with that and fire no
  // request.
  scene_->buyCallback(nullptr);
  scene_->selectCallback(nullptr);
  EXPECT_EQ(heardCount(EventCode::BuyBeastPressed) + heardCount(EventCode::SelectBeastPressed), 0);

  scene_->changeLayerBeastsCallback(scene_->getRightArrow());
  // The third form still has beast 11 in use, so the choice returns after a page that had none.
  EXPECT_EQ(scene_->getSelectedMenuItem(), icon(0));
  EXPECT_FALSE(icon(4)->isVisible()) << "the tiny form has four beasts left";
  EXPECT_TRUE(icon(3)->isVisible());
}

}  // namespace
