/*
 * Opens the achievement list on a prepared model and reads back what its entries, scroll indicator
 * and claim buttons show. Entries are found by achievement type and their parts by tag, after
 * open() has built the scene. A claim travels from the button as an event through the navigation
 * to the model, whose answer updates the entry and is heard as further events. Model changes meant
 * for the first picture have to come before open().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/scene/NavigatedSceneTest.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "framework/EventCode.h"
#include "framework/LoadingTarget.h"
#include "scene/menu/AchievementScene.h"

namespace {

using Codes = std::vector<int>;
using Scene = AchievementScene;

// The achievement list on its generated pictures, with navigation behind
// it, so that a claim reaches the model and the answer comes back.
class AchievementSceneTest : public NavigatedSceneTest<Scene, LoadingTarget::Achievements> {
 protected:
  // Needs open() first and a type that is in the list, since the entry is used without a check.
  engine::Node* part(int type, int tag) const {
    return scene_->findEntry(type)->getChildByTag(tag);
  }
  std::string text(int type, int tag) const {
    // The cast is unchecked, so the tag must be that of a label.
    return static_cast<engine::Label*>(part(type, tag))->getString();
  }
  bool showsFrame(int type, int tag, const std::string& frame) const {
    auto* sprite = static_cast<engine::Sprite*>(part(type, tag));
    engine::SpriteFrame* wanted = director()->getSpriteFrameCache().getSpriteFrameByName(frame);
    // A frame that is not loaded would be null and equal to that of a sprite without a frame, so
    // it is ruled out first.
    return wanted != nullptr && sprite->getSpriteFrame() == wanted;
  }
  engine::MenuItem* claimButton(int type) const {
    // The button sits inside the entry's claim menu and carries the achievement type as its own
    // tag.
    return static_cast<engine::MenuItem*>(part(type, Scene::kClaimMenuTag)->getChildByTag(type));
  }
  // Brings the entry into view, as a player scrolls to it.
  void scrollTo(int type) {
    const float y = scene_->findEntry(type)->getPositionY();
    // Moves the content down by the entry's height in it: the tenth entry lies at 2100 - 10 * 205
    // = 50 and is reached with an offset of -50.
    scene_->getScrollView()->setContentOffset(engine::PointF(0.0f, -y));
  }
  float slider() const { return scene_->getScrollSlider()->getValue(); }
  engine::ScrollView* list() const { return scene_->getScrollView(); }
};

TEST_F(AchievementSceneTest, TheListHoldsTheTenAchievementsFromTheTop) {
  open();
  ASSERT_EQ(scene_->getLayerAchievementList()->size(), 10u);
  for (int i = 0; i < 10; ++i) {
    engine::Layer* entry = scene_->getLayerAchievementList()->at(i);
    EXPECT_EQ(entry->getTag(), i + 1);
    // Entries are stacked downwards in steps of 205, the first at 1895 and the last at 50.
    EXPECT_FLOAT_EQ(entry->getPositionY(), 2100.0f - (i + 1) * 205.0f);
  }
  // The content's y axis points up, so the smallest offset is the one that shows the top of the
  // list.
  EXPECT_EQ(list()->getContentOffset(), list()->minContainerOffset()) << "starts at the top";
  EXPECT_FLOAT_EQ(slider(), 0.0f);
  // The slider is disabled for input and serves as an indicator.
  EXPECT_FALSE(scene_->getScrollSlider()->isEnabled());
  EXPECT_EQ(text(1, Scene::kRewardLabelTag), "Reward: 1.000 souls");
  EXPECT_EQ(text(1, Scene::kDescriptionTag), "Run over 10.000m.");
  EXPECT_EQ(text(1, Scene::kProgressLabelTag), "0/10.000 m");
  EXPECT_EQ(text(1, Scene::kLevelLabelTag), "1");
}

// The states are in progress, ready to claim, and finished. A finished entry hides its progress,
// level and reward icon and offers no claim, even though its value is high enough for one.
TEST_F(AchievementSceneTest, EachEntryShowsOneOfThreeStates) {
  Achievement* best = model_->findAchievementInList(AchievementType::BestRun);
  best->setCurrentValue(750);
  Achievement* tiny = model_->findAchievementInList(AchievementType::TinyRun);
  tiny->setCurrentValue(70000);
  // A level one past the last marks the achievement as finished; at the last level itself there is
  // still a reward to claim.
  tiny->setCurrentLevel(tiny->getMaxLevel() + 1);
  open();
  const struct {
    int type;
    const char* icon;
    const char* reward;
    bool claim;
    bool progress;
  } cases[] = {
      {AchievementType::RunTotal, "achievement_01_icon.png", "Reward: 1.000 souls", false, true},
      // Progress equal to the target counts as reached.
      {AchievementType::BestRun, "achievement_02_icon_complete.png", "Reward: 1.000 souls", true,
       true},
      {AchievementType::TinyRun, "achievement_icon_complete_all.png", "U'RE AWESOME !", false,
       false},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(showsFrame(c.type, Scene::kIconTag, c.icon)) << c.type;
    EXPECT_EQ(text(c.type, Scene::kRewardLabelTag), c.reward);
    EXPECT_EQ(part(c.type, Scene::kClaimMenuTag)->isVisible(), c.claim) << c.type;
    for (int tag : {Scene::kProgressLabelTag, Scene::kLevelLabelTag, Scene::kRewardIconTag}) {
      EXPECT_EQ(part(c.type, tag)->isVisible(), c.progress) << c.type << " " << tag;
    }
  }
  EXPECT_TRUE(
      showsFrame(AchievementType::BestRun, Scene::kRewardIconTag, "achievement_complete.png"));
  EXPECT_EQ(text(AchievementType::TinyRun, Scene::kDescriptionTag), "Complete all level.");
}

TEST_F(AchievementSceneTest, TheIndicatorFollowsEveryScrollAndReachesItsEnds) {
  open();
  // The indicator runs from 0 at the top to 100 at the bottom. An offset 149 above the top gives
  // 10, so the whole way is 1490 and 745 gives 50. Offsets past the end stay at 100.
  const float top = list()->minContainerOffset().y;
  const float bottom = list()->maxContainerOffset().y;
  // Offsets one after the other, each of which the indicator must show.
  const struct {
    float offset;
    float value;
  } cases[] = {
      {bottom, 100.0f},      {top, 0.0f},      {top + 149.0f, 10.0f},     {top + 298.0f, 20.0f},
      {top + 745.0f, 50.0f}, {bottom, 100.0f}, {bottom + 500.0f, 100.0f}, {top, 0.0f}};
  for (const auto& c : cases) {
    list()->setContentOffset(engine::PointF(0.0f, c.offset));
    EXPECT_NEAR(slider(), c.value, 0.01f) << c.offset;
  }
  // The wheel over the list scrolls it and the indicator comes along.
  const engine::PointF overList = list()->convertToWorldSpace(engine::PointF(430.0f, 305.0f));
  director()->getEventDispatcher().dispatchMouseScroll(overList, -1.0f);
  // A wheel movement of -1 raises the offset by one step, which is towards the end of the list.
  EXPECT_FLOAT_EQ(list()->getContentOffset().y, top + engine::ScrollView::kWheelStep);
  EXPECT_NEAR(slider(), engine::ScrollView::kWheelStep / (bottom - top) * 100.0f, 0.01f);

  // Moved by the program, the indicator moves the list, and is not moved
  // back by the list's answer.
  for (float value : {50.0f, 51.0f, 100.0f, 0.0f}) {
    // The two follow each other, so an answer from the list could set the slider again. The short
    // move from 50 to 51 and the exact comparison would show such an echo.
    scene_->getScrollSlider()->setValue(value);
    EXPECT_FLOAT_EQ(slider(), value);
    EXPECT_NEAR(list()->getContentOffset().y, top + value / 100.0f * (bottom - top), 0.01f);
  }
}

TEST_F(AchievementSceneTest, AClaimPaysOnceAndTheEntryMovesToTheNextLevel) {
  // Exactly the 10.000 m of the first level, so it can be claimed, while the 50.000 m of the
  // second stay out of reach and the button goes away after the claim.
  model_->countAchievement(AchievementType::RunTotal, 10000);
  open();
  scrollTo(AchievementType::RunTotal);
  tap(claimButton(AchievementType::RunTotal));
  // The order matters: the request comes first, then what the payment sets off. A paid claim is
  // heard with two ClaimCue events, the refused one further down with one.
  EXPECT_EQ(heardCodes(),
            (Codes{EventCode::ClaimAchievementPressed, EventCode::CountingCue,
                   EventCode::SoulChangeCue, EventCode::ClaimCue, EventCode::ClaimCue}));
  EXPECT_EQ(events_->heard.front().value, AchievementType::RunTotal);
  EXPECT_EQ(user()->getSoulTotal(), 1000);
  EXPECT_EQ(text(1, Scene::kLevelLabelTag), "2");
  EXPECT_EQ(text(1, Scene::kProgressLabelTag), "10.000/50.000 m");
  EXPECT_FALSE(part(1, Scene::kClaimMenuTag)->isVisible());

  // The button is gone; a request that still comes pays nothing.
  const std::string saved = storedUser();
  events_->heard.clear();
  tap(claimButton(AchievementType::RunTotal));
  // Calls the handler directly, past the hidden button, so that the model has to refuse the claim.
  // The two attempts leave one pair of codes, so the tap on the hidden button fired nothing.
  scene_->claimCallback(claimButton(AchievementType::RunTotal));
  EXPECT_EQ(heardCodes(), (Codes{EventCode::ClaimAchievementPressed, EventCode::ClaimCue}));
  EXPECT_EQ(user()->getSoulTotal(), 1000);
  // The stored user is compared as a whole, so a refused claim must not change any other saved
  // value either.
  EXPECT_EQ(storedUser(), saved);

  events_->heard.clear();
  tap(scene_->getBackButton());
  EXPECT_EQ(heardCodes(), (Codes{EventCode::ClickCue, EventCode::AchievementsBackPressed}));
}

TEST_F(AchievementSceneTest, ClaimingTheLastLevelShowsEverythingDone) {
  Achievement* wings = model_->findAchievementInList(AchievementType::WingsRun);
  wings->setCurrentValue(70000);
  // At the last level with its target reached, one more claim moves the achievement past its
  // levels and into the finished state.
  wings->setCurrentLevel(wings->getMaxLevel());
  open();
  scrollTo(AchievementType::WingsRun);
  tap(claimButton(AchievementType::WingsRun));
  // The reward of this last level is a beast, so the model is asked for its state and not for
  // souls.
  EXPECT_EQ(model_->findBeast(5)->getState(), BeastState::Unlocked);
  EXPECT_EQ(text(AchievementType::WingsRun, Scene::kRewardLabelTag), "U'RE AWESOME !");
  EXPECT_EQ(text(AchievementType::WingsRun, Scene::kDescriptionTag), "Complete all level.");
  EXPECT_FALSE(part(AchievementType::WingsRun, Scene::kProgressLabelTag)->isVisible());
  EXPECT_FALSE(part(AchievementType::WingsRun, Scene::kClaimMenuTag)->isVisible());
}

}  // namespace
