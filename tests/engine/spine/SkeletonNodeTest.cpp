/*
 * Runs skeleton nodes inside a live scene and checks what reaches the renderer and the texture
 * cache. The fixture hands the director a renderer that stores triangle batches, starts a scene,
 * then loads one set of rig data that the nodes share. A test adds a node, sets its animation or
 * look, steps frames so that the node updates and draws, and reads the batches of the latest
 * frame. Twenty steps move a track by 0.2 seconds, so a step counts as 0.01 seconds in the sums
 * below.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RigFixture.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/SkeletonNode.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using engine::BlendMode;
using engine::ColorRGBA;
using engine::SkeletonNode;

// Keeps every triangle batch of a frame.
class RecordingRenderer : public engine::Renderer {
 public:
  // The vertices are copied because the batch is read after the draw call has returned. The
  // texture stays a plain pointer, used for comparing identity, and is not kept alive by the
  // batch.
  struct Batch {
    const engine::Texture* texture;
    std::vector<engine::Vertex> vertices;
    int triangles;
    BlendMode blend;
  };

  // Clearing here, not in endFrame, leaves a finished frame's batches readable until the next one
  // begins. A frame that draws nothing therefore leaves the list empty.
  void beginFrame(const ColorRGBA&, float) override { batches.clear(); }
  void endFrame() override {}
  // The index values are dropped and just their count is kept as triangles: a quad of six indices
  // counts as 2.
  void drawTriangles(const engine::Texture* texture, const engine::Vertex* vertices,
                     int vertexCount, const int*, int indexCount, BlendMode blend) override {
    batches.push_back({texture, std::vector<engine::Vertex>(vertices, vertices + vertexCount),
                       indexCount / 3, blend});
  }
  void drawQuad(const engine::Texture*, const engine::Vertex[4], BlendMode) override {}
  void pushScissor(const engine::RectF&) override {}
  void popScissor() override {}

  std::vector<Batch> batches;
};

class SkeletonNodeTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto renderer = std::make_unique<RecordingRenderer>();
    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
    // director owns the renderer from then on.
    renderer_ = renderer.get();
    director()->setRenderer(std::move(renderer));
    scene_ = engine::Scene::create();
    director()->runWithScene(scene_);
    data_ = loadRigData();
    ASSERT_NE(data_, nullptr);
  }
  SkeletonNode* addRig() {
    SkeletonNode* node = SkeletonNode::createWithData(data_);
    scene_->addChild(node);
    return node;
  }
  // Reads the bone's own rotation, not its world rotation. It is 90 in the setup pose, and
  // animated turns are added to that.
  float bodyRotation(SkeletonNode* node) {
    return node->getSkeleton()->findBone("body")->getRotation();
  }

  RecordingRenderer* renderer_ = nullptr;
  engine::Scene* scene_ = nullptr;
  engine::spine::SkeletonData* data_ = nullptr;
};

TEST_F(SkeletonNodeTest, NodesShareTheDataTheyAreMadeFrom) {
  SkeletonNode* first = addRig();
  SkeletonNode* second = addRig();
  EXPECT_EQ(first->getSkeletonData(), data_);
  EXPECT_EQ(second->getSkeletonData(), data_);
  EXPECT_NE(first->getSkeleton(), second->getSkeleton());
  first->setAnimation(1, "swing", true);
  // Fifty steps are 0.5 seconds, halfway through a turn of 90 over the first second, so the first
  // body stands at 90 + 45 = 135. The second node shares the data but has its own pose and stays
  // at 90.
  stepFrames(50);
  EXPECT_NEAR(bodyRotation(first), 135.0f, 1e-2f);
  EXPECT_FLOAT_EQ(bodyRotation(second), 90.0f);
}

TEST_F(SkeletonNodeTest, StepsAdvanceTheTrackUnlessPaused) {
  SkeletonNode* node = addRig();
  engine::spine::TrackEntry* entry = node->setAnimation(1, "swing", false);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(node->getCurrent(1), entry);
  stepFrames(20);
  EXPECT_NEAR(entry->getTrackTime(), 0.2f, 1e-4f);
  node->pause();
  stepFrames(20);
  EXPECT_NEAR(entry->getTrackTime(), 0.2f, 1e-4f);
  node->resume();
  node->setTimeScale(2.0f);
  EXPECT_FLOAT_EQ(node->getTimeScale(), 2.0f);
  // At double speed ten steps add 10 x 0.01 x 2 = 0.2 to the 0.2 reached before the pause, which
  // gives 0.4. Had the paused steps counted, the sum would be higher.
  stepFrames(10);
  EXPECT_NEAR(entry->getTrackTime(), 0.4f, 1e-4f);
  // A one-shot animation holds its last pose.
  stepFrames(200);
  EXPECT_TRUE(entry->isComplete());
  // The 200 steps add 4 seconds to an animation 2 seconds long. Its last key turns the body by
  // -90, and 90 - 90 = 0.
  EXPECT_NEAR(bodyRotation(node), 0.0f, 1e-3f);
}

TEST_F(SkeletonNodeTest, UnknownAnimationIsLoggedAndChangesNothing) {
  SkeletonNode* node = addRig();
  engine::spine::TrackEntry* entry = node->setAnimation(1, "swing", true);
  stepFrames(50);
  LogCapture log;
  EXPECT_EQ(node->setAnimation(1, "animation-09", true), nullptr);
  EXPECT_TRUE(log.contains("AnimationState: no animation \"animation-09\""));
  // The failed call must keep the running entry itself, not restart it: the body is still at the
  // 0.5 second pose of 135.
  EXPECT_EQ(node->getCurrent(1), entry);
  EXPECT_NEAR(bodyRotation(node), 135.0f, 1e-2f);
}

TEST_F(SkeletonNodeTest, MissingFilesMakeANodeThatDrawsNothing) {
  LogCapture log;
  SkeletonNode* node = SkeletonNode::createWithFile("spine/none.json", "spine/rig.atlas");
  // A failed load gives a node without a skeleton instead of null, so callers can place it in a
  // scene and call it as usual. Its setAnimation then returns null.
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->getSkeleton(), nullptr);
  EXPECT_TRUE(log.contains("SkeletonJson: missing file \"spine/none.json\""));
  EXPECT_EQ(node->setAnimation(1, "swing", true), nullptr);
  SkeletonNode* noAtlas = SkeletonNode::createWithFile("spine/rig.json", "spine/none.atlas");
  ASSERT_NE(noAtlas, nullptr);
  EXPECT_EQ(noAtlas->getSkeletonData(), nullptr);
  EXPECT_EQ(SkeletonNode::createWithData(nullptr)->getSkeleton(), nullptr);
  scene_->addChild(node);
  scene_->addChild(noAtlas);
  // One step with both empty nodes in the scene takes them through update and draw without a
  // skeleton.
  stepFrames(1);
  EXPECT_TRUE(renderer_->batches.empty());
}

TEST_F(SkeletonNodeTest, ReadsFromFilesAtAScale) {
  SkeletonNode* node = SkeletonNode::createWithFile("spine/rig.json", "spine/rig.atlas", 2.0f);
  ASSERT_NE(node, nullptr);
  ASSERT_NE(node->getSkeleton(), nullptr);
  // The body's setup x of 10 doubles to 20. It is read before any frame has run, so a new node
  // must already have its world transforms.
  EXPECT_FLOAT_EQ(node->getSkeleton()->findBone("body")->getWorldX(), 20.0f);
  ASSERT_NE(node->setAnimation(1, "blink", false), nullptr);
}

TEST_F(SkeletonNodeTest, DrawsSlotsInOrderTintedAndBlendedPerSlot) {
  SkeletonNode* node = addRig();
  node->setPosition(100.0f, 200.0f);
  node->setOpacity(128);
  node->setColor(ColorRGBA(255, 128, 255));
  stepFrames(1);
  // The rig has three slots, but the third has no attachment in the setup pose and adds nothing.
  ASSERT_EQ(renderer_->batches.size(), 2u);
  const auto& back = renderer_->batches[0];
  EXPECT_EQ(back.blend, BlendMode::Normal);
  EXPECT_EQ(back.triangles, 2);
  ASSERT_EQ(back.vertices.size(), 4u);
  // Red slot, white attachment, under the node's tint and opacity.
  EXPECT_EQ(back.vertices[0].color, ColorRGBA(255, 0, 0, 128));
  // The square's corner is at (-10, -10) from the node, which stands at (100, 200): 100 - 10 = 90,
  // and 200 - 10 = 190 for y.
  EXPECT_FLOAT_EQ(back.vertices[0].position.x, 90.0f);
  EXPECT_FLOAT_EQ(back.vertices[0].position.y, 190.0f);
  EXPECT_FLOAT_EQ(back.vertices[0].texCoord.y, 0.5f);
  const auto& front = renderer_->batches[1];
  EXPECT_EQ(front.blend, BlendMode::Additive);
  // Both regions lie on one page, so it is the change of blend mode that splits them into two
  // batches.
  EXPECT_EQ(front.texture, back.texture);
  // Green slot times the node's green, half-transparent attachment.
  EXPECT_EQ(front.vertices[0].color, ColorRGBA(0, 128, 0, 64));

  // Draw order keys reorder the batches: "back" goes on top.
  node->setOpacity(255);
  node->setAnimation(1, "blink", false);
  // Jumps past the keys at 0.5 seconds, so one step is enough to see their effect.
  node->getCurrent(1)->setTrackTime(0.6f);
  stepFrames(1);
  ASSERT_EQ(renderer_->batches.size(), 2u);
  EXPECT_EQ(renderer_->batches[0].blend, BlendMode::Additive);
  EXPECT_EQ(renderer_->batches[1].blend, BlendMode::Normal);
  // The tip shows "dot" from 0.5 on: one more quad in the first batch.
  EXPECT_EQ(renderer_->batches[0].triangles, 2);
  // The order is now front, tip, back. Tip and back are neighbours that share page and blend mode,
  // so they join in the second batch: two quads, four triangles.
  EXPECT_EQ(renderer_->batches[1].triangles, 4);
}

TEST_F(SkeletonNodeTest, PagesItDrawsSurviveAPurgeOfUnusedTextures) {
  engine::TextureCache& cache = director()->getTextureCache();
  // Holds a reference of the test's own, because addRig uses the data again after the first node
  // is removed.
  const engine::RefPtr<engine::spine::SkeletonData> keep = data_;
  SkeletonNode* node = addRig();
  stepFrames(1);
  engine::Texture* page = cache.getTextureForKey("spine/rig.png");
  ASSERT_NE(page, nullptr);
  // The run scene purges every second; a page on screen must not be read
  // from disk again the next frame.
  cache.removeUnusedTextures();
  EXPECT_EQ(cache.getTextureForKey("spine/rig.png"), page);
  stepFrames(1);
  ASSERT_FALSE(renderer_->batches.empty());
  EXPECT_EQ(renderer_->batches[0].texture, page);
  // A hidden effect made after its pages were loaded keeps them as well.
  node->removeFromParent();
  stepFrames(1);
  SkeletonNode* hidden = addRig();
  hidden->setVisible(false);
  stepFrames(1);
  cache.removeUnusedTextures();
  EXPECT_EQ(cache.getTextureForKey("spine/rig.png"), page);
  hidden->setVisible(true);
  node = hidden;
  // Dropped from the cache by name, the page still draws for this node.
  cache.removeTextureForKey("spine/rig.png");
  stepFrames(1);
  // The cache has let go of the page here, so the node's own reference is what keeps it valid.
  EXPECT_EQ(renderer_->batches[0].texture, page);
  EXPECT_EQ(cache.getTextureForKey("spine/rig.png"), nullptr);
  node->removeFromParent();
  stepFrames(1);
  cache.removeUnusedTextures();
  // The cache ends empty although `keep` still holds the skeleton data.
  EXPECT_EQ(cache.getTextureCount(), 0u);
}

TEST_F(SkeletonNodeTest, HiddenOrTransparentNodesDrawNothing) {
  SkeletonNode* node = addRig();
  node->setOpacity(0);
  stepFrames(1);
  EXPECT_TRUE(renderer_->batches.empty());
  // Opacity goes back to full first, so the second check rests on visibility alone.
  node->setOpacity(255);
  node->setVisible(false);
  stepFrames(1);
  EXPECT_TRUE(renderer_->batches.empty());
}

TEST_F(SkeletonNodeTest, BoundingBoxIsWhatItDrawsInTheParentSpace) {
  SkeletonNode* node = addRig();
  node->setPosition(100.0f, 200.0f);
  node->setScale(2.0f);
  // The pose spans -10 to 12 across and -10 to 45 up. Doubled and moved by (100, 200), that is 100
  // - 20 = 80 to 100 + 24 = 124, and 200 - 20 = 180 to 200 + 90 = 290.
  const engine::RectF box = node->getBoundingBox();
  EXPECT_FLOAT_EQ(box.getMinX(), 80.0f);
  EXPECT_FLOAT_EQ(box.getMaxX(), 124.0f);
  EXPECT_FLOAT_EQ(box.getMinY(), 180.0f);
  EXPECT_FLOAT_EQ(box.getMaxY(), 290.0f);
  SkeletonNode* empty = SkeletonNode::createWithData(nullptr);
  empty->setPosition(5.0f, 6.0f);
  // Without a skeleton the box has no size but still sits at the node's position.
  EXPECT_EQ(empty->getBoundingBox(), engine::RectF(5.0f, 6.0f, 0.0f, 0.0f));
}

}  // namespace
