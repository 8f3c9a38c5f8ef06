/*
 * Drives a soul counter in a running scene and reads back what the player would see and hear: the
 * two labels, the refusal note and the cue codes sent to the callback. A test changes the user's
 * total, tells the counter by an event or calls showRefusal, then steps time and checks texts,
 * places, scale and opacity. The total has to be set before the counter is made and before an
 * event is sent, because the event's amount counts as a change already booked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Classes/scene/MenuSceneTest.h"
#include "engine/base/ValueBox.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "scene/NodeFactory.h"
#include "scene/menu/SoulCounter.h"
#include "support/LogCapture.h"

namespace {

class SoulCounterTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    loadSheets(ResourceManifest::shopSceneSheets());
    user()->setSoulTotal(1000);
    scene_ = engine::Scene::create();
    director()->runWithScene(scene_);
    counter_ =
        SoulCounter::create(factory_, user(), [this](int32_t code) { cues_.push_back(code); });
    ASSERT_NE(counter_, nullptr);
    scene_->addChild(counter_);
  }

  engine::Label* balance() const { return counter_->getSoulLabel(); }
  engine::Label* change() const { return counter_->getSoulChangeLabel(); }
  // Right edge of a label anchored at its middle. The tests compare this edge because the text
  // changes its width, as from 1.000 to 700, while the edge stays put.
  float balanceRight() const {
    return balance()->getPositionX() + balance()->getContentSize().width * 0.5f;
  }
  // Spends or gains as the model does: the balance changes first.
  void spend(int amount) {
    user()->setSoulTotal(user()->getSoulTotal() - amount);
    EXPECT_TRUE(counter_->processEvent(
        GameEvent::create(EventCode::SoulsSpent, engine::IntBox::create(amount))));
  }
  void gain(int amount) {
    user()->setSoulTotal(user()->getSoulTotal() + amount);
    EXPECT_TRUE(counter_->processEvent(
        GameEvent::create(EventCode::SoulsGained, engine::IntBox::create(amount))));
  }

  NodeFactory factory_;
  engine::Scene* scene_ = nullptr;
  SoulCounter* counter_ = nullptr;
  std::vector<int32_t> cues_;
};

}  // namespace

TEST_F(SoulCounterTest, SitsInTheTopRightCornerShowingTheBalance) {
  const engine::SizeF visible = director()->getVisibleSize();
  const engine::SizeF status = counter_->getStatusBackground()->getContentSize();
  EXPECT_GT(status.width, 0.0f) << "the status picture is missing";
  // The counter's origin is the lower left corner of the status picture, so origin plus picture
  // size must give the visible area's top right corner.
  EXPECT_FLOAT_EQ(counter_->getPositionX() + status.width, visible.width);
  EXPECT_FLOAT_EQ(counter_->getPositionY() + status.height, visible.height);
  EXPECT_EQ(balance()->getString(), "1.000");
  EXPECT_FLOAT_EQ(balanceRight(), counter_->getSoulIcon()->getPositionX() - 40.0f);
  EXPECT_FALSE(change()->isVisible());
}

TEST_F(SoulCounterTest, ASpendCountsDownAndTheSpentSoulsFloatAway) {
  const float right = balanceRight();
  spend(300);
  EXPECT_EQ(cues_, (std::vector<int32_t>{EventCode::CountingCue, EventCode::SoulChangeCue}));
  EXPECT_EQ(change()->getString(), "-300");
  EXPECT_TRUE(change()->isVisible());
  const engine::PointF start = change()->getPosition();
  EXPECT_FLOAT_EQ(start.x + change()->getContentSize().width * 0.5f, right);
  EXPECT_FLOAT_EQ(start.y, balance()->getPositionY() - 50.0f);

  stepFrames(1);
  // One step takes a twentieth of the change: 300 / 20 = 15, and 1000 - 15 = 985.
  EXPECT_EQ(balance()->getString(), "985");
  stepSeconds(0.5);
  EXPECT_LT(change()->getPositionY(), start.y);
  EXPECT_LT(change()->getOpacity(), 255);
  stepSeconds(0.6);
  EXPECT_EQ(balance()->getString(), "700");
  // The count's end keeps the right edge to within the half width of a
  // digit.
  EXPECT_NEAR(balanceRight(), right, 4.0f);
  EXPECT_FALSE(change()->isVisible());
  // The finished float leaves the hidden label 20 below its start, so a later change needs its
  // start place set again.
  EXPECT_FLOAT_EQ(change()->getPositionY(), start.y - 20.0f);
  EXPECT_FLOAT_EQ(change()->getPositionX(), start.x);
}

TEST_F(SoulCounterTest, AGainCountsUpWithAPlusSign) {
  gain(1000);
  EXPECT_EQ(change()->getString(), "+1.000");
  stepFrames(1);
  EXPECT_EQ(balance()->getString(), "1.050");
  stepSeconds(1.1);
  EXPECT_EQ(balance()->getString(), "2.000");
}

TEST_F(SoulCounterTest, AChangeDuringACountCountsOnFromWhereTheFirstEnds) {
  spend(300);
  stepSeconds(0.3);
  // The total is now 500 and the amount 200, so this count starts at 700 whatever number the first
  // had reached. Its first step is 200 / 20 = 10, which gives 690.
  spend(200);
  stepFrames(1);
  // The first count is put at its end, 700, and the second starts there.
  EXPECT_EQ(balance()->getString(), "690");
  stepSeconds(1.1);
  EXPECT_EQ(balance()->getString(), "500");
  EXPECT_EQ(change()->getString(), "-200");
}

TEST_F(SoulCounterTest, ARefusalPulsesTwiceAndASecondOneDoesNotRestartIt) {
  counter_->showRefusal(nullptr);
  EXPECT_EQ(cues_, (std::vector<int32_t>{EventCode::NotEnoughSoulsCue}));
  stepSeconds(0.2);
  // A beat reaches 1.2 after 0.2 seconds and is back at 1.0 after 0.4, so two beats end at 0.8.
  EXPECT_NEAR(balance()->getScale(), 1.2f, 0.02f);
  stepSeconds(0.2);
  counter_->showRefusal(nullptr);
  EXPECT_EQ(cues_.size(), 2u);
  EXPECT_NEAR(balance()->getScale(), 1.0f, 0.02f);
  stepSeconds(0.2);
  EXPECT_NEAR(balance()->getScale(), 1.2f, 0.02f) << "the pulse was restarted";
  stepSeconds(0.2);
  // At 0.8 seconds a pulse begun afresh at 0.4 would still have a beat to go, so no running action
  // means the first one ran to its end.
  EXPECT_EQ(balance()->getNumberOfRunningActions(), 0);
  EXPECT_FLOAT_EQ(balance()->getScale(), 1.0f);
}

TEST_F(SoulCounterTest, ARefusalWritesItsNoteUnderThePriceForAMoment) {
  // A price button in a layer of its own, far from the counter.
  engine::Layer* panel = engine::Layer::create();
  // The offset makes the price's local place differ from its world place: its lower left corner is
  // at 100 + 300 = 400 across and 50 + 200 = 250 up. A note placed by local coordinates would miss
  // it.
  panel->setPosition(100.0f, 50.0f);
  engine::Node* price = engine::Node::create();
  price->setContentSize(engine::SizeF(200.0f, 80.0f));
  price->setPosition(300.0f, 200.0f);
  panel->addChild(price);
  scene_->addChild(panel);
  const RefusalNote* note = counter_->getRefusalNote();
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(note->isVisible());
  counter_->showRefusal(price);
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->getString(), "Not enough souls");
  const engine::PointF at = note->convertToWorldSpace(
      engine::PointF(note->getContentSize().width * 0.5f, note->getContentSize().height));
  EXPECT_FLOAT_EQ(at.x, 100.0f + 300.0f + 100.0f);
  EXPECT_FLOAT_EQ(at.y, 50.0f + 200.0f - SoulCounter::kNoteGap);
  stepSeconds(RefusalNote::kShownSeconds + 0.2);
  EXPECT_TRUE(note->isVisible());
  EXPECT_LT(note->getOpacity(), 255);
  // A second refusal shows it whole again.
  counter_->showRefusal(price);
  EXPECT_EQ(note->getOpacity(), 255);
  stepSeconds(RefusalNote::kShownSeconds + RefusalNote::kFadeSeconds + 0.1);
  EXPECT_FALSE(note->isVisible());
  // A price at the foot of the screen has the note over it.
  price->setPosition(300.0f, -50.0f);
  counter_->showRefusal(price);
  // The price now reaches from 0 to 80 in world height, which leaves no room below it, so the
  // note's lower edge lies the gap above 80.
  const engine::PointF bottom =
      note->convertToWorldSpace(engine::PointF(note->getContentSize().width * 0.5f, 0.0f));
  EXPECT_FLOAT_EQ(bottom.y, 50.0f - 50.0f + 80.0f + SoulCounter::kNoteGap);
}

TEST_F(SoulCounterTest, ARefusalDuringACountPlaysItsSoundOnly) {
  spend(100);
  counter_->showRefusal(nullptr);
  // A pulse would be at its largest after 0.2 seconds, so a scale of 1 means none was begun.
  stepSeconds(0.2);
  EXPECT_FLOAT_EQ(balance()->getScale(), 1.0f);
  EXPECT_EQ(cues_.back(), EventCode::NotEnoughSoulsCue);
}

TEST_F(SoulCounterTest, AChangeDuringAPulseLeavesTheBalanceAtItsSize) {
  counter_->showRefusal(nullptr);
  // This is inside the first beat. Stopping the pulse for the count without putting the scale back
  // would leave the label enlarged.
  stepSeconds(0.1);
  spend(100);
  stepSeconds(1.1);
  EXPECT_FLOAT_EQ(balance()->getScale(), 1.0f);
  EXPECT_EQ(balance()->getString(), "900");
}

TEST_F(SoulCounterTest, OnlySoulEventsWithAnAmountChangeTheCounter) {
  // The result tells whether the event is of the counter's kind, not whether it had an effect: a
  // SoulsSpent without its box gives true, yet is logged and changes nothing.
  EXPECT_FALSE(counter_->processEvent(GameEvent::create(EventCode::ItemUpgradeRefused)));
  EXPECT_FALSE(counter_->processEvent(GameEvent::create(EventCode::ItemUpgraded)));
  LogCapture log;
  EXPECT_TRUE(counter_->processEvent(GameEvent::create(EventCode::SoulsSpent)));
  EXPECT_TRUE(log.contains("SoulCounter: event 102 without an amount"));
  stepSeconds(1.1);
  EXPECT_TRUE(cues_.empty());
  EXPECT_EQ(balance()->getString(), "1.000");
  EXPECT_FALSE(change()->isVisible());
}
