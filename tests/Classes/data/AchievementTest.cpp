/*
 * Checks the achievement catalogue and the level logic on top of it. An achievement holds a type,
 * a current level counted from 1 and a progress value; the target, reward and texts follow from
 * type and level. The tests move level and progress through the setters and read the results back.
 * A claim is modelled as raising the level by one, which leaves the progress untouched.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/Achievement.h"
#include "engine/base/RefPtr.h"

TEST(AchievementTest, TargetsAndRewardsPerLevel) {
  const struct {
    int type;
    const char* unit;
    int levels;
    // Rows with four levels leave the fifth slot of both arrays at zero. The level loop stops at
    // levels, so that slot is not compared.
    int targets[5];
    int rewards[5];
  } table[] = {
      {1, "m", 5, {10000, 50000, 100000, 200000, 500000}, {1000, 3000, 5000, 7000, 15000}},
      {2, "m", 5, {750, 1200, 2000, 5000, 10000}, {1000, 3000, 5000, 7000, 15000}},
      {3, "m", 4, {3000, 10000, 30000, 70000}, {2, 3, 4, 5}},
      {4, "m", 4, {3000, 10000, 30000, 70000}, {7, 8, 9, 10}},
      {5, "m", 4, {3000, 10000, 30000, 70000}, {12, 13, 14, 15}},
      {6, "souls", 5, {3000, 10000, 30000, 60000, 150000}, {500, 1000, 2500, 5000, 10000}},
      {7, "times", 5, {500, 1000, 2000, 5000, 10000}, {500, 1000, 2500, 5000, 10000}},
      {8, "times", 5, {5, 10, 20, 30, 35}, {1000, 2500, 5000, 10000, 20000}},
      {9, "times", 5, {50, 200, 500, 1000, 2500}, {1000, 2000, 5000, 10000, 20000}},
      {10, "times", 5, {10, 50, 200, 500, 1000}, {1000, 2000, 5000, 10000, 20000}},
  };
  for (const auto& row : table) {
    engine::RefPtr<Achievement> achievement = Achievement::create(row.type);
    EXPECT_EQ(achievement->getMaxLevel(), row.levels);
    EXPECT_EQ(achievement->getUnit(), row.unit);
    for (int level = 1; level <= row.levels; ++level) {
      achievement->setCurrentLevel(level);
      EXPECT_EQ(achievement->getTotalValue(), row.targets[level - 1]) << row.type << " @" << level;
      // A fatal assertion, because the next line dereferences the pointer.
      ASSERT_NE(achievement->getRewardValue(), nullptr);
      EXPECT_EQ(achievement->getRewardValue()->getValue(), row.rewards[level - 1])
          << row.type << " @" << level;
    }
  }
}

// Thousands are grouped with a dot. For types 3 to 5 the reward value is a beast id and the text
// shows that beast's level: type 4 at level 4 rewards 10, the fifth of the Huge Beast ids 6 to 10,
// hence "lvl5".
TEST(AchievementTest, TextsShowGroupedNumbersAndBeastLevels) {
  const struct {
    int type;
    int level;
    const char* reward;
    const char* description;
  } cases[] = {
      {1, 1, "Reward: 1.000 souls", "Run over 10.000m."},
      {1, 5, "Reward: 15.000 souls", "Run over 500.000m."},
      {2, 1, "Reward: 1.000 souls", "Reach 750m in one round."},
      {3, 1, "Reward: Unlock Flying Beast lvl2", "Run 3.000m with Flying Beast."},
      {4, 4, "Reward: Unlock Huge Beast lvl5", "Run 70.000m with Huge Beast."},
      {5, 2, "Reward: Unlock Tiny Beast lvl3", "Run 10.000m with Tiny Beast."},
      {6, 5, "Reward: 10.000 souls", "Collecting 150.000 souls."},
      {7, 1, "Reward: 500 souls", "Breaking 500 obstacles."},
      {8, 1, "Reward: 1.000 souls", "Upgrades item 5 times."},
      {9, 3, "Reward: 5.000 souls", "Used item 500 times."},
      {10, 5, "Reward: 20.000 souls", "R.I.P 1.000 times."},
  };
  for (const auto& c : cases) {
    engine::RefPtr<Achievement> achievement = Achievement::create(c.type);
    achievement->setCurrentLevel(c.level);
    EXPECT_EQ(achievement->getReward(), c.reward);
    EXPECT_EQ(achievement->getDescription(), c.description);
  }
}

// The type is padded to two digits in the icon name, so 1 gives "01" and 10 stays "10". The
// incomplete and complete badges carry no number.
TEST(AchievementTest, IconsFollowTheType) {
  engine::RefPtr<Achievement> first = Achievement::create(1);
  EXPECT_EQ(first->getIconAchievement(), "achievement_01_icon.png");
  EXPECT_EQ(first->getIconAchievementComplete(), "achievement_01_icon_complete.png");
  EXPECT_EQ(first->getIconIncomplete(), "achievement_incomplete.png");
  EXPECT_EQ(first->getIconComplete(), "achievement_complete.png");
  EXPECT_EQ(engine::RefPtr<Achievement>(Achievement::create(10))->getIconAchievement(),
            "achievement_10_icon.png");
}

TEST(AchievementTest, ClaimableAtTheTargetCompletedPastTheLastLevel) {
  engine::RefPtr<Achievement> distance = Achievement::create(1);
  EXPECT_EQ(distance->getCurrentLevel(), 1);
  EXPECT_EQ(distance->getCurrentValue(), 0);
  EXPECT_FALSE(distance->isClaimable());

  engine::RefPtr<Achievement> best = Achievement::create(2);
  best->setCurrentLevel(3);
  best->setCurrentValue(1999);
  EXPECT_FALSE(best->isClaimable());
  best->setCurrentValue(2000);
  EXPECT_TRUE(best->isClaimable()) << "progress equal to the target counts";

  engine::RefPtr<Achievement> wings = Achievement::create(3);
  // More than the largest type 3 target of 70000, so every level is claimable as soon as it is
  // reached.
  wings->setCurrentValue(1000000);
  for (int claim = 1; claim <= 4; ++claim) {
    EXPECT_TRUE(wings->isClaimable()) << claim;
    EXPECT_FALSE(wings->isCompleted()) << claim;
    wings->setCurrentLevel(wings->getCurrentLevel() + 1);
  }
  // Four claims from level 1 end at 5, one past the maximum level. That extra step is what marks
  // completion; at level 4 the last reward is still open.
  EXPECT_EQ(wings->getCurrentLevel(), 5);
  EXPECT_TRUE(wings->isCompleted());
  EXPECT_FALSE(wings->isClaimable());
  EXPECT_EQ(wings->getTotalValue(), 70000) << "past the last row the last target stays";
}

TEST(AchievementTest, AClaimKeepsTheProgress) {
  engine::RefPtr<Achievement> obstacles = Achievement::create(7);
  // 1200 covers both the first target of 500 and the second of 1000. If a claim took 500 off, the
  // remaining 700 would miss the second target.
  obstacles->setCurrentValue(1200);
  ASSERT_TRUE(obstacles->isClaimable());
  obstacles->setCurrentLevel(2);
  EXPECT_EQ(obstacles->getCurrentValue(), 1200);
  EXPECT_EQ(obstacles->getTotalValue(), 1000);
  EXPECT_TRUE(obstacles->isClaimable());
}

TEST(AchievementTest, TheLevelItHasRebuildsNothing) {
  engine::RefPtr<Achievement> achievement = Achievement::create(6);
  engine::IntBox* reward = achievement->getRewardValue();
  const std::string text = achievement->getReward();
  achievement->setCurrentLevel(1);
  // Compares the pointers, since a rebuilt box would hold the same 500 and a comparison of values
  // would not notice it.
  EXPECT_EQ(achievement->getRewardValue(), reward);
  EXPECT_EQ(achievement->getReward(), text);
}
