/*
 * Checks what the timed actions do to a sprite frame by frame. Most of it is a table: each case
 * prepares a fresh sprite, starts one action and lists the values expected at given frames, which
 * a single loop plays through. Separate tests cover what the table cannot show: stopping, pausing,
 * refused arguments and the animation cache.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Animate.h"
#include "engine/actions/Blink.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/nodes/Sprite.h"
#include "support/SceneTest.h"

namespace {

using engine::PointF;
using engine::Sprite;

// Four one-pixel frames, held for as long as the test needs them.
struct Frames {
  // Owns the frames; the vector below has the same frames in the same order as plain pointers,
  // which is the form the animations take.
  std::vector<engine::RefPtr<engine::SpriteFrame>> held;
  std::vector<engine::SpriteFrame*> all;
};

// Shared, so that the functions in the case table can keep the frames alive after the table's
// builder has returned.
std::shared_ptr<Frames> someFrames() {
  auto frames = std::make_shared<Frames>();
  for (int i = 0; i < 4; ++i) {
    engine::Image image;
    image.width = image.height = 1;
    // Four bytes for the single pixel.
    image.pixels.assign(4, 255);
    frames->held.emplace_back(engine::SpriteFrame::createWithTexture(
        engine::Texture::create("f" + std::to_string(i), image)));
    frames->all.push_back(frames->held.back().get());
  }
  return frames;
}

// One action on a fresh sprite: what it starts from, what is read back, and
// the values expected after a number of 0.01 s frames.
struct TimingCase {
  const char* name;
  std::function<void(Sprite*)> prepare;
  // Called only after prepare, so the action starts on a sprite that is already set up.
  std::function<engine::Action*()> make;
  std::function<float(Sprite*)> read;
  // Pairs of frame number and value. The numbers must rise, because the loop steps by the
  // difference to the previous one.
  std::vector<std::pair<int, float>> expected;
};

float x(Sprite* s) {
  return s->getPositionX();
}
float y(Sprite* s) {
  return s->getPositionY();
}
float scale(Sprite* s) {
  return s->getScaleX();
}
float opacity(Sprite* s) {
  return s->getOpacity();
}
// Turned into a number so that one float comparison serves all cases.
float visible(Sprite* s) {
  return s->isVisible() ? 1.0f : 0.0f;
}
// Reads the parent, so it still answers after the sprite has been taken off the scene.
float onStage(Sprite* s) {
  return s->getParent() != nullptr ? 1.0f : 0.0f;
}
void nothing(Sprite*) {}

std::vector<TimingCase> timingCases() {
  std::shared_ptr<Frames> frames = someFrames();
  // Compares frames by address. No case expects -1, so an unknown frame makes the check fail.
  auto frameIndex = [frames](Sprite* s) {
    for (size_t i = 0; i < frames->all.size(); ++i) {
      if (s->getSpriteFrame() == frames->all[i]) {
        return static_cast<float>(i);
      }
    }
    return -1.0f;
  };
  auto move = [](float d, float dx) { return engine::MoveBy::create(d, PointF(dx, 0.0f)); };
  // Many cases read a value midway, at the end and after it, where it must hold still. Moving by
  // 20 from y 5 over 0.5 s gives 5 + 10 = 15 at frame 25 and stays at 25 from frame 50. Fading out
  // gives 255 / 2 = 127.5 at the half, rounded to 128. Two blinks in 1 s take 0.5 s each and begin
  // hidden, so frame 10 is hidden, 30 visible, 60 hidden and 80 visible.
  return {
      {"move to",
       nothing,
       [] { return engine::MoveTo::create(1.0f, PointF(100.0f, 0.0f)); },
       x,
       {{25, 25.0f}, {100, 100.0f}, {150, 100.0f}}},
      {"move by",
       [](Sprite* s) { s->setPosition(5.0f, 5.0f); },
       [] { return engine::MoveBy::create(0.5f, PointF(10.0f, 20.0f)); },
       y,
       {{25, 15.0f}, {50, 25.0f}, {60, 25.0f}}},
      {"scale to",
       nothing,
       [] { return engine::ScaleTo::create(0.2f, 3.0f); },
       scale,
       {{10, 2.0f}, {20, 3.0f}}},
      {"scale by",
       [](Sprite* s) { s->setScale(2.0f); },
       [] { return engine::ScaleBy::create(0.2f, 3.0f); },
       scale,
       {{10, 4.0f}, {20, 6.0f}}},
      {"fade out",
       nothing,
       [] { return engine::FadeOut::create(1.0f); },
       opacity,
       {{50, 128.0f}, {100, 0.0f}}},
      {"fade in",
       [](Sprite* s) { s->setOpacity(0); },
       [] { return engine::FadeIn::create(0.5f); },
       opacity,
       {{25, 128.0f}, {50, 255.0f}}},
      {"fade to",
       [](Sprite* s) { s->setOpacity(200); },
       [] { return engine::FadeTo::create(1.0f, 100); },
       opacity,
       {{50, 150.0f}, {100, 100.0f}}},
      {"sequence",
       nothing,
       [move] {
         // The second move starts where the first ended: 10 at frame 10, then 5 more by frame 15.
         return engine::Sequence::create({move(0.1f, 10.0f), move(0.1f, 10.0f)});
       },
       x,
       {{10, 10.0f}, {15, 15.0f}, {20, 20.0f}, {30, 20.0f}}},
      {"spawn moves",
       nothing,
       [move] {
         // Both members start together. The move goes on to frame 20 although the scaling ends at
         // frame 10.
         return engine::Spawn::create({move(0.2f, 20.0f), engine::ScaleTo::create(0.1f, 2.0f)});
       },
       x,
       {{10, 10.0f}, {20, 20.0f}}},
      {"spawn scales",
       nothing,
       [move] {
         // The same action read by its scale: the shorter member keeps its final 2 while the move
         // finishes.
         return engine::Spawn::create({move(0.2f, 20.0f), engine::ScaleTo::create(0.1f, 2.0f)});
       },
       scale,
       {{5, 1.5f}, {10, 2.0f}, {20, 2.0f}}},
      {"repeat",
       nothing,
       [move] { return engine::Repeat::create(move(0.1f, 10.0f), 3); },
       x,
       {{5, 5.0f}, {10, 10.0f}, {15, 15.0f}, {30, 30.0f}, {40, 30.0f}}},
      {"repeat forever",
       nothing,
       [move] { return engine::RepeatForever::create(move(0.1f, 10.0f)); },
       x,
       {{10, 10.0f}, {100, 100.0f}, {105, 105.0f}}},
      {"blink",
       nothing,
       [] { return engine::Blink::create(1.0f, 2); },
       visible,
       {{10, 0.0f}, {30, 1.0f}, {60, 0.0f}, {80, 1.0f}, {100, 1.0f}}},
      {"hide",
       nothing,
       [] {
         // The delay ends on frame 5 and the sprite is hidden in that same frame, with none in
         // between.
         return engine::Sequence::create(
             {engine::DelayTime::create(0.05f), engine::Hide::create()});
       },
       visible,
       {{4, 1.0f}, {5, 0.0f}}},
      {"show",
       [](Sprite* s) { s->setVisible(false); },
       [] {
         return engine::Sequence::create(
             {engine::DelayTime::create(0.05f), engine::Show::create()});
       },
       visible,
       {{4, 0.0f}, {5, 1.0f}}},
      {"remove self",
       nothing,
       [] {
         // Still on stage at frame 9 and gone at frame 10, when the 0.1 s are over.
         return engine::Sequence::create(
             {engine::DelayTime::create(0.1f), engine::RemoveSelf::create()});
       },
       onStage,
       {{9, 1.0f}, {10, 0.0f}}},
      {"animate",
       nothing,
       [frames] { return engine::Animate::create(engine::Animation::create(frames->all, 0.1f)); },
       frameIndex,
       {{1, 0.0f}, {9, 0.0f}, {10, 1.0f}, {25, 2.0f}, {39, 3.0f}, {60, 3.0f}}},
      {"animate twice",
       nothing,
       [frames] {
         // One pass is 4 x 0.05 = 0.2 s, so frame 20 is back at index 0 and frame 35, 0.15 s into
         // the second pass, is at index 3. The last picture stays when the passes are over.
         return engine::Animate::create(engine::Animation::create(frames->all, 0.05f, 2));
       },
       frameIndex,
       {{5, 1.0f}, {20, 0.0f}, {35, 3.0f}, {40, 3.0f}}},
  };
}

class ActionTimingTest : public SceneTest {};

TEST_F(ActionTimingTest, ValuesAtGivenTimes) {
  for (const TimingCase& c : timingCases()) {
    // Held here too: one of the actions takes the sprite off the stage.
    engine::RefPtr<Sprite> sprite = Sprite::create();
    scene_->addChild(sprite.get());
    // Before the action starts, because relative moves and scalings work from the values the
    // sprite has then.
    c.prepare(sprite.get());
    sprite->runAction(c.make());
    int frame = 0;
    for (const auto& [at, value] : c.expected) {
      // Steps only the frames still missing: expected frames 25, 100 and 150 become steps of 25,
      // 75 and 50.
      stepFrames(at - frame);
      frame = at;
      EXPECT_NEAR(c.read(sprite.get()), value, 1e-3) << c.name << " at frame " << at;
    }
    // Leaves the scene empty for the next case. The sprite that removed itself has no parent by
    // now.
    sprite->removeFromParent();
  }
}

TEST_F(ActionTimingTest, SpawnCallsInstantMembersOnce) {
  int calls = 0;
  Sprite* sprite = Sprite::create();
  scene_->addChild(sprite);
  sprite->runAction(engine::Spawn::create(
      {engine::DelayTime::create(0.1f), engine::CallFunc::create([&] { ++calls; })}));
  // Twice the length of the spawn, so a call repeated on later frames would be counted.
  stepFrames(20);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTimingTest, StoppedBlinkAndAnimationPutTheNodeBack) {
  // Has to outlive the test's use of frames, which is a reference into it.
  std::shared_ptr<Frames> held = someFrames();
  const std::vector<engine::SpriteFrame*>& frames = held->all;
  Sprite* sprite = Sprite::createWithSpriteFrame(frames[0]);
  scene_->addChild(sprite);
  // Starts with frames[1], so going back to the sprite's own frames[0] can be told from going back
  // to the animation's start.
  engine::Animation* animation = engine::Animation::create({frames[1], frames[2]}, 0.1f);
  animation->setRestoreOriginalFrame(true);
  engine::Action* animate = sprite->runAction(engine::Animate::create(animation));
  engine::Action* blink = sprite->runAction(engine::Blink::create(1.0f, 4));
  // At 0.11 s both actions have changed the sprite: the animation is on its second picture, and
  // the first of four 0.25 s blinks is still in its hidden half, which ends at 0.125 s.
  stepFrames(11);
  EXPECT_EQ(sprite->getSpriteFrame(), frames[2]);
  EXPECT_FALSE(sprite->isVisible());
  // Both are stopped midway, so what is checked next comes from the stopping and not from an
  // action reaching its end.
  sprite->stopAction(blink);
  sprite->stopAction(animate);
  EXPECT_TRUE(sprite->isVisible());
  EXPECT_EQ(sprite->getSpriteFrame(), frames[0]);
}

TEST_F(ActionTimingTest, PausedNodesHoldEveryAction) {
  Sprite* sprite = Sprite::create();
  scene_->addChild(sprite);
  sprite->runAction(
      engine::RepeatForever::create(engine::MoveBy::create(0.1f, PointF(10.0f, 0.0f))));
  engine::Action* fade = sprite->runAction(engine::FadeOut::create(1.0f));
  fade->setTag(3);
  stepFrames(10);
  sprite->pause();
  stepFrames(50);
  EXPECT_NEAR(sprite->getPositionX(), 10.0f, 1e-3);
  // Paused actions still count as running.
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 2);
  sprite->resume();
  stepFrames(10);
  EXPECT_NEAR(sprite->getPositionX(), 20.0f, 1e-3);
  // Only the 20 unpaused frames count: 255 x (1 - 0.2) = 204, just as the position has gained 10
  // twice.
  EXPECT_EQ(sprite->getOpacity(), 204);
  sprite->stopActionByTag(3);
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 1);
}

TEST_F(ActionTimingTest, RefusedSetUpsAndTheAnimationCache) {
  // A null member, a count of zero and an empty list are each answered with null, so callers can
  // test the result of create.
  EXPECT_EQ(engine::Repeat::create(nullptr, 2), nullptr);
  EXPECT_EQ(engine::Repeat::create(engine::DelayTime::create(1.0f), 0), nullptr);
  EXPECT_EQ(engine::Blink::create(1.0f, 0), nullptr);
  EXPECT_EQ(engine::Spawn::create(std::vector<engine::FiniteTimeAction*>{}), nullptr);
  EXPECT_EQ(engine::Animation::create({}, 0.1f), nullptr);
  EXPECT_EQ(engine::Animate::create(nullptr), nullptr);

  engine::AnimationCache& cache = director()->getAnimationCache();
  engine::Animation* run = engine::Animation::create(someFrames()->all, 0.1f);
  cache.addAnimation(run, "run");
  // The cache gives back the same object, not a copy; a name it does not know gives null.
  EXPECT_EQ(cache.getAnimation("run"), run);
  EXPECT_EQ(cache.getAnimation("walk"), nullptr);
  cache.purge();
  EXPECT_EQ(cache.getAnimationCount(), 0u);
}

}  // namespace
