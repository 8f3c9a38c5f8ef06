/*
 * Checks how a node keeps and orders its children, converts between its own, its parent's and
 * world coordinates, and counts the nodes alive, all without drawing. Each parent is held by a
 * RefPtr, while children are plain pointers that live through their parent or the autorelease
 * pool. The ordering tests read the sorted list between changes, since a read is what may leave a
 * stale order behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Sprite.h"
#include "support/EngineTest.h"

namespace {

class NodeTest : public EngineTest {};

}  // namespace

TEST_F(NodeTest, ChildrenAreFoundByTagAndSortedByZThenArrival) {
  engine::RefPtr<engine::Node> parent(engine::Node::create());
  engine::Node* a = engine::Node::create();
  engine::Node* b = engine::Node::create();
  engine::Node* c = engine::Node::create();
  parent->addChild(a, 2, 10);
  parent->addChild(b, 1, 11);
  parent->addChild(c, 2, 12);
  EXPECT_EQ(parent->getChildByTag(11), b);
  EXPECT_EQ(parent->getChildByTag(99), nullptr);
  // b has the lowest z, 1. a and c share z 2, so they keep the order in which they were added.
  EXPECT_EQ(parent->getSortedChildren(), (std::vector<engine::Node*>{b, a, c}));
  parent->removeChildByTag(10);
  EXPECT_EQ(parent->getChildrenCount(), 2u);
  EXPECT_EQ(a->getParent(), nullptr);
  // A child with a parent is refused elsewhere.
  engine::RefPtr<engine::Node> other(engine::Node::create());
  other->addChild(b);
  EXPECT_EQ(b->getParent(), parent.get());
}

// The drawing order is kept between changes: each change after a read
// must show in the next read.
TEST_F(NodeTest, DrawingOrderFollowsEveryChangeAfterItWasRead) {
  engine::RefPtr<engine::Node> parent(engine::Node::create());
  engine::Node* a = engine::Node::create();
  engine::Node* b = engine::Node::create();
  engine::Node* c = engine::Node::create();
  parent->addChild(a, 0);
  parent->addChild(b, 1);
  using Order = std::vector<engine::Node*>;
  EXPECT_EQ(parent->getSortedChildren(), (Order{a, b}));
  a->setLocalZOrder(2);
  EXPECT_EQ(parent->getSortedChildren(), (Order{b, a}));
  parent->addChild(c, 1);
  EXPECT_EQ(parent->getSortedChildren(), (Order{b, c, a}));
  // b already has z 1, so this is no change: it must not count as a new arrival and move b behind
  // c.
  b->setLocalZOrder(1);
  EXPECT_EQ(parent->getSortedChildren(), (Order{b, c, a}));
  // c is added back below, so it has to outlive its removal; the pool, not drained here, still
  // holds it.
  parent->removeChild(c);
  EXPECT_EQ(parent->getSortedChildren(), (Order{b, a}));
  // Back in, it arrives last among equals.
  parent->addChild(c, 1);
  b->setLocalZOrder(-1);
  EXPECT_EQ(parent->getSortedChildren(), (Order{b, c, a}));
  parent->removeAllChildren();
  EXPECT_TRUE(parent->getSortedChildren().empty());
}

TEST_F(NodeTest, TransformsHonourAnchorScaleAndParents) {
  engine::RefPtr<engine::Node> parent(engine::Node::create());
  parent->setPosition(100.0f, 50.0f);
  parent->setScale(2.0f);
  engine::Node* child = engine::Node::create();
  child->setContentSize(engine::SizeF(20.0f, 10.0f));
  child->setAnchorPoint(engine::PointF(0.5f, 0.5f));
  child->setPosition(10.0f, 10.0f);
  parent->addChild(child);
  const engine::RectF box = child->getBoundingBox();
  // The box is in the parent's space and leaves out the parent's scale: 10 - 0.5 * 20 = 0 and 10 -
  // 0.5 * 10 = 5.
  EXPECT_FLOAT_EQ(box.getMinX(), 0.0f);
  EXPECT_FLOAT_EQ(box.getMinY(), 5.0f);
  const engine::PointF world = child->convertToWorldSpace(engine::PointF(0.0f, 0.0f));
  // The child's origin is (0, 5) in the parent; doubled and moved by (100, 50) it becomes (100,
  // 60).
  EXPECT_FLOAT_EQ(world.x, 100.0f);
  EXPECT_FLOAT_EQ(world.y, 60.0f);
  const engine::PointF back = child->convertToNodeSpace(world);
  // An absolute tolerance, because EXPECT_FLOAT_EQ allows next to nothing around zero and the way
  // back may round.
  EXPECT_NEAR(back.x, 0.0f, 1e-4f);
  EXPECT_NEAR(back.y, 0.0f, 1e-4f);
}

TEST_F(NodeTest, MissingPictureGivesNoSprite) {
  // Failure is a null pointer, not an empty sprite, so callers have to test the result.
  EXPECT_EQ(engine::Sprite::create("no/such/picture.png"), nullptr);
  EXPECT_EQ(engine::Sprite::createWithSpriteFrameName("nothing.png"), nullptr);
}

TEST_F(NodeTest, LiveCountFollowsCreationAndDestruction) {
  // The count covers the whole process, so the test compares with the number at its start and not
  // with zero.
  const size_t before = engine::Node::getLiveCount();
  {
    engine::RefPtr<engine::Node> parent(engine::Node::create());
    parent->addChild(engine::Sprite::create());
    EXPECT_EQ(engine::Node::getLiveCount(), before + 2);
  }
  // Leaving the block drops the RefPtr's reference, but the pool may still hold both nodes until
  // it is drained.
  engine::AutoreleasePool::getInstance().drain();
  EXPECT_EQ(engine::Node::getLiveCount(), before);
}
