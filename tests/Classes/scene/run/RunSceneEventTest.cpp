/*
 * Fires model events at a built run scene and checks the labels, nodes, animations and cue codes
 * that follow. Events go through the model, so they reach the scene by the path the game uses, and
 * the scene's answers are recorded by the base fixture. Some answers come within the call and
 * others on the next frame or after an animation, which is why the tests step frames between event
 * and check. Recorded codes pile up until clearEvents, so it is called just before the part whose
 * codes are compared.
 */
#include <gtest/gtest.h>

#include "RunSceneTest.h"
#include "engine/base/ValueBox.h"
#include "engine/nodes/Label.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "support/LogCapture.h"

namespace {

class RunSceneEventTest : public RunSceneTest {
 protected:
  // The data is the event's payload: a boxed number, a game object or a shop item, depending on
  // the code.
  void fireModel(int code, engine::RefCounted* data = nullptr) {
    model_->fireEvent(GameEvent::create(code, data));
  }
  // The object with a node made for it.
  engine::Node* nodeFor(GameObject* object) {
    // The scene takes an object off this list once it has dealt with it, so leaving the list is
    // the sign to look for the node. The limit of 500 ticks keeps a test from hanging on an object
    // that is not taken. The lookup goes by tag, so the object needs a tag of its own.
    scene_->getGameObjectList()->pushBack(object);
    for (int i = 0; i < 500 && scene_->getGameObjectList()->contains(object); ++i) {
      scene_->step(kTick);
    }
    return scene_->getObjectNodes().find(object->getTag());
  }
  std::string playing(engine::SkeletonNode* node) const {
    // Track 1 is the one read here; with nothing playing on it the result is an empty string.
    const engine::spine::TrackEntry* entry = node->getCurrent(1);
    return entry != nullptr ? entry->getAnimation().getName() : std::string();
  }
};

TEST_F(RunSceneEventTest, SoulsSpentCountDownAndShowTheChange) {
  buildScene(false);
  // The total is what remains after the spend, so the count starts at 200 + 1500 = 1700 and its
  // first step is 1500 / 20 = 75.
  model_->getUser()->setSoulTotal(200);
  const GameScene::Nodes& n = scene_->getNodes();
  clearEvents();
  fireModel(EventCode::SoulsSpent, engine::IntBox::create(1500));
  EXPECT_EQ(n.changeLabel->getString(), "-1.500");
  EXPECT_TRUE(n.changeLabel->isVisible());
  // From 1.700 down, 75 a tick.
  stepFrames(1);
  EXPECT_EQ(n.soulLabel->getString(), "1.625");
  stepFrames(110);
  EXPECT_EQ(n.soulLabel->getString(), "200");
  EXPECT_FALSE(n.changeLabel->isVisible());
  EXPECT_EQ(sceneCodes(), (std::vector<int>{EventCode::CountingCue, EventCode::SoulChangeCue}));
}

// The opening runs under the item shop and picks up souls; the shop's counter keeps showing
// the souls there are to spend until the run's own count takes over.
TEST_F(RunSceneEventTest, SoulPickupsLeaveTheShopCounterAlone) {
  model_->getUser()->setSoulTotal(1234);
  buildScene();
  const GameScene::Nodes& n = scene_->getNodes();
  EXPECT_EQ(n.soulLabel->getString(), "1.234");
  fireModel(EventCode::SoulCountChanged);
  EXPECT_EQ(n.soulLabel->getString(), "1.234");
  playIntro();
  // Emptied so that the number found below can only have been written by the next event, not left
  // over from the opening.
  n.soulLabel->setString("");
  fireModel(EventCode::SoulCountChanged);
  EXPECT_EQ(n.soulLabel->getString(), std::to_string(model_->getSoulSum()));
}

// The reward is paid when the advertisement closes (147), not when it opens.
TEST_F(RunSceneEventTest, AdRewardShowsOnlyWhenPaid) {
  buildScene(false);
  engine::Label* message = scene_->getMessageLabel();
  clearEvents();
  // Opening must give neither text nor sound; the message and its click belong to the reward
  // event, and a failed load takes the gift menu away.
  fireModel(EventCode::AdOpened);
  EXPECT_EQ(message->getString(), "");
  EXPECT_TRUE(sceneCodes().empty());
  fireModel(EventCode::AdRewardGiven);
  EXPECT_EQ(message->getString(), "You receive 100 souls");
  EXPECT_EQ(message->getOpacity(), 255);
  EXPECT_EQ(sceneCodes(), std::vector<int>{EventCode::ClickCue});
  fireModel(EventCode::AdLoadFailed);
  EXPECT_FALSE(scene_->getNodes().giftMenu->isVisible());
}

TEST_F(RunSceneEventTest, FirstMapWithoutAMapChangesNothing) {
  buildScene(false);
  // Holds the map while the model has none, so that the same one can be put back below.
  engine::RefPtr<MapGame> map = model_->getCurrentMap();
  model_->setCurrentMap(nullptr);
  fireModel(EventCode::MapChanged);
  EXPECT_EQ(scene_->getShownMapType(), 0);
  EXPECT_EQ(scene_->getNodes().background->getTexture(), nullptr);
  model_->setCurrentMap(map.get());
  fireModel(EventCode::MapChanged);
  // The event without a map must not use up the first showing, or this one would be passed over.
  EXPECT_EQ(scene_->getShownMapType(), map->getType());
  // Only the first map is shown this way; later ones come with their gate.
  model_->setCurrentMap(model_->findMap(map->getType() == 1 ? 2 : 1));
  // The model now has a map of another type, yet the shown type stays that of the first.
  fireModel(EventCode::MapChanged);
  EXPECT_EQ(scene_->getShownMapType(), map->getType());
}

TEST_F(RunSceneEventTest, MagnetFlightLastsTheDistanceOverTwiceTheSpeed) {
  buildScene();
  press(scene_->getNodes().startButton);
  stepFrames(2);
  // The timing below rests on this speed: 290 / (2 * 580) = 0.25 seconds, or 25 frames of a
  // hundredth of a second. So 24 frames end just short of the arrival and 26 just past it.
  ASSERT_FLOAT_EQ(model_->getCurrentSpeed(), 580.0f);
  GameObject* soul = objectOfType(GameObjectType::Soul);
  const engine::PointF centre = model_->getPlayer()->getCenterPosition();
  // Half the width is taken off because x is the soul's left edge; its centre then lies 290 to the
  // right of the player's. The next line puts both centres at one height, so the distance is 290
  // exactly.
  soul->setX(centre.x + 290.0f - soul->getWidth() * 0.5f);
  soul->setY(centre.y - soul->getHeight() * 0.5f);
  engine::Node* node = nodeFor(soul);
  ASSERT_NE(node, nullptr);
  fireModel(EventCode::SoulAttracted, soul);
  EXPECT_EQ(node->getActionByTag(GameScene::kSoulIdleTag), nullptr);
  clearEvents();
  stepFrames(24);
  EXPECT_LT(node->getOpacity(), 255);
  EXPECT_FALSE(sceneFired(EventCode::SoulCue));
  stepFrames(2);
  // The flight dims the node, so arrival has to restore opacity and scale as well as play the cue.
  EXPECT_EQ(node->getOpacity(), 255);
  EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
  EXPECT_TRUE(sceneFired(EventCode::SoulCue));
}

TEST_F(RunSceneEventTest, SmashedSkeletonObstaclePlaysItsEndAtRunSpeed) {
  buildScene();
  press(scene_->getNodes().startButton);
  stepFrames(2);
  GameObject* breakable = nullptr;
  // Looks for the first prototype that has skeleton data, since just such an obstacle has an end
  // animation to play. It is cloned to leave the prototype untouched, and given a fresh tag from
  // the model so that nodeFor can find its node.
  for (const auto& prototype : *model_->getGameObjectList()) {
    if (model_->getSKData(prototype.get()) != nullptr) {
      breakable = prototype->clone();
      breakable->setTag(model_->getTag());
      break;
    }
  }
  ASSERT_NE(breakable, nullptr);
  // The cast gives null for a plain node, so the next line also proves that a skeleton was made.
  auto* node = dynamic_cast<engine::SkeletonNode*>(nodeFor(breakable));
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->getParent(), scene_->getNodes().objectLayer);
  clearEvents();
  fireModel(EventCode::ImpedimentDestroyed, breakable);
  EXPECT_FLOAT_EQ(node->getTimeScale(), 1.5f);
  EXPECT_EQ(playing(node), "animation-02");
  EXPECT_TRUE(sceneFired(EventCode::ObstacleDestroyedCue));
  EXPECT_NE(scene_->getNodes().root->getActionByTag(GameScene::kShakeTag), nullptr);
}

