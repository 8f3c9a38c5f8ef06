/*
 * Checks the plan of the game over show as plain arithmetic, with no scene and no clock. A plan is
 * built from the souls, the distance in units, the recorded best in metres and the bonus
 * percentages, and is then only read. The tests cover when lines and buttons appear, how each
 * share is rounded, and that the displayed total equals what the run credits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "scene/menu/GameOverTimeline.h"

namespace {

std::vector<double> showTimes(const GameOverTimeline& plan) {
  std::vector<double> times;
  for (const GameOverTimeline::BonusLine& line : plan.getBonusLines()) {
    times.push_back(line.showAt);
  }
  return times;
}

}  // namespace

// Lines start at 1.0 s, or at 1.9 s after a new best, and take 1.4 s each. The buttons follow the
// last one: 1.0 + 2 * 1.4 = 3.8 s for two lines.
TEST(GameOverTimelineTest, LinesAndMenuFollowTheNewBestOrNot) {
  struct Case {
    float distance;
    int highScore;
    int beasts;
    bool newBest;
    std::vector<double> lines;
    double menu;
  } cases[] = {
      {25000.0f, 900, 2, false, {1.0, 2.4}, 3.8},
      {25000.0f, 250, 2, true, {1.9, 3.3}, 4.7},  // a tie is a new best
      {25000.0f, 100, 2, true, {1.9, 3.3}, 4.7},
      {25000.0f, 900, 0, false, {}, 1.0},
      {25000.0f, 250, 0, true, {}, 1.9},
      {25000.0f, 900, 3, false, {1.0, 2.4, 3.8}, 5.2},
  };
  for (const Case& c : cases) {
    // The round brackets make c.beasts copies of 5; braces would make a list of two numbers.
    const GameOverTimeline plan(10, c.distance, c.highScore, std::vector<int>(c.beasts, 5));
    EXPECT_EQ(plan.getMetres(), 250);
    EXPECT_EQ(plan.isNewBest(), c.newBest) << c.highScore;
    const std::vector<double> times = showTimes(plan);
    ASSERT_EQ(times.size(), c.lines.size());
    for (size_t i = 0; i < times.size(); ++i) {
      EXPECT_NEAR(times[i], c.lines[i], 1e-9) << c.highScore << " line " << i;
    }
    EXPECT_NEAR(plan.getMenuAt(), c.menu, 1e-9) << c.highScore << " with " << c.beasts;
  }
}

// 100 units make a metre and the rest is dropped: 99.9 gives 0 and 123456 gives 1234.
TEST(GameOverTimelineTest, MetresAreTheDistanceTruncated) {
  struct Case {
    float distance;
    int metres;
  } cases[] = {{0.0f, 0}, {99.9f, 0}, {100.0f, 1}, {123456.0f, 1234}};
  for (const Case& c : cases) {
    EXPECT_EQ(GameOverTimeline(0, c.distance, 5000, {}).getMetres(), c.metres) << c.distance;
  }
}

TEST(GameOverTimelineTest, EachLineAddsItsShareRoundedUp) {
  const GameOverTimeline plan(37, 0.0f, 0, {20});
  ASSERT_EQ(plan.getBonusLines().size(), 1u);
  EXPECT_EQ(plan.getBonusLines()[0].add, 8);  // 7.4 rounded up
  EXPECT_EQ(plan.getBonusLines()[0].shownSoulsAfter, 45);
  EXPECT_EQ(plan.getShownTotal(), 45);

  const GameOverTimeline twoLines(200, 0.0f, 0, {5, 25});
  EXPECT_EQ(twoLines.getBonusLines()[0].add, 10);
  EXPECT_EQ(twoLines.getBonusLines()[0].shownSoulsAfter, 210);
  // 25 % of the run's own 200 souls, not of the 210 already shown, which would give 53.
  EXPECT_EQ(twoLines.getBonusLines()[1].add, 50);
  EXPECT_EQ(twoLines.getShownTotal(), 260);
}

TEST(GameOverTimelineTest, ARunWithoutSoulsAddsNothing) {
  const GameOverTimeline plan(0, 5000.0f, 0, {5, 10, 25});
  for (const GameOverTimeline::BonusLine& line : plan.getBonusLines()) {
    EXPECT_EQ(line.add, 0);
    EXPECT_EQ(line.shownSoulsAfter, 0);
  }
  EXPECT_EQ(plan.getShownTotal(), 0);
}

// Rounding every share up can add more than the run pays: one soul with
// three 5 % bonuses pays ceil(1.15) = 2, while the shares are 1 + 1 + 1.
TEST(GameOverTimelineTest, TheLinesNeverShowMoreThanTheRunPays) {
  const GameOverTimeline plan(1, 0.0f, 0, {5, 5, 5});
  ASSERT_EQ(plan.getBonusLines().size(), 3u);
  // The first share brings the total to 2, all that the run pays, so the other two are cut to 0.
  EXPECT_EQ(plan.getBonusLines()[0].add, 1);
  EXPECT_EQ(plan.getBonusLines()[1].add, 0);
  EXPECT_EQ(plan.getBonusLines()[2].add, 0);
  EXPECT_EQ(plan.getShownTotal(), 2);
}

// Tries every soul count up to 3000, since rounding differs from one to the next.
TEST(GameOverTimelineTest, TheShownTotalIsWhatTheRunCreditsForEveryRun) {
  const std::vector<std::vector<int>> selections = {{},           {0, 0, 0},   {5, 5, 5},  {20},
                                                    {35, 25, 25}, {5, 10, 15}, {15, 5, 25}};
  for (const std::vector<int>& bonuses : selections) {
    int sum = 0;
    for (int bonus : bonuses) {
      sum += bonus;
    }
    for (int souls = 0; souls <= 3000; ++souls) {
      const GameOverTimeline plan(souls, 0.0f, 0, bonuses);
      ASSERT_EQ(plan.getShownTotal(), GameOverTimeline::creditedSouls(souls, sum))
          << souls << " souls, bonus " << sum;
      // Adds the lines up again, so each running total must match the additions before it.
      int shown = souls;
      for (const GameOverTimeline::BonusLine& line : plan.getBonusLines()) {
        ASSERT_GE(line.add, 0) << souls;
        shown += line.add;
        ASSERT_EQ(line.shownSoulsAfter, shown) << souls;
      }
    }
  }
}
