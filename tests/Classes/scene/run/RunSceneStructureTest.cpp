/*
 * Builds the run scene and checks its node tree, then drives it by whole frames or by direct calls
 * of step() to see the nodes keep up with the model. A world object takes one path through these
 * tests: it enters the scene's pending list, a later step makes its node under the layer of its
 * type, and the node is then found by the object's tag. Tests that pass false to buildScene leave
 * the run unstarted, so the pending objects they count are the ones they put there. Tests that
 * need the run under way call playIntro after buildScene.
 */
#include <gtest/gtest.h>

#include "RunSceneTest.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/ValueBox.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"

namespace {

class RunSceneStructureTest : public RunSceneTest {};

TEST_F(RunSceneStructureTest, LayersStackInTheirOrderAndTheShopOpens) {
  buildScene();
  const GameScene::Nodes& n = scene_->getNodes();
  const engine::Node* order[] = {
      n.backgroundLayer, n.foregroundLayer, n.objectLayer,     n.playerLayer,     n.effectLayer,
      n.soulLayer,       n.tutorialLayer,   n.tsunamiLayer,    n.blockLayer,      n.decorationLayer,
      n.gateLayer,       n.itemShopLayer,   n.menuLayer,       n.itemStatusLayer, n.optionLayer,
      n.revivalLayer,    n.hudLayer,        n.milestoneBanner, n.resumeEffect,    n.settingsLayer,
  };
  const auto& children = n.root->getChildren();
  // The size must match before the loop, which indexes order by the number of children: one child
  // too many would read past the end of the array.
  ASSERT_EQ(children.size(), std::size(order));
  for (size_t i = 0; i < children.size(); ++i) {
    EXPECT_EQ(children[i].get(), order[i]) << i;
  }
  // Until the start button is pressed the scene waits with the shop open, the back button showing
  // and the pause button hidden.
  EXPECT_TRUE(n.backButton->isVisible());
  EXPECT_FALSE(n.pauseButton->isVisible());
  EXPECT_FALSE(n.revivalLayer->isVisible());
  EXPECT_FALSE(n.optionLayer->isVisible());
  EXPECT_FALSE(n.settingsLayer->isVisible());
  EXPECT_TRUE(n.itemShopLayer->isOpen());
  EXPECT_NE(scene_->getAnimateSoulIdle(), nullptr);
  EXPECT_EQ(scene_->getAnimateSoulIdle()->getFrames().size(), 17u);
  EXPECT_EQ(scene_->getAnimateSoulDestroyed()->getFrames().size(), 9u);
  // The first map came with the run's start.
  EXPECT_EQ(scene_->getShownMapType(), model_->getCurrentMapType());
  EXPECT_NE(n.background->getTexture(), nullptr);
  EXPECT_NE(n.foregroundA->getTexture(), nullptr);
  // The second copy starts one unit before the first one ends, so a strip 1000 wide has its copy
  // at 999 and no seam opens between them.
  EXPECT_FLOAT_EQ(n.foregroundB->getPositionX(), n.foregroundA->getContentSize().width - 1.0f);
  EXPECT_TRUE(scene_->isStepScheduled());
}

// The strip's copies repeat every B-offset; a wrap by any other distance
// makes the scenery jump by the difference.
TEST_F(RunSceneStructureTest, ForegroundWrapsByTheDistanceItsCopiesRepeat) {
  buildScene();
  playIntro();
  const GameScene::Nodes& n = scene_->getNodes();
  // B's x is taken as its fixed offset from A, not as a place on screen. It is read here after the
  // intro and must still be the distance of the wrap.
  const double repeat = n.foregroundB->getPositionX();
  // The foreground runs at a fifth of the model's speed: at speed 500 and a tick of 0.02 s it
  // moves 500 * 0.2 * 0.02 = 2 units a step.
  const double move = static_cast<double>(model_->getCurrentSpeed()) * 0.2 * kTick;
  ASSERT_GT(move, 0.0);
  struct Case {
    double before;
    double after;
  };
  // With a repeat of 999 and a move of 2, the first case goes from -998 to -1000, passes -999 and
  // has 999 added, ending at -1. The second goes from -996 to -998 and stays, one unit short of
  // the wrap. Keeping the overshoot is what makes the wrap invisible.
  const Case cases[] = {
      {-repeat + move * 0.5, -move * 0.5},           // crosses: A takes B's place
      {-repeat + move * 1.5, -repeat + move * 0.5},  // stops short of the edge
      {-10.0, -10.0 - move},
  };
  for (const Case& c : cases) {
    // Placing A afresh makes each case independent of where the last one left the strip.
    n.foregroundA->setPositionX(static_cast<float>(c.before));
    scene_->step(kTick);
    EXPECT_NEAR(n.foregroundA->getPositionX(), c.after, 1e-3) << c.before;
  }
}

// The bar hangs from the top of the screen: the gift must fit inside it, beside the souls the
// shop shows, or it is cut off and covers the counter.
TEST_F(RunSceneStructureTest, GiftFitsInsideTheBarBesideTheSouls) {
  buildScene(false);
  const GameScene::Nodes& n = scene_->getNodes();
  ASSERT_EQ(n.giftMenu->getChildren().size(), 1u);
  const engine::RectF gift = n.giftMenu->getChildren()[0]->getBoundingBox();
  const engine::RectF bar = n.statusBar->getBoundingBox();
  EXPECT_GE(gift.getMinX(), bar.getMinX());
  EXPECT_LE(gift.getMaxX(), bar.getMaxX());
  EXPECT_GE(gift.getMinY(), bar.getMinY());
  EXPECT_LE(gift.getMaxY(), bar.getMaxY());
  // Lying within the bar does not rule out covering the icon or the counter, which share it, so
  // both are checked apart.
  EXPECT_FALSE(gift.intersectsRect(n.soulIcon->getBoundingBox()));
  EXPECT_FALSE(gift.intersectsRect(n.soulLabel->getBoundingBox()));
}

// Making nodes is spread over frames by a counter that outlives the step. It goes back to 0 when
// the second node is made, which ends that step's work, and keeps its value when the list runs out
// first.
TEST_F(RunSceneStructureTest, AtMostTwoObjectNodesAFrame) {
  buildScene(false);
  engine::RefList<GameObject>* pending = scene_->getGameObjectList();
  auto addSouls = [&](int count) {
    for (int i = 0; i < count; ++i) {
      // Every clone carries its own tag. Two souls with one tag could not both be found among the
      // object nodes.
      pending->pushBack(objectOfType(GameObjectType::Soul));
    }
  };
  addSouls(5);
  const struct {
    size_t pendingAfter;
    size_t nodesAfter;
    // Five souls go as 2, 2 and 1. The last step finds only one left, so the counter stays at 1
    // instead of returning to 0.
    int counterAfter;
  } frames[] = {{3, 2, 0}, {1, 4, 0}, {0, 5, 1}};
  for (const auto& f : frames) {
    scene_->step(kTick);
    EXPECT_EQ(pending->size(), f.pendingAfter);
    EXPECT_EQ(scene_->getObjectNodes().size(), f.nodesAfter);
    EXPECT_EQ(scene_->getNodesMadeCounter(), f.counterAfter);
  }
  addSouls(3);
  // The counter still stands at 1 from the step before, so this step makes a single node and
  // leaves 2 of the 3 pending. The next one starts from 0 and makes both, for 5 + 3 = 8 souls in
  // the layer.
  scene_->step(kTick);
  EXPECT_EQ(pending->size(), 2u);
  EXPECT_EQ(scene_->getNodesMadeCounter(), 0);
  scene_->step(kTick);
  EXPECT_EQ(pending->size(), 0u);
  EXPECT_EQ(scene_->getNodes().soulLayer->getChildrenCount(), 8u);
}

TEST_F(RunSceneStructureTest, ObjectsGoToTheLayerOfTheirType) {
  buildScene(false);
  const GameScene::Nodes& n = scene_->getNodes();
  const struct {
    int type;
    const engine::Node* layer;
  } cases[] = {{GameObjectType::Soul, n.soulLayer},
               {GameObjectType::MapBlock, n.blockLayer},
               {GameObjectType::Decoration, n.decorationLayer},
               {GameObjectType::Item, n.objectLayer}};
  for (const auto& c : cases) {
    GameObject* object = objectOfType(c.type);
    ASSERT_NE(object, nullptr) << c.type;
    scene_->getGameObjectList()->pushBack(object);
    scene_->step(kTick);
    scene_->step(kTick);
    // The node is looked up by the object's tag and bears the same tag itself, so either one leads
    // to the other.
    engine::Node* node = scene_->getObjectNodes().find(object->getTag());
    ASSERT_NE(node, nullptr) << c.type;
    EXPECT_EQ(node->getParent(), c.layer) << c.type;
    EXPECT_EQ(node->getTag(), object->getTag());
  }
}

// Several gates at once all move, each switches the scenery once when it
// passes mid-screen on a new map, and each goes once it has left.
TEST_F(RunSceneStructureTest, EveryGateMovesAndSwitchesTheSceneryOnce) {
  buildScene();
  const GameScene::Nodes& n = scene_->getNodes();
  const float speed = model_->getCurrentSpeed();
  auto gateAt = [&](float x) {
    engine::Sprite* gate = engine::Sprite::create();
    gate->setContentSize(engine::SizeF(100.0f, 768.0f));
    gate->setPosition(x, 384.0f);
    // The boxed flag says that the gate has still to switch the scenery. It turns false at the
    // switch, which keeps later steps from switching again.
    gate->setUserObject(engine::BoolBox::create(true));
    n.gateLayer->addChild(gate, 1, GameScene::kGateTag);
    return gate;
  };
  engine::Sprite* first = gateAt(700.0f);
  engine::Sprite* second = gateAt(900.0f);
  scene_->step(kTick);
  EXPECT_FLOAT_EQ(first->getPositionX(), 700.0f - kTick * speed);
  EXPECT_FLOAT_EQ(second->getPositionX(), 900.0f - kTick * speed);

  // The current map is the shown one: passing the middle changes nothing.
  clearEvents();
  // One step from the exact middle carries the gate past it. The flag must survive this, or the
  // gate would be spent before a new map arrives.
  first->setPositionX(n.root->getContentSize().width * 0.5f);
  scene_->step(kTick);
  EXPECT_FALSE(sceneFired(EventCode::RunMusicCue));
  EXPECT_TRUE(static_cast<engine::BoolBox*>(first->getUserObject())->getValue());

  // A new map: the gate at mid-screen switches the scenery and fires 1000.
  const int other =
      model_->getCurrentMapType() == MapType::Jungle ? MapType::Bridge : MapType::Jungle;
  model_->setCurrentMap(model_->findMap(other));
  // The gate went past the middle in the step before, so the switch depends on its being past with
  // the flag still set, not on crossing the line in this very step.
  scene_->step(kTick);
  EXPECT_EQ(scene_->getShownMapType(), other);
  EXPECT_EQ(sceneCodesAmong({EventCode::RunMusicCue}).size(), 1u);
  EXPECT_FALSE(static_cast<engine::BoolBox*>(first->getUserObject())->getValue());

  first->setPositionX(-60.0f);
  scene_->step(kTick);
  EXPECT_EQ(first->getParent(), nullptr);
  // Taking out one gate must leave the others in the layer, also when both are handled in the same
  // step.
  EXPECT_EQ(second->getParent(), n.gateLayer);
}

TEST_F(RunSceneStructureTest, NodesFollowTheModel) {
  buildScene();
  playIntro();
  const GameScene::Nodes& n = scene_->getNodes();
  // The tsunami's approach runs on for 13 s from the intro's start.
  EXPECT_TRUE(scene_->getIntroFlag());
  // With impacts off the beast runs through whatever the map brings. A collision could otherwise
  // end the run before the 1000 frames are over, and the state would no longer be Running.
  model_->getPlayer()->setAllowImpactWithImpediment(false);
  model_->getPlayer()->setAllowImpactWithMap(false);
  stepFrames(1000);
  ASSERT_EQ(model_->getGameState(), GameState::Running);
  EXPECT_FALSE(scene_->getIntroFlag());
  const engine::PointF beast = model_->getPlayer()->getPosition();
  for (engine::SkeletonNode* node : n.beasts) {
    EXPECT_FLOAT_EQ(node->getPositionX(), beast.x);
    EXPECT_FLOAT_EQ(node->getPositionY(), beast.y);
  }
  EXPECT_FLOAT_EQ(n.tsunami->getPositionX(), model_->getTsunami()->getPosition().x);
  int checked = 0;
  for (const auto& object : *model_->getMapObjectList()) {
    engine::Node* node = scene_->getObjectNodes().find(object->getTag());
    // An object of the model may have no node yet, as they are made at most two a frame. Such
    // objects are passed over, and the count after the loop makes sure that some were compared.
    if (node == nullptr) {
      continue;
    }
    ++checked;
    const bool animated = dynamic_cast<engine::SkeletonNode*>(node) != nullptr;
    // A skeleton stands at the object's own x and y, a sprite at the middle of its box. For an
    // object at (100, 5) sized 400 by 300 that is (100, 5) against (300, 155).
    const engine::PointF want =
        animated ? engine::PointF(object->getX(), object->getY()) : object->getCenterPosition();
    EXPECT_FLOAT_EQ(node->getPositionX(), want.x);
    EXPECT_FLOAT_EQ(node->getPositionY(), want.y);
  }
  EXPECT_GT(checked, 0);
  const std::string metres =
      std::to_string(static_cast<int>(model_->getDistanceAchieved()) / 100) + " m";
  EXPECT_EQ(n.distanceLabel->getString(), metres);
}

// The model's list is handed over by event 133 and goes on changing; the
// scene keeps its own list of what still needs a node.
TEST_F(RunSceneStructureTest, ObjectsAddedAreCopiedAndDroppedWhenGoneBeforeTheirNode) {
  buildScene(false);
  engine::RefPtr<engine::RefList<GameObject>> handed = engine::RefList<GameObject>::create();
  // The test holds both objects itself, because it empties the handed list and has the soul
  // dropped from the pending one, yet reads their tags afterwards.
  engine::RefPtr<GameObject> soul = objectOfType(GameObjectType::Soul);
  engine::RefPtr<GameObject> block = objectOfType(GameObjectType::MapBlock);
  handed->pushBack(soul.get());
  handed->pushBack(block.get());
  engine::RefList<GameObject>* pending = scene_->getGameObjectList();
  const size_t before = pending->size();
  model_->fireEvent(GameEvent::create(EventCode::MapObjectsAdded, handed.get()));
  EXPECT_NE(pending, handed.get());
  // Emptying the handed list must not touch the scene's copy: both objects are still counted in
  // the next check.
  handed->clear();
  EXPECT_EQ(pending->size(), before + 2);

  // The soul passes while it still waits for a node, so it has to leave the pending list, or a
  // later step would make a node for an object already gone.
  model_->fireEvent(GameEvent::create(EventCode::SoulPassed, soul.get()));
  EXPECT_FALSE(pending->contains(soul.get()));
  EXPECT_TRUE(pending->contains(block.get()));
  // The limit of 200 steps ends the loop even if the list never empties, so a fault shows as a
  // failed check and not as a hang.
  for (int i = 0; i < 200 && !pending->empty(); ++i) {
    scene_->step(kTick);
  }
  EXPECT_EQ(scene_->getObjectNodes().find(soul->getTag()), nullptr);
  EXPECT_NE(scene_->getObjectNodes().find(block->getTag()), nullptr);
  // The block has its node by now, so the same kind of event has to remove it from the object
  // nodes instead.
  model_->fireEvent(GameEvent::create(EventCode::MapBlockPassed, block.get()));
  EXPECT_EQ(scene_->getObjectNodes().find(block->getTag()), nullptr);
}

// The scene holds the list it is given, and a world object whose picture
// no sheet has still gets a node: an empty one, a gap on screen.
TEST_F(RunSceneStructureTest, PendingListIsHeldAndMissingPicturesAreGaps) {
  buildScene(false);
  engine::RefList<GameObject>* list = engine::RefList<GameObject>::create();
  scene_->setGameObjectList(list);
  // Draining the pool gives up the hold that create() left there. From here on only the scene's
  // own hold keeps the list alive, and the test goes on using it.
  engine::AutoreleasePool::getInstance().drain();
  ASSERT_EQ(scene_->getGameObjectList(), list);
  GameObject* decoration = objectOfType(GameObjectType::Decoration);
  decoration->setFileName("no_such_picture.png");
  list->pushBack(decoration);
  scene_->step(kTick);
  auto* node = dynamic_cast<engine::Sprite*>(scene_->getObjectNodes().find(decoration->getTag()));
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->getTexture(), nullptr);
  EXPECT_EQ(node->getParent(), scene_->getNodes().decorationLayer);
}

}  // namespace
