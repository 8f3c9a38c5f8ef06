/*
 * Exercises the helpers that scenes are built from: the factory that stands empty nodes in for
 * missing pictures, the subscription that ties a listener on the model to a scene's life, and the
 * popup that blocks touches and pauses what it covers. Scene changes and actions need stepFrames()
 * to take effect, while model events and touches are dispatched within the call, so their results
 * are read straight after.
 */
#include <gtest/gtest.h>

#include "Classes/scene/SceneEvents.h"
#include "engine/actions/MoveBy.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/nodes/Menu.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "framework/Model.h"
#include "scene/ModelSubscription.h"
#include "scene/NodeFactory.h"
#include "scene/PopupLayer.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

namespace {

using SceneKitTest = SceneTest;

// A node that counts the touches that reach it.
engine::Node* touchCounter(int& began) {
  engine::Node* node = engine::Node::create();
  engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
  // Swallowing is off so that the counter itself does not keep a touch from anyone else; a touch
  // it misses was taken by something before it.
  listener->setSwallowTouches(false);
  // The count is captured by reference, so the caller's variable must live as long as touches can
  // reach the node.
  listener->onTouchBegan = [&began](engine::Touch*) {
    ++began;
    return true;
  };
  engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(
      listener, node);
  return node;
}

// Unlike the tap of the menu scene tests, this one takes a world position and steps no frame, so a
// scene change requested by a tap would still be pending on return.
void tap(const engine::PointF& at) {
  engine::EventDispatcher& input = engine::Director::getInstance()->getEventDispatcher();
  input.dispatchTouchBegan(0, at);
  input.dispatchTouchEnded(0, at);
}

}  // namespace

TEST_F(SceneKitTest, AMissingFrameIsAnEmptyNodeLoggedOnce) {
  LogCapture log;
  NodeFactory factory;
  engine::Sprite* first = factory.createSprite("nowhere.png");
  engine::Sprite* second = factory.createSprite("nowhere.png");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->getContentSize().width, 0.0f);
  EXPECT_NE(factory.createButton("gone_normal.png", "gone_selected.png", nullptr), nullptr);
  EXPECT_NE(factory.createButton("gone_normal.png", "", nullptr, "gone_disabled.png"), nullptr);
  // Both pictures are missing, yet the toggle keeps its two items, so code that selects an item by
  // index still finds it.
  engine::MenuItemToggle* toggle = factory.createToggle({"off.png", "on.png"}, nullptr);
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(toggle->getSubItemCount(), 2u);
  EXPECT_NE(factory.createToggle({}, nullptr), nullptr);
  int nowhere = 0;
  for (const std::string& line : log.lines()) {
    // The whole line is compared, so the messages about the other missing names do not add to the
    // count.
    nowhere += line == "NodeFactory: missing frame \"nowhere.png\"" ? 1 : 0;
  }
  EXPECT_EQ(nowhere, 1);
  // The set names a frame once however often it was asked for, as nowhere.png and gone_normal.png
  // were, each twice.
  EXPECT_EQ(factory.getMissingFrames(),
            (std::set<std::string>{"nowhere.png", "gone_normal.png", "gone_selected.png",
                                   "gone_disabled.png", "off.png", "on.png"}));
}

TEST_F(SceneKitTest, ASubscriptionHearsTheModelUntilItsSceneLeavesTheStage) {
  engine::RefPtr<Model> model(engine::createWithSetUp<Model>());
  engine::RefPtr<SceneEvents> events(SceneEvents::create());
  engine::Scene* scene = engine::Scene::create();
  // This reference keeps the subscription alive after its scene is gone. That the listener is
  // removed nonetheless shows that leaving the stage ends it, not its destruction.
  engine::RefPtr<ModelSubscription> subscription(
      ModelSubscription::create(model.get(), events.get(), &SceneEvents::hear));
  ASSERT_TRUE(subscription);
  scene->addChild(subscription.get());
  // Heard before the scene is on stage: a run starts before its scene shows.
  model->fireEvent(GameEvent::create(EventCode::MapChanged));
  director()->replaceScene(scene);
  // A replaced scene takes the stage at the next frame; without this step the second event would
  // be fired with the scene still waiting.
  stepFrames(1);
  model->fireEvent(GameEvent::create(EventCode::SoulsGained));
  director()->replaceScene(engine::Scene::create());
  stepFrames(1);
  model->fireEvent(GameEvent::create(EventCode::SoulsSpent));
  // MapChanged and SoulsGained were heard, SoulsSpent came after the scene had left.
  EXPECT_EQ(events->heard.size(), 2u);
  EXPECT_FALSE(subscription->isSubscribed());
  EXPECT_EQ(model->getEventListeners()->size(), 0u);
}