TEST_F(RunSceneEventTest, TutorialPromptsComeAndGo) {
  buildScene(false);
  engine::Layer* tutorial = scene_->getNodes().tutorialLayer;
  LogCapture log;
  // Neither 0 nor 4 is a step with a prompt, so the layer must stay empty for both.
  for (int step : {0, 4}) {
    fireModel(EventCode::TutorialPrompt, engine::IntBox::create(step));
  }
  EXPECT_EQ(tutorial->getChildrenCount(), 0u);
  fireModel(EventCode::TutorialPrompt, engine::IntBox::create(2));
  EXPECT_EQ(tutorial->getChildrenCount(), 1u);
  fireModel(EventCode::TutorialStepDone);
  EXPECT_EQ(tutorial->getChildrenCount(), 0u);
}

TEST_F(RunSceneEventTest, TutorialPromptsNameTheFormAndTheKey) {
  const struct {
    int form;
    bool keyboard;
    const char* text;
  } cases[] = {{PlayerType::Wings, true, "Swipe up or press Up: wings"},
               {PlayerType::Power, true, "Swipe right or press Right: power"},
               {PlayerType::Tiny, true, "Swipe down or press Down: tiny"},
               {PlayerType::Wings, false, "Swipe up: wings"},
               {PlayerType::Tiny, false, "Swipe down: tiny"},
               {0, true, ""}};
  // Form 0 stands for no form and must give an empty text, with or without the keys' names.
  for (const auto& c : cases) {
    EXPECT_EQ(GameScene::tutorialHint(c.form, c.keyboard), c.text) << c.form;
  }
  buildScene(false);
  // The words are chosen when the prompt event comes, so the keyboard has to be present before it.
  // Taking it away straight after does not change the text already written.
  director()->setKeyboardPresent(true);
  fireModel(EventCode::TutorialPrompt, engine::IntBox::create(PlayerType::Tiny));
  director()->setKeyboardPresent(false);
  const engine::Layer* tutorial = scene_->getNodes().tutorialLayer;
  ASSERT_EQ(tutorial->getChildrenCount(), 1u);
  // The layer holds one prompt, and that prompt holds one child, the label with the words.
  const auto& words = tutorial->getChildren().front()->getChildren();
  ASSERT_EQ(words.size(), 1u);
  const auto* hint = dynamic_cast<const engine::Label*>(words.front().get());
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->getString(), "Swipe down or press Down: tiny");
}

