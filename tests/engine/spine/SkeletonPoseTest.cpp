/*
 * Checks the arithmetic of posing directly on a skeleton and its animation state, with no node or
 * drawing involved. The fixture builds both from one set of rig data. A test sets an animation on
 * a track, advances the state by a time, poses the skeleton, and compares bones, slots or corners
 * with values worked out by hand. The state holds the times and the skeleton holds the pose, so
 * new track times show in the skeleton only after the state is applied to it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RigFixture.h"
#include "engine/spine/AnimationState.h"
#include "engine/spine/RegionAttachment.h"
#include "engine/spine/Skeleton.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using engine::ColorRGBA;
using engine::PointF;
using engine::spine::AnimationState;
using engine::spine::Bone;
using engine::spine::Skeleton;
using engine::spine::TrackEntry;

constexpr float kTolerance = 1e-3f;

// The columns of the matrix are the bone's axes in the world: (a, c) is its x axis and (b, d) its
// y axis. A quarter turn is thus a = 0, c = 1, b = -1, d = 0.
struct WorldCase {
  const char* bone;
  float a, b, c, d, worldX, worldY;
};

// The ASSERT leaves just this helper, not the calling test, so later cases still run. The bone
// name and `when` tell failures apart.
void expectWorld(Skeleton& skeleton, const WorldCase& expected, const char* when) {
  const Bone* bone = skeleton.findBone(expected.bone);
  ASSERT_NE(bone, nullptr) << expected.bone;
  EXPECT_NEAR(bone->getA(), expected.a, kTolerance) << expected.bone << " " << when;
  EXPECT_NEAR(bone->getB(), expected.b, kTolerance) << expected.bone << " " << when;
  EXPECT_NEAR(bone->getC(), expected.c, kTolerance) << expected.bone << " " << when;
  EXPECT_NEAR(bone->getD(), expected.d, kTolerance) << expected.bone << " " << when;
  EXPECT_NEAR(bone->getWorldX(), expected.worldX, kTolerance) << expected.bone << " " << when;
  EXPECT_NEAR(bone->getWorldY(), expected.worldY, kTolerance) << expected.bone << " " << when;
}

// Poses the skeleton as a node does: setup pose, tracks, world transforms.
void pose(Skeleton& skeleton, AnimationState& state) {
  // Timelines set just what they key, so the reset comes first. Without it, values from an earlier
  // animation would stay in the pose. World transforms come last because they are computed from
  // the bone values that apply changes.
  skeleton.setToSetupPose();
  state.apply(skeleton);
  skeleton.updateWorldTransform();
}

class SkeletonPoseTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    data_ = loadRigData();
    ASSERT_NE(data_, nullptr);
    skeleton_ = std::make_unique<Skeleton>(data_);
    state_ = std::make_unique<AnimationState>(data_);
  }
  void TearDown() override {
    // Both are released before the base class tears down, in the reverse of the order in which
    // SetUp built them.
    state_.reset();
    skeleton_.reset();
    EngineTest::TearDown();
  }
  // Plays `name` once from its start up to `time` and poses the skeleton.
  void poseAt(const char* name, float time, bool loop = false) {
    // Setting the animation again replaces the entry on track 1 and starts from time 0. Calls in a
    // loop therefore don't add up their times.
    TrackEntry* entry = state_->setAnimation(1, name, loop);
    ASSERT_NE(entry, nullptr);
    state_->update(time);
    pose(*skeleton_, *state_);
  }
  float rotation(const char* bone) { return skeleton_->findBone(bone)->getRotation(); }

  engine::spine::SkeletonData* data_ = nullptr;
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
};

TEST_F(SkeletonPoseTest, SetupPoseWorldTransforms) {
  const WorldCase cases[] = {
      {"root", 1, 0, 0, 1, 0, 0},
      // Turned a quarter: its x axis points up.
      {"body", 0, -1, 1, 0, 10, 20},
      // Inherits the turn, scales its own x axis by 2.
      {"arm", 0, -1, 2, 0, 10, 25},
      // Takes only the parent's position.
      {"badge", 1, 0, 0, 1, 0, 20},
      // Sheared y axis, scaled by 2.
      {"tilt", 1, 1.41421f, 0, 1.41421f, -5, 0},
  };
  // No pose call comes before this, so a new skeleton must already have its world transforms. The
  // arm shows the chain: it sits 5 along the body's x axis, which points up from (10, 20), so it
  // lands at (10, 25).
  for (const WorldCase& c : cases) {
    expectWorld(*skeleton_, c, "in the setup pose");
  }
  const Bone* arm = skeleton_->findBone("arm");
  EXPECT_NEAR(arm->getWorldRotationX(), 90.0f, kTolerance);
  // The world scale is the length of the axis: (0, 2) for the arm's x, and (1.41421, 1.41421) for
  // tilt's y, which is also 2.
  EXPECT_NEAR(arm->getWorldScaleX(), 2.0f, kTolerance);
  EXPECT_NEAR(skeleton_->findBone("tilt")->getWorldScaleY(), 2.0f, kTolerance);
}

TEST_F(SkeletonPoseTest, SkeletonPositionAndMirrorReachEveryBone) {
  skeleton_->setPosition(100.0f, 50.0f);
  skeleton_->setScale(-1.0f, 1.0f);
  // The new position and scale reach the bones through this call. Mirroring negates a, b and the x
  // offset, then the position is added: the body's x becomes 100 - 10 = 90 and its y 50 + 20 = 70,
  // while c and d stay as they were.
  skeleton_->updateWorldTransform();
  expectWorld(*skeleton_, {"body", 0, 1, 1, 0, 90, 70}, "mirrored");
  expectWorld(*skeleton_, {"arm", 0, 1, 2, 0, 90, 75}, "mirrored");
}

TEST_F(SkeletonPoseTest, BoneTimelinesAtKeysAndBetween) {
  // The values are the bone's own, with the setup pose included: the body starts at 90 and the arm
  // at x = 5 with scale 2.
  struct Case {
    float time;
    float bodyRotation, armX, armY, armScaleX, armScaleY, armShearX, armShearY;
  };
  // Rotation: linear 0 to 90 over the first second, then stepped until -90
  // at 2. Translate, scale and shear run linearly over two seconds.
  const Case cases[] = {
      {0.0f, 90, 5, 0, 2, 1, 0, 0},         {0.5f, 135, 10, -2.5f, 3, 0.875f, 2.5f, 5},
      {1.0f, 180, 15, -5, 4, 0.75f, 5, 10}, {1.5f, 180, 20, -7.5f, 5, 0.625f, 7.5f, 15},
      {2.0f, 0, 25, -10, 6, 0.5f, 10, 20},  {3.0f, 0, 25, -10, 6, 0.5f, 10, 20},
  };
  for (const Case& c : cases) {
    // At 0.5 seconds a quarter of the two seconds has passed, so the arm's x is 5 + 20 x 0.25 = 10
    // and its scale 2 + 4 x 0.25 = 3. The case at 3 seconds lies past the end and repeats the
    // values of 2.
    poseAt("swing", c.time);
    const Bone* arm = skeleton_->findBone("arm");
    EXPECT_NEAR(rotation("body"), c.bodyRotation, kTolerance) << c.time;
    EXPECT_NEAR(arm->getX(), c.armX, kTolerance) << c.time;
    EXPECT_NEAR(arm->getY(), c.armY, kTolerance) << c.time;
    EXPECT_NEAR(arm->getScaleX(), c.armScaleX, kTolerance) << c.time;
    EXPECT_NEAR(arm->getScaleY(), c.armScaleY, kTolerance) << c.time;
    EXPECT_NEAR(arm->getShearX(), c.armShearX, kTolerance) << c.time;
    EXPECT_NEAR(arm->getShearY(), c.armShearY, kTolerance) << c.time;
  }
}

TEST_F(SkeletonPoseTest, AnimatedParentCarriesItsChildren) {
  poseAt("swing", 0.5f);
  // body at 135 degrees; arm at (10, -2.5) in it, sheared 2.5 on x.
  const Bone* arm = skeleton_->findBone("arm");
  // Sine and cosine of 135 degrees are 0.70711 and -0.70711. From the body at (10, 20), x is 10 -
  // 7.07107 + 1.76777 and y is 20 + 7.07107 + 1.76777.
  EXPECT_NEAR(arm->getWorldX(), 4.69670f, kTolerance);
  EXPECT_NEAR(arm->getWorldY(), 28.83883f, kTolerance);
  // Shear on x turns the x axis without stretching it: 135 + 2.5 = 137.5, and the scale stays 3.
  EXPECT_NEAR(arm->getWorldRotationX(), 137.5f, kTolerance);
  EXPECT_NEAR(arm->getWorldScaleX(), 3.0f, kTolerance);
}

TEST_F(SkeletonPoseTest, CurvesShapeTheValueBetweenKeys) {
  const struct {
    const char* animation;
    float time;
    float rotation;
  } cases[] = {
      {"ease", 0.0f, 0.0f},
      {"ease", 0.25f, 18.236f},
      {"ease", 0.5f, 50.0f},
      {"ease", 0.9f, 96.021f},
      {"ease", 1.0f, 100.0f},
      // The short way from 170 to -170 passes 180, not 0.
      {"wrap", 0.5f, 180.0f},
      {"wrap", 0.25f, 175.0f},
  };
  for (const auto& c : cases) {
    poseAt(c.animation, c.time);
    // A straight line would give 25 at 0.25 and 90 at 0.9, so 18.236 and 96.021 show the curve at
    // work. For "wrap" the way is 20 degrees from 170, and a quarter of it gives 175.
    EXPECT_NEAR(rotation("root"), c.rotation, 1e-2f) << c.animation << " at " << c.time;
  }
}

TEST_F(SkeletonPoseTest, SlotTimelinesChangeAttachmentColourAndDrawOrder) {
  // A reference, not a copy, so each later pose shows through it.
  const auto& slots = skeleton_->getSlots();
  const struct {
    float time;
    bool tipShown;
    ColorRGBA backColor;
    std::vector<int> drawOrder;
  } cases[] = {
      {0.0f, false, ColorRGBA(255, 0, 0, 0), {0, 1, 2}},
      {0.25f, false, ColorRGBA(191, 0, 64, 64), {0, 1, 2}},
      {0.5f, true, ColorRGBA(128, 0, 128, 128), {1, 2, 0}},
      {0.99f, true, ColorRGBA(3, 0, 252, 252), {1, 2, 0}},
      {1.0f, false, ColorRGBA(0, 0, 255, 255), {0, 1, 2}},
  };
  for (const auto& c : cases) {
    poseAt("blink", c.time);
    EXPECT_EQ(slots[2].getAttachment() != nullptr, c.tipShown) << c.time;
    // The colour runs from clear red to solid blue over one second and is rounded to the nearest
    // step. At 0.25, red is 255 x 0.75 = 191.25, giving 191, and blue is 63.75, giving 64.
    EXPECT_EQ(slots[0].getColor(), c.backColor) << c.time;
    // The list holds slot numbers from the back to the front. Order and attachment don't blend:
    // they switch at 0.5 and again at 1.
    EXPECT_EQ(skeleton_->getDrawOrder(), c.drawOrder) << c.time;
  }
  // The setup pose comes back when nothing is keyed.
  state_->clearTracks();
  pose(*skeleton_, *state_);
  EXPECT_EQ(slots[0].getColor(), ColorRGBA(255, 0, 0, 255));
  EXPECT_EQ(slots[2].getAttachment(), nullptr);
}

TEST_F(SkeletonPoseTest, LoopingWrapsAndOnceHoldsTheLastPose) {
  TrackEntry* entry = state_->setAnimation(1, "swing", true);
  ASSERT_NE(entry, nullptr);
  state_->update(2.5f);
  pose(*skeleton_, *state_);
  // The loop is 2 seconds long, so 2.5 plays as 0.5 and the body is at 135. The track time itself
  // keeps counting, and one full pass is enough to make a looping entry complete.
  EXPECT_NEAR(rotation("body"), 135.0f, kTolerance);
  EXPECT_FLOAT_EQ(entry->getTrackTime(), 2.5f);
  EXPECT_NEAR(entry->getAnimationTime(), 0.5f, kTolerance);
  EXPECT_TRUE(entry->isComplete());

  // The pointer is taken anew because this call replaces the looping entry.
  entry = state_->setAnimation(1, "swing", false);
  state_->update(1.0f);
  EXPECT_FALSE(entry->isComplete());
  state_->update(1.5f);
  pose(*skeleton_, *state_);
  EXPECT_NEAR(rotation("body"), 0.0f, kTolerance);
  // The track reaches 1 + 1.5 = 2.5 seconds, but the animation time stops at the length of 2.
  EXPECT_FLOAT_EQ(entry->getAnimationTime(), 2.0f);
  EXPECT_TRUE(entry->isComplete());
}

TEST_F(SkeletonPoseTest, TimeScalesMultiply) {
  TrackEntry* entry = state_->setAnimation(1, "swing", false);
  state_->setTimeScale(0.5f);
  entry->setTimeScale(2.0f);
  state_->update(0.25f);
  // 0.25 x 0.5 x 2 = 0.25. With the state's scale at 2, the next update adds 0.25 x 2 x 2 = 1, for
  // 1.25 in total.
  EXPECT_FLOAT_EQ(entry->getTrackTime(), 0.25f);
  state_->setTimeScale(2.0f);
  state_->update(0.25f);
  EXPECT_FLOAT_EQ(entry->getTrackTime(), 1.25f);
}

TEST_F(SkeletonPoseTest, HigherTracksOverrideLowerOnes) {
  state_->setAnimation(0, "wrap", false);
  state_->setAnimation(2, "ease", false);
  state_->update(0.5f);
  pose(*skeleton_, *state_);
  // Both animations turn the root: "wrap" alone would give 180 here and "ease" gives 50. The
  // higher track replaces the lower value instead of mixing with it, and the empty track 1 between
  // them does no harm.
  EXPECT_NEAR(rotation("root"), 50.0f, 1e-2f);
}

TEST_F(SkeletonPoseTest, UnknownAnimationLeavesTheTracksAsTheyWere) {
  TrackEntry* entry = state_->setAnimation(1, "swing", true);
  LogCapture log;
  EXPECT_EQ(state_->setAnimation(1, "fly", true), nullptr);
  EXPECT_TRUE(log.contains("AnimationState: no animation \"fly\""));
  EXPECT_EQ(state_->getCurrent(1), entry);
  // A negative track number is refused with null, both when setting and when asking.
  EXPECT_EQ(state_->setAnimation(-1, "swing", true), nullptr);
  EXPECT_EQ(state_->getCurrent(-1), nullptr);
}

TEST_F(SkeletonPoseTest, RegionCornersFollowTheBone) {
  // "front" shows a 10 x 4 square 5 along the arm, whose x axis points up
  // and is twice as long.
  const auto& front = skeleton_->getSlots()[1];
  PointF corners[4];
  front.getAttachment()->computeWorldVertices(front.getBone(), corners);
  // In the arm's space the region spans 0 to 10 along and -2 to 2 across. The corner (0, -2) goes
  // to (10 + 2, 25) = (12, 25). The order is bottom left, top left, top right, bottom right as
  // seen in the region's own space.
  const PointF expected[4] = {{12, 25}, {8, 25}, {8, 45}, {12, 45}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(corners[i].x, expected[i].x, kTolerance) << i;
    EXPECT_NEAR(corners[i].y, expected[i].y, kTolerance) << i;
  }
  engine::RectF bounds;
  // The box joins the red square, -10 to 10 each way, with the bar, which reaches 12 across and 45
  // up. The empty third slot adds nothing.
  ASSERT_TRUE(skeleton_->getBounds(bounds));
  EXPECT_NEAR(bounds.getMinX(), -10.0f, kTolerance);
  EXPECT_NEAR(bounds.getMaxX(), 12.0f, kTolerance);
  EXPECT_NEAR(bounds.getMinY(), -10.0f, kTolerance);
  EXPECT_NEAR(bounds.getMaxY(), 45.0f, kTolerance);
}

TEST_F(SkeletonPoseTest, TrimmedRegionKeepsItsPlaceInTheOriginal) {
  // Packed 2 x 2 of an original 4 x 4, 1 pixel in from the left, shown at
  // 8 x 8 and turned a quarter about (3, 1).
  engine::spine::RegionAttachment attachment;
  attachment.x = 3.0f;
  attachment.y = 1.0f;
  attachment.rotation = 90.0f;
  attachment.width = 8.0f;
  attachment.height = 8.0f;
  attachment.setRegion(data_->getAtlas()->findRegion("trimmed"));
  PointF corners[4];
  attachment.computeWorldVertices(skeleton_->getBones()[0], corners);
  // Unturned corners (-2,-4), (-2,0), (2,0), (2,-4); turned: (-y, x).
  const PointF expected[4] = {{7, -1}, {3, -1}, {3, 3}, {7, 3}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(corners[i].x, expected[i].x, kTolerance) << i;
    EXPECT_NEAR(corners[i].y, expected[i].y, kTolerance) << i;
  }
}

}  // namespace