// A scene that was never on stage gets no exit, so here the subscription has to end by being
// destroyed.
TEST_F(SceneKitTest, ASubscriptionOfASceneNeverShownEndsWithIt) {
  engine::RefPtr<Model> model(engine::createWithSetUp<Model>());
  engine::RefPtr<SceneEvents> events(SceneEvents::create());
  {
    engine::RefPtr<engine::Scene> scene(engine::Scene::create());
    scene->addChild(ModelSubscription::create(model.get(), events.get(), &SceneEvents::hear));
    EXPECT_EQ(model->getEventListeners()->size(), 1u);
  }
  // The objects made by create() may still be held by the autorelease pool after the block drops
  // its reference; draining the pool lets the scene and its child go.
  engine::AutoreleasePool::getInstance().drain();
  EXPECT_EQ(model->getEventListeners()->size(), 0u);
  EXPECT_EQ(
      ModelSubscription::create(static_cast<Model*>(nullptr), events.get(), &SceneEvents::hear),
      nullptr);
}

TEST_F(SceneKitTest, AnOpenPopupTakesTheTouchesAndSwipesBehindItButNotItsOwnButtons) {
  int behind = 0;
  scene_->addChild(touchCounter(behind));
  PopupLayer* popup = PopupLayer::create();
  int pressed = 0;
  engine::MenuItem* button =
      engine::MenuItem::create([&pressed](engine::RefCounted*) { ++pressed; });
  // With its anchor in the middle the button spans 150 to 250 both ways, so a tap at (200, 200)
  // hits it and one at (600, 600) reaches the node behind.
  button->setContentSize(engine::SizeF(100.0f, 100.0f));
  button->setAnchorPoint(engine::PointF(0.5f, 0.5f));
  button->setPosition(200.0f, 200.0f);
  popup->addChild(engine::Menu::create(button));
  scene_->addChild(popup);
  stepFrames(1);

  tap(engine::PointF(600.0f, 600.0f));
  EXPECT_EQ(behind, 1) << "a closed popup lets touches through";
  popup->open(nullptr);
  tap(engine::PointF(600.0f, 600.0f));
  director()->getEventDispatcher().dispatchSwipe(engine::SwipeDirection::Up);
  tap(engine::PointF(200.0f, 200.0f));
  // Still 1 from the tap before the popup opened: neither tap made while it was open got through,
  // though the second one pressed the button.
  EXPECT_EQ(behind, 1);
  EXPECT_EQ(pressed, 1);
  popup->close();
  tap(engine::PointF(600.0f, 600.0f));
  EXPECT_EQ(behind, 2);
}

TEST_F(SceneKitTest, AnOpenPopupHoldsTheSubtreeItCoversAndResumesOnlyWhatItHeld) {
  engine::Node* world = engine::Node::create();
  engine::Node* runner = engine::Node::create();
  engine::Node* sleeper = engine::Node::create();
  world->addChild(runner);
  world->addChild(sleeper);
  PopupLayer* popup = PopupLayer::create();
  engine::Node* popupChild = engine::Node::create();
  popup->addChild(popupChild);
  world->addChild(popup);
  scene_->addChild(world);
  stepFrames(1);
  // Paused by hand before the popup opens, so that closing has to tell this node from the ones the
  // popup paused.
  sleeper->pause();
  runner->runAction(engine::MoveBy::create(1.0f, engine::PointF(100.0f, 0.0f)));
  popupChild->runAction(engine::MoveBy::create(1.0f, engine::PointF(100.0f, 0.0f)));

  // The popup is itself a child of the subtree it covers, so it has to leave itself and its own
  // children out of the pause; otherwise its animations would freeze too.
  popup->open(world);
  stepFrames(10);
  EXPECT_FLOAT_EQ(runner->getPositionX(), 0.0f);
  EXPECT_GT(popupChild->getPositionX(), 0.0f) << "the popup itself keeps running";
  EXPECT_TRUE(world->isPaused());
  EXPECT_FALSE(popup->isPaused());
  popup->close();
  stepFrames(10);
  EXPECT_GT(runner->getPositionX(), 0.0f);
  EXPECT_FALSE(world->isPaused());
  EXPECT_TRUE(sleeper->isPaused()) << "paused before the popup opened";
}