TEST_F(RunSceneEventTest, FormChangeShowsTheNewBeastAfterTheEffect) {
  buildScene();
  playIntro();
  const GameScene::Nodes& n = scene_->getNodes();
  clearEvents();
  model_->changePlayerType(PlayerType::Tiny);
  // The cue comes within the model's call, before a frame has run; the effect and the change of
  // beast need frames.
  EXPECT_EQ(sceneCodes(), std::vector<int>{EventCode::TinyFormCue});
  stepFrames(2);
  EXPECT_TRUE(n.transformEffect->isVisible());
  // Forms count from 1 and the array from 0, hence the - 1. The new beast stays hidden while the
  // effect covers the change.
  EXPECT_FALSE(n.beasts[PlayerType::Tiny - 1]->isVisible());
  stepFrames(30);
  EXPECT_TRUE(n.beasts[PlayerType::Tiny - 1]->isVisible());
  EXPECT_FALSE(n.beasts[PlayerType::Power - 1]->isVisible());
}

TEST_F(RunSceneEventTest, ProtectEffectFollowsTheItem) {
  buildScene();
  playIntro();
  const GameScene::Nodes& n = scene_->getNodes();
  ItemShop* protect = model_->findItemShop(ItemType::Protect);
  fireModel(EventCode::ItemEffectStarted, protect);
  // Cleared after the event, so the cue found below must come from the frame step and not from the
  // event itself.
  clearEvents();
  stepFrames(1);
  EXPECT_TRUE(n.protectEffect->isVisible());
  EXPECT_FLOAT_EQ(n.protectEffect->getScale(), 1.0f);
  EXPECT_TRUE(sceneFired(EventCode::ProtectOnCue));
  fireModel(EventCode::ItemEffectEnding, protect);
  stepFrames(10);
  EXPECT_LT(n.protectEffect->getOpacity(), 255);
  fireModel(EventCode::ItemEffectEnded, protect);
  // The opacity is restored within the event, but hiding the effect and the off cue wait for the
  // next frame. Without the reset the next use of the effect would begin half faded.
  EXPECT_EQ(n.protectEffect->getOpacity(), 255);
  clearEvents();
  stepFrames(1);
  EXPECT_FALSE(n.protectEffect->isVisible());
  EXPECT_TRUE(sceneFired(EventCode::ProtectOffCue));
}

