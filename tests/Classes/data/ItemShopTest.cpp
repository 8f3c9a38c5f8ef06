/*
 * Checks a shop item through its public calls: the numbers and texts that go with a type and a
 * level, and the timer that ends a running effect. The level tests create an item by type, move it
 * with setCurrentLevel and read back cost, duration and info. The timer test takes an item from
 * Idle to Running and feeds step with seconds until it expires, after which resetState makes it
 * ready for another run.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/ItemShop.h"
#include "engine/base/RefPtr.h"

TEST(ItemShopTest, LevelTableSetsCostAndDuration) {
  // Per type: upgrade cost and seconds for levels 1 to 8 (the tsunami item
  // has no duration).
  const struct {
    int type;
    int costs[8];
    int seconds[8];
  } tables[] = {
      {1, {500, 1000, 3000, 5000, 7000, 10000, 15000, 15000}, {15, 20, 25, 30, 35, 40, 45, 50}},
      {2, {500, 1000, 3000, 6000, 10000, 15000, 20000, 20000}, {10, 12, 15, 17, 20, 22, 25, 30}},
      {3, {500, 1000, 3000, 5000, 7000, 10000, 15000, 15000}, {6, 7, 9, 10, 12, 13, 15, 17}},
      {4, {500, 1000, 3000, 6000, 10000, 15000, 20000, 20000}, {10, 12, 15, 17, 20, 22, 25, 30}},
      {5, {1000, 5000, 10000, 15000, 25000, 35000, 50000, 50000}, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& table : tables) {
    engine::RefPtr<ItemShop> item = ItemShop::create(table.type);
    // A new item is at level 1 already, and setting the level it has does nothing, so the first
    // pass checks the numbers create put in. Later passes check the table lookup; level 8 compares
    // with index 7.
    for (int level = 1; level <= 8; ++level) {
      item->setCurrentLevel(level);
      EXPECT_EQ(item->getCurrentLevel(), level);
      EXPECT_EQ(item->getUpgradeCost(), table.costs[level - 1]) << table.type << " @" << level;
      EXPECT_EQ(item->getTimeAffected(), table.seconds[level - 1]) << table.type << " @" << level;
    }
  }
}

// The distance is no fixed multiple of the duration: 6 seconds at level 1 give 60 meters, but 17
// seconds at level 8 give 280. The tsunami text has a wording of its own for level 1.
TEST(ItemShopTest, InfoTellsTheLevelsEffect) {
  const struct {
    int type;
    int level;
    const char* info;
  } cases[] = {
      {1, 1, "Protect duration by 15 seconds"},
      {2, 8, "Double duration by 30 seconds"},
      {3, 1, "Pass through obstacles in 60 meters"},
      {3, 8, "Pass through obstacles in 280 meters"},
      {4, 1, "Magneto duration by 10 seconds"},
      {5, 1, "Stop the Tsunami one time"},
      {5, 2, "Stop the Tsunami 2 times"},
  };
  for (const auto& c : cases) {
    engine::RefPtr<ItemShop> item = ItemShop::create(c.type);
    item->setCurrentLevel(c.level);
    EXPECT_EQ(item->getInfo(), c.info);
  }
}

TEST(ItemShopTest, ANewItemIsAtLevelOneWithItsCatalogueEntry) {
  const struct {
    const char* name;
    const char* description;
    const char* word;
    int buyCost;
  } catalogue[] = {
      {"PROTECT", "Helps Protect you from obstacles !", "protect", 300},
      {"DOUBLE", "Double souls earned, more soul - more upgrades !", "double", 500},
      {"INVISIBLE", "Very useful, pass through obstacles like Superman !", "invisible", 300},
      {"MAGNETO", "Soul is your life, don't wasted it !", "magnet", 500},
      {"TSUNAMI", "TSUNAMI is COMING, but you can STOP it !", "tsunami", 1000},
  };
  for (int type = 1; type <= 5; ++type) {
    const auto& entry = catalogue[type - 1];
    // A std::string, since a literal and a char pointer cannot be joined with +.
    const std::string word = entry.word;
    engine::RefPtr<ItemShop> item = ItemShop::create(type);
    EXPECT_EQ(item->getType(), type);
    EXPECT_EQ(item->getCurrentLevel(), 1);
    EXPECT_EQ(item->getState(), ItemShop::Idle);
    EXPECT_EQ(item->getName(), entry.name);
    EXPECT_EQ(item->getDescription(), entry.description);
    EXPECT_EQ(item->getBuyCost(), entry.buyCost);
    EXPECT_EQ(item->getNormalFileName(), "button_" + word + "_toggle_normal.png");
    EXPECT_EQ(item->getSelectedFileName(), "button_" + word + "_toggle_selected.png");
    EXPECT_EQ(item->getDisableFileName(), "button_" + word + "_toggle_disable.png");
    EXPECT_EQ(item->getIconFileName(), "icon_" + word + ".png");
  }
  engine::RefPtr<ItemShop> magnet = ItemShop::create(ItemType::Magnet);
  EXPECT_EQ(magnet->getUpgradeCost(), 500);
  EXPECT_EQ(magnet->getTimeAffected(), 10);

  // The catalogue has no type 9. create still returns an item, with an empty name and a price of
  // 0.
  engine::RefPtr<ItemShop> unknown = ItemShop::create(9);
  EXPECT_EQ(unknown->getName(), "");
  EXPECT_EQ(unknown->getBuyCost(), 0);
}

TEST(ItemShopTest, TheLevelItHasChangesNothing) {
  engine::RefPtr<ItemShop> item = ItemShop::create(ItemType::Protect);
  item->setInfo("changed");
  item->setCurrentLevel(1);
  EXPECT_EQ(item->getInfo(), "changed");
}

TEST(ItemShopTest, ALevelOffTheTableKeepsTheNumbersAndRewritesInfo) {
  engine::RefPtr<ItemShop> protect = ItemShop::create(ItemType::Protect);
  // Level 3 comes first so that the kept 3000 and 25 can be told from level 1's 500 and 15.
  protect->setCurrentLevel(3);
  protect->setCurrentLevel(9);
  EXPECT_EQ(protect->getCurrentLevel(), 9);
  EXPECT_EQ(protect->getUpgradeCost(), 3000);
  EXPECT_EQ(protect->getTimeAffected(), 25);
  EXPECT_EQ(protect->getInfo(), "Protect duration by 25 seconds");

  engine::RefPtr<ItemShop> tsunami = ItemShop::create(ItemType::Tsunami);
  tsunami->setCurrentLevel(0);
  EXPECT_EQ(tsunami->getUpgradeCost(), 1000);
  EXPECT_EQ(tsunami->getInfo(), "Stop the Tsunami 0 times");
}

TEST(ItemShopTest, TheTimerWarnsInTheLastThreeSecondsAndExpires) {
  engine::RefPtr<ItemShop> item = ItemShop::create(ItemType::Double);  // 10 s
  ASSERT_TRUE(item->changeState(ItemShop::Running));
  EXPECT_FALSE(item->changeState(ItemShop::Running));
  int frames = 0;
  // 0.5 is exact in binary, so the sum can be compared for equality. The loop ends when 3 of the
  // 10 seconds are left: 14 steps of 0.5 make 7.0.
  while (item->getState() == ItemShop::Running) {
    EXPECT_FALSE(item->step(0.5f));
    ++frames;
  }
  EXPECT_EQ(item->getTimeCount(), 7.0f);
  EXPECT_EQ(frames, 14);
  EXPECT_EQ(item->getState(), ItemShop::Ending);
  // Ending lasts for a single step here: at 7.5 seconds the state is EndWarned already.
  EXPECT_FALSE(item->step(0.5f));
  EXPECT_EQ(item->getState(), ItemShop::EndWarned);
  // Four steps lead from 7.5 to 9.5. The fifth reaches 10, returns true and puts the count back to
  // 0.
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(item->step(0.5f));
  }
  EXPECT_EQ(item->getTimeCount(), 9.5f);
  EXPECT_TRUE(item->step(0.5f));
  EXPECT_EQ(item->getState(), ItemShop::Expired);
  EXPECT_EQ(item->getTimeCount(), 0.0f);

  item->resetState();
  EXPECT_EQ(item->getState(), ItemShop::Idle);
  item->changeState(ItemShop::Running);
  EXPECT_TRUE(item->step(60.0f)) << "one long step ends the effect";
  EXPECT_EQ(item->getState(), ItemShop::Expired);
}
