/*
 * Sends touches and keys straight into the dispatcher and compares what the listeners heard, and
 * in which order. The fixture puts a scene on stage, hangs listeners on nodes and lets their
 * callbacks append to one log, so the expected result is a single list of lines. A touch is
 * offered from the front-most node backwards; the listeners that claim it then hear its moves and
 * its end under the same id. Two tests replace a callback after listen(), and the replacement
 * writes nothing to the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/EventDispatcher.h"
#include "engine/nodes/Scene.h"
#include "support/EngineTest.h"

using engine::EventDispatcher;
using engine::EventListenerKeyboard;
using engine::EventListenerTouchOneByOne;
using engine::KeyCode;
using engine::Node;
using engine::PointF;
using engine::Touch;

namespace {

// Nodes whose listeners write what they hear into one shared log.
class EventDispatcherTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene_ = engine::Scene::create();
    director()->runWithScene(scene_);
  }

  EventDispatcher& dispatcher() { return director()->getEventDispatcher(); }

  // claims is what the began callback answers: true makes the listener follow the touch, false
  // lets it pass to the node behind. The listener is returned so that a test can change it after
  // registration.
  EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claims = true) {
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this, name, claims](Touch*) {
      log_.push_back(name + " began");
      return claims;
    };
    listener->onTouchMoved = [this, name](Touch*) { log_.push_back(name + " moved"); };
    listener->onTouchEnded = [this, name](Touch*) { log_.push_back(name + " ended"); };
    listener->onTouchCancelled = [this, name](Touch*) { log_.push_back(name + " cancelled"); };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
  }

  Node* addNode(Node* parent, int z) {
    Node* node = Node::create();
    parent->addChild(node, z);
    return node;
  }

  void tap() {
    dispatcher().dispatchTouchBegan(0, PointF(10.0f, 10.0f));
    dispatcher().dispatchTouchMoved(0, PointF(12.0f, 10.0f));
    dispatcher().dispatchTouchEnded(0, PointF(12.0f, 10.0f));
  }

  engine::Scene* scene_ = nullptr;
  std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

TEST_F(EventDispatcherTest, FrontMostNodeIsAskedFirstAndSwallowsWhatItClaims) {
  Node* back = addNode(scene_, 0);
  Node* front = addNode(scene_, 1);
  // Listened to in the opposite order, to show the scene graph decides.
  listen(front, "front");
  listen(back, "back");
  tap();
  EXPECT_EQ(log_, (Log{"front began", "front moved", "front ended"}));
}

TEST_F(EventDispatcherTest, OrderFollowsDrawingOrderThroughTheTree) {
  // The parent draws over its child of negative z, under the one of
  // positive z; a later sibling draws over an earlier one of equal z.
  Node* parent = addNode(scene_, 0);
  Node* below = addNode(parent, -1);
  Node* above = addNode(parent, 1);
  Node* later = addNode(scene_, 0);
  for (auto [node, name] : {std::pair<Node*, const char*>{below, "below"},
                            {parent, "parent"},
                            {above, "above"},
                            {later, "later"},
                            {later, "later again"}}) {
    // Each listener refuses, so the touch travels past the whole tree and the log shows the full
    // order. The two on one node keep the order in which they were added.
    listen(node, name, false);
  }
  dispatcher().dispatchTouchBegan(0, PointF());
  EXPECT_EQ(log_, (Log{"later began", "later again began", "above began", "parent began",
                       "below began"}));
  EXPECT_EQ(dispatcher().getActiveTouchCount(), 0u);
}

TEST_F(EventDispatcherTest, RefusedTouchGoesToTheNodeBehind) {
  Node* back = addNode(scene_, 0);
  Node* front = addNode(scene_, 1);
  listen(front, "front", false);
  listen(back, "back");
  tap();
  EXPECT_EQ(log_, (Log{"front began", "back began", "back moved", "back ended"}));
}

TEST_F(EventDispatcherTest, NonSwallowingClaimShareTheTouch) {
  Node* back = addNode(scene_, 0);
  Node* front = addNode(scene_, 1);
  // front claims the touch yet lets it through, so back may claim it as well and both hear the
  // end.
  listen(front, "front")->setSwallowTouches(false);
  listen(back, "back");
  dispatcher().dispatchTouchBegan(0, PointF());
  dispatcher().dispatchTouchEnded(0, PointF());
  EXPECT_EQ(log_, (Log{"front began", "back began", "front ended", "back ended"}));
}

TEST_F(EventDispatcherTest, HiddenPausedDisabledAndOffStageNodesHearNothing) {
  // The barred nodes on stage stand at z 5, 4 and 3, in front of the shown one at 0. Were one of
  // them heard, it would claim and swallow the tap, and the log would start with its name.
  Node* hiddenParent = addNode(scene_, 5);
  hiddenParent->setVisible(false);
  listen(addNode(hiddenParent, 0), "under hidden");
  Node* paused = addNode(scene_, 4);
  paused->pause();
  listen(paused, "paused");
  listen(addNode(scene_, 3), "disabled")->setEnabled(false);
  Node* offStage = Node::create();
  listen(offStage, "off stage");
  listen(addNode(scene_, 0), "shown");
  tap();
  EXPECT_EQ(log_, (Log{"shown began", "shown moved", "shown ended"}));
}

TEST_F(EventDispatcherTest, NodeRemovedInItsOwnCallbackIsSafeAndForgotten) {
  Node* node = addNode(scene_, 0);
  // Held here because the node's end may take the listener with it, and the test still reads
  // isRegistered() afterwards.
  engine::RefPtr<EventListenerTouchOneByOne> listener = listen(node, "node");
  listener->onTouchBegan = [node](Touch*) {
    node->removeFromParent();
    return true;
  };
  // Only the scene keeps the node now, so leaving it destroys it.
  engine::AutoreleasePool::getInstance().drain();
  dispatcher().dispatchTouchBegan(0, PointF());
  EXPECT_FALSE(listener->isRegistered());
  dispatcher().dispatchTouchEnded(0, PointF());
  // The ended callback from listen() is still in place, so an empty log shows that the listener
  // was not called for the end of the touch.
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(dispatcher().getActiveTouchCount(), 0u);
}

TEST_F(EventDispatcherTest, TouchCarriesItsLocationsAndCancelAllEndsIt) {
  Node* node = addNode(scene_, 0);
  EventListenerTouchOneByOne* listener = listen(node, "node");
  PointF start, previous, now;
  listener->onTouchMoved = [&](Touch* touch) {
    start = touch->getStartLocation();
    previous = touch->getPreviousLocation();
    now = touch->getLocation();
  };
  dispatcher().dispatchTouchBegan(3, PointF(1.0f, 2.0f));
  dispatcher().dispatchTouchMoved(3, PointF(5.0f, 6.0f));
  // The previous location is now that of the last move, (5, 6), while the start stays at (1, 2).
  dispatcher().dispatchTouchMoved(3, PointF(7.0f, 9.0f));
  EXPECT_EQ(start, PointF(1.0f, 2.0f));
  EXPECT_EQ(previous, PointF(5.0f, 6.0f));
  EXPECT_EQ(now, PointF(7.0f, 9.0f));
  dispatcher().cancelAllTouches();
  // Cancelling has forgotten id 3, so this late end reaches nobody.
  dispatcher().dispatchTouchEnded(3, PointF());
  EXPECT_EQ(log_, (Log{"node began", "node cancelled"}));
}

TEST_F(EventDispatcherTest, TakingATouchOverCancelsItForTheOthers) {
  Node* back = addNode(scene_, 0);
  Node* front = addNode(scene_, 1);
  listen(front, "front")->setSwallowTouches(false);
  EventListenerTouchOneByOne* keeper = listen(back, "back");
  dispatcher().dispatchTouchBegan(0, PointF());
  // front had to let the touch through for two listeners to hold it. keeper is spared the cancel
  // and goes on to hear the end.
  dispatcher().cancelTouchForOthers(0, keeper);
  dispatcher().dispatchTouchEnded(0, PointF());
  EXPECT_EQ(log_, (Log{"front began", "back began", "front cancelled", "back ended"}));
}

TEST_F(EventDispatcherTest, KeysReachEveryListenerOnStage) {
  std::vector<KeyCode> heard;
  for (int i = 0; i < 2; ++i) {
    EventListenerKeyboard* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [&heard](KeyCode key) { heard.push_back(key); };
    // Writes Unknown rather than the key, to tell a release from a press in the shared list: two
    // presses come first, then two releases.
    keys->onKeyReleased = [&heard](KeyCode) { heard.push_back(KeyCode::Unknown); };
    dispatcher().addEventListenerWithSceneGraphPriority(keys, addNode(scene_, i));
  }
  dispatcher().dispatchKeyPressed(KeyCode::Escape);
  dispatcher().dispatchKeyReleased(KeyCode::Escape);
  EXPECT_EQ(heard, (std::vector<KeyCode>{KeyCode::Escape, KeyCode::Escape, KeyCode::Unknown,
                                         KeyCode::Unknown}));
}

}  // namespace
