/*
 * Checks the director's frame loop: when a scene is swapped, what a stopped loop does, and how the
 * visible size follows the window. Frames advance only through stepFrames, so each test decides
 * exactly how many pass before it looks.
 */
#include <gtest/gtest.h>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "support/EngineTest.h"

namespace {

class Watched : public engine::Scene {
 public:
  static Watched* create(bool* destroyed) { return engine::createWithSetUp<Watched>(destroyed); }
  bool setUp(bool* destroyed) {
    destroyed_ = destroyed;
    return Scene::setUp();
  }
  // Writes without a null check, so create must always be given a flag.
  ~Watched() override { *destroyed_ = true; }

 private:
  bool* destroyed_ = nullptr;
};

class DirectorTest : public EngineTest {};

}  // namespace

TEST_F(DirectorTest, ReplacementWaitsForTheFrameBoundary) {
  bool oldGone = false;
  bool newGone = false;
  Watched* old = Watched::create(&oldGone);
  director()->runWithScene(old);
  EXPECT_TRUE(old->isRunning());
  bool stillAliveInCallback = false;
  old->runAction(engine::CallFunc::create([&] {
    director()->replaceScene(Watched::create(&newGone));
    // Still inside the old scene's callback: nothing may have changed.
    stillAliveInCallback = !oldGone && director()->getRunningScene() == old;
  }));
  // One frame is enough for both steps: the action asks for the new scene, and the swap follows
  // once the callback has returned.
  stepFrames(1);
  EXPECT_TRUE(stillAliveInCallback);
  EXPECT_TRUE(oldGone);
  EXPECT_FALSE(newGone);
  EXPECT_TRUE(director()->getRunningScene()->isRunning());
}

TEST_F(DirectorTest, StoppedLoopRunsNothingUntilStarted) {
  int calls = 0;
  int target = 0;
  director()->getScheduler().scheduleStep(&target, 1, [&](float) { ++calls; });
  director()->stopAnimation();
  stepFrames(5);
  EXPECT_EQ(calls, 0);
  director()->startAnimation();
  stepFrames(2);
  EXPECT_EQ(calls, 2);
  // The step holds references to this test's locals, so it must not stay with the director's
  // scheduler.
  director()->getScheduler().unscheduleStep(&target);
}

TEST_F(DirectorTest, VisibleSizeFollowsTheFixedHeightPolicy) {
  struct Case {
    engine::SizeF frame;
    engine::SizeF visible;
  } cases[] = {
      {{1366.0f, 768.0f}, {1366.0f, 768.0f}},
      {{1920.0f, 1080.0f}, {768.0f * 16.0f / 9.0f, 768.0f}},
      {{1024.0f, 768.0f}, {1024.0f, 768.0f}},
      {{800.0f, 600.0f}, {1024.0f, 768.0f}},
  };
  for (const Case& c : cases) {
    // The height stays 768 and the width follows the window's shape: 800 x 600 is scaled by 768 /
    // 600 = 1.28, giving 1024.
    director()->getDisplay()->setFrameSize(c.frame);
    EXPECT_NEAR(director()->getVisibleSize().width, c.visible.width, 0.01f);
    EXPECT_FLOAT_EQ(director()->getVisibleSize().height, c.visible.height);
  }
}
