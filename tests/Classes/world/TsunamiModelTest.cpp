/*
 * Drives one wave through its cycle by stepping the model with chosen times and reading state,
 * position and timers. Left alone, the wave goes from Waiting through WarningStart, Warning,
 * Advancing, Holding and Retreating back to Waiting; freeze and pushBack lead off that path into
 * Frozen and PushedBack. The fixture fixes the screen width and the tsunami time, so the length of
 * each phase can be worked out by hand. Tests reach a phase by stepping until the state before it
 * ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/RefPtr.h"
#include "world/TsunamiModel.h"

namespace {

// On a 1024-wide screen the wave stops when its right edge is at 384.
class TsunamiModelTest : public ::testing::Test {
 protected:
  // Steps of half a second add up exactly.
  static constexpr float kStep = 0.5f;

  // The explicit time of 50 seconds comes last and gives the waiting phase a known length in place
  // of a drawn one.
  void SetUp() override {
    model_ = TsunamiModel::create();
    model_->setVisibleWidth(1024.0f);
    model_->createTsunami();
    model_->setTsunamiTime(50.0f);
  }

  // Steps until the state changes; returns the seconds that took.
  float secondsUntilStateLeaves(int state, float step = kStep) {
    // Returns 0 when the model is not in the given state to begin with. The limit of 1000 seconds
    // ends the loop if the state never changes, so a stuck model fails a comparison instead of
    // hanging the test.
    float seconds = 0.0f;
    while (model_->getState() == state && seconds < 1000.0f) {
      model_->step(step);
      seconds += step;
    }
    return seconds;
  }
  // Needs a wave: after reset getTsunami is null and this must not be called.
  float x() const { return model_->getTsunami()->getPosition().x; }
  // The order must follow the model's own. A state that is not the current one is passed over
  // without a step, so a wrong order would stop short of Holding.
  void advanceToHolding() {
    secondsUntilStateLeaves(TsunamiState::Waiting);
    secondsUntilStateLeaves(TsunamiState::WarningStart);
    secondsUntilStateLeaves(TsunamiState::Warning);
    secondsUntilStateLeaves(TsunamiState::Advancing);
  }

  engine::RefPtr<TsunamiModel> model_;
};

}  // namespace

TEST_F(TsunamiModelTest, ANewWaveWaitsOffScreen) {
  Tsunami* wave = model_->getTsunami();
  ASSERT_NE(wave, nullptr);
  EXPECT_EQ(wave->getFileName(), "datas_ani/data_590_a");
  EXPECT_EQ(wave->getPosition(), engine::PointF(-790, 0));
  EXPECT_EQ(wave->getSize(), engine::SizeF(790, 768));
  EXPECT_EQ(wave->getBoundingBox(), engine::RectF(-790, 0, 790, 768));
  EXPECT_EQ(model_->getState(), TsunamiState::Waiting);
  EXPECT_EQ(model_->getTsunamiSpeed(), 100.0f);
}

TEST_F(TsunamiModelTest, TheWarningComesFiveSecondsBeforeTheWave) {
  // The warning is part of the tsunami time: 50 - 5 = 45 seconds of waiting. The one step of
  // WarningStart and the 4.5 seconds of Warning make up the other five.
  EXPECT_EQ(secondsUntilStateLeaves(TsunamiState::Waiting), 45.0f);
  EXPECT_EQ(model_->getState(), TsunamiState::WarningStart);
  model_->step(kStep);
  EXPECT_EQ(model_->getState(), TsunamiState::Warning) << "the warning start lasts one step";
  EXPECT_EQ(secondsUntilStateLeaves(TsunamiState::Warning), 4.5f);
  EXPECT_EQ(model_->getState(), TsunamiState::Advancing);
  EXPECT_EQ(model_->getWaitTimer(), 0.0f);
  EXPECT_EQ(x(), -790.0f) << "it starts moving on the next step";
}

TEST_F(TsunamiModelTest, ItAdvancesToThreeEighthsOfTheScreenHoldsAndRetreats) {
  advanceToHolding();
  EXPECT_EQ(model_->getState(), TsunamiState::Holding);
  // The right edge stops at 1024 * 3 / 8 = 384, so x is 384 - 790 = -406. Steps of 50 units would
  // reach -390 on the eighth, so the last one is cut short at the limit.
  EXPECT_EQ(x(), -406.0f);
  EXPECT_EQ(secondsUntilStateLeaves(TsunamiState::Holding), 10.0f);
  EXPECT_EQ(model_->getState(), TsunamiState::Retreating);
  // The way back is 384 units at 100 a second, 3.84 seconds, which takes eight half-second steps.
  EXPECT_EQ(secondsUntilStateLeaves(TsunamiState::Retreating), 4.0f);
  EXPECT_EQ(model_->getState(), TsunamiState::Waiting);
  EXPECT_EQ(x(), -790.0f);
  // A new time is drawn for the next wave, so only its range can be checked.
  EXPECT_GE(model_->getTsunamiTime(), 50.0f);
  EXPECT_LE(model_->getTsunamiTime(), 80.0f);
}

TEST_F(TsunamiModelTest, AFrozenWaveLeavesAfterOneAndAHalfSeconds) {
  advanceToHolding();
  model_->step(kStep);
  model_->freeze();
  EXPECT_EQ(model_->getState(), TsunamiState::Frozen);
  EXPECT_EQ(secondsUntilStateLeaves(TsunamiState::Frozen), 1.5f);
  EXPECT_EQ(model_->getState(), TsunamiState::Retreating);
}

TEST_F(TsunamiModelTest, APushedWaveLeavesAtThePushingSpeed) {
  secondsUntilStateLeaves(TsunamiState::Waiting);
  secondsUntilStateLeaves(TsunamiState::WarningStart);
  secondsUntilStateLeaves(TsunamiState::Warning);
  model_->step(kStep);
  ASSERT_EQ(model_->getState(), TsunamiState::Advancing);
  model_->pushBack(2000.0f);
  EXPECT_EQ(model_->getState(), TsunamiState::PushedBack);
  // The first push came while the wave was still advancing. The model is now set up afresh to push
  // from the holding position; reset clears the tsunami time, so it is given again.
  model_->reset();
  model_->createTsunami();
  model_->setTsunamiTime(50.0f);

  advanceToHolding();
  model_->pushBack(2000.0f);
  EXPECT_EQ(model_->getState(), TsunamiState::PushedBack);
  EXPECT_EQ(model_->getTsunamiSpeed(), 2000.0f);
  model_->step(0.1f);
  // 2000 units a second for 0.1 seconds is 200, and -406 - 200 = -606. The comparison allows for
  // rounding because 0.1 has no exact binary form.
  EXPECT_FLOAT_EQ(x(), -606.0f);
  secondsUntilStateLeaves(TsunamiState::PushedBack, 0.1f);
  EXPECT_EQ(model_->getState(), TsunamiState::Waiting);
  EXPECT_EQ(model_->getTsunamiSpeed(), 100.0f) << "the next wave comes at the usual speed";
}

TEST_F(TsunamiModelTest, PushingDuringTheWarningCallsItOff) {
  secondsUntilStateLeaves(TsunamiState::Waiting);
  model_->step(kStep);
  ASSERT_EQ(model_->getState(), TsunamiState::Warning);
  model_->pushBack(2000.0f);
  EXPECT_EQ(model_->getState(), TsunamiState::Waiting);
  EXPECT_EQ(model_->getWaitTimer(), 0.0f);
  EXPECT_EQ(model_->getTsunamiSpeed(), 100.0f);
  // Waiting the full 45 seconds again shows that the timer restarted from zero and the time of 50
  // was kept, not drawn anew.
  EXPECT_EQ(secondsUntilStateLeaves(TsunamiState::Waiting), 45.0f) << "the same tsunami time";

  // Pushing a waiting wave does nothing.
  model_->reset();
  model_->createTsunami();
  model_->pushBack(2000.0f);
  EXPECT_EQ(model_->getState(), TsunamiState::Waiting);
  EXPECT_EQ(model_->getTsunamiSpeed(), 100.0f);
}

TEST_F(TsunamiModelTest, TsunamiTimesAreWholeSecondsFromFiftyToEighty) {
  srand48(11);
  bool seenLowest = false;
  bool seenHighest = false;
  // There are 31 possible times, so if they are equally likely 2000 draws miss either end with a
  // negligible chance, and the fixed seed makes the outcome repeatable.
  for (int i = 0; i < 2000; ++i) {
    model_->generateTsunamiTime();
    const float seconds = model_->getTsunamiTime();
    ASSERT_GE(seconds, 50.0f);
    ASSERT_LE(seconds, 80.0f);
    ASSERT_EQ(seconds, static_cast<float>(static_cast<int>(seconds)));
    seenLowest = seenLowest || seconds == 50.0f;
    seenHighest = seenHighest || seconds == 80.0f;
  }
  EXPECT_TRUE(seenLowest);
  EXPECT_TRUE(seenHighest);
}

TEST_F(TsunamiModelTest, ResetDropsTheWave) {
  advanceToHolding();
  model_->reset();
  EXPECT_EQ(model_->getTsunami(), nullptr);
  EXPECT_EQ(model_->getState(), TsunamiState::Waiting);
  EXPECT_EQ(model_->getTsunamiTime(), 0.0f);
  EXPECT_EQ(model_->getHoldTimer(), 0.0f);
  model_->step(kStep);  // nothing to move, nothing breaks
}