// A death ends every item at once, the invisible one too, without the
// warning that would have cleared its effect first.
TEST_F(RunSceneEventTest, InvisibleEffectEndsWhenItsItemEnds) {
  buildScene();
  playIntro();
  const GameScene::Nodes& n = scene_->getNodes();
  ItemShop* invisible = model_->findItemShop(ItemType::Invisible);
  fireModel(EventCode::ItemEffectStarted, invisible);
  stepFrames(1);
  EXPECT_TRUE(n.invisibleEffect->isVisible());
  // The beast's animation runs half as fast again while the item lasts, so the end has to set the
  // speed back as well as hide the effect.
  EXPECT_FLOAT_EQ(n.beasts[0]->getTimeScale(), 1.5f);
  fireModel(EventCode::ItemEffectEnded, invisible);
  stepFrames(1);
  EXPECT_FALSE(n.invisibleEffect->isVisible());
  EXPECT_FLOAT_EQ(n.beasts[0]->getTimeScale(), 1.0f);
}

TEST_F(RunSceneEventTest, PickupsGetAnIconOnceAndBoughtMagnetIsUnlimited) {
  // Souls are needed first, because the magnet is bought before the run starts.
  model_->getUser()->setSoulTotal(5000);
  buildScene();
  const GameScene::Nodes& n = scene_->getNodes();
  model_->buyItem(ItemType::Magnet);
  playIntro();
  engine::Node* magnet = n.itemStatusLayer->getChildByTag(ItemType::Magnet);
  ASSERT_NE(magnet, nullptr);
  EXPECT_TRUE(magnet->isVisible());
  // The icon's child carries the item type as its tag too. A bought magnet has a picture there,
  // where a label would be a count.
  EXPECT_NE(dynamic_cast<engine::Sprite*>(magnet->getChildByTag(ItemType::Magnet)), nullptr);
  EXPECT_EQ(dynamic_cast<engine::Label*>(magnet->getChildByTag(ItemType::Magnet)), nullptr);

  GameObject* pickup = objectOfType(GameObjectType::Item);
  ASSERT_NE(pickup, nullptr);
  engine::Node* node = nodeFor(pickup);
  clearEvents();
  fireModel(EventCode::ItemCollected, pickup);
  EXPECT_FALSE(node->isVisible());
  EXPECT_TRUE(n.itemEffect->isVisible());
  EXPECT_TRUE(sceneFired(EventCode::ItemCollectedCue));
  // Counted after the first pickup, so the second one of the same kind must leave the number as it
  // is.
  const size_t icons = n.itemStatusLayer->getChildrenCount();
  fireModel(EventCode::ItemCollected, pickup);
  EXPECT_EQ(n.itemStatusLayer->getChildrenCount(), icons);
}

TEST_F(RunSceneEventTest, DeathHidesTheBeastAndPlaysTheEffect) {
  buildScene();
  playIntro();
  const GameScene::Nodes& n = scene_->getNodes();
  clearEvents();
  fireModel(EventCode::PlayerDied);
  for (engine::SkeletonNode* beast : n.beasts) {
    EXPECT_FALSE(beast->isVisible());
  }
  EXPECT_TRUE(n.dieEffect->isVisible());
  EXPECT_EQ(playing(n.dieEffect), "animation-01");
  EXPECT_EQ(sceneCodes(), std::vector<int>{EventCode::DieCue});
}

}  // namespace
