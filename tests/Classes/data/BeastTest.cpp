/*
 * Checks the fixed catalogue of 15 beasts, laid out as three forms with five levels each under
 * consecutive ids. The first test works out form, level and file names from the id and compares
 * them with the beast, so the order of the ids is part of the contract. An id outside 1 to 15
 * still yields an object, which keeps the id but has no data.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/Beast.h"
#include "engine/base/RefPtr.h"

TEST(BeastTest, CatalogueRows) {
  const struct {
    int price, soul, magnet, invisible, protect;
    const char* label;
  } table[15] = {
      {0, 0, 0, 0, 0, "[Flying Beast lvl1]"},
      {3000, 5, 15, 0, 0, "[Flying Beast lvl2]"},
      {10000, 10, 25, 0, 0, "[Flying Beast lvl3]"},
      {40000, 15, 40, 40, 0, "[Flying Beast lvl4]"},
      {100000, 35, 40, 30, 20, "[Flying Beast lvl5]"},
      {0, 0, 0, 0, 0, "[Huge Beast lvl1]"},
      {3000, 5, 0, 0, 15, "[Huge Beast lvl2]"},
      {10000, 10, 0, 0, 25, "[Huge Beast lvl3]"},
      {40000, 15, 40, 0, 40, "[Huge Beast lvl4]"},
      {100000, 25, 20, 40, 60, "[Huge Beast lvl5]"},
      {0, 0, 0, 0, 0, "[Tiny Beast lvl1]"},
      {3000, 5, 0, 15, 0, "[Tiny Beast lvl2]"},
      {10000, 15, 0, 15, 0, "[Tiny Beast lvl3]"},
      {40000, 25, 0, 40, 0, "[Tiny Beast lvl4]"},
      {100000, 25, 60, 50, 20, "[Tiny Beast lvl5]"},
  };
  // Indexed by form. The icon names use these words, while the labels above say Flying, Huge and
  // Tiny.
  const char* const words[] = {"swings", "power", "tiny"};
  for (int id = 1; id <= 15; ++id) {
    const auto& row = table[id - 1];
    engine::RefPtr<Beast> beast = Beast::create(id);
    // For id 7 this gives form 6 / 5 + 1 = 2 and level 6 % 5 + 1 = 2, so the skeleton is data_142
    // and the normal icon beast_icon_power_normal_02.png.
    const int form = (id - 1) / 5 + 1;
    const std::string level = "0" + std::to_string((id - 1) % 5 + 1);
    const std::string skeleton = "datas_ani/data_" + std::to_string(135 + id);
    EXPECT_EQ(beast->getId(), id);
    EXPECT_EQ(beast->getType(), form);
    EXPECT_EQ(beast->getState(), BeastState::Locked);
    EXPECT_EQ(beast->getPrice(), row.price) << id;
    EXPECT_EQ(beast->getSoulBonus(), row.soul) << id;
    EXPECT_EQ(beast->getMagnetBonus(), row.magnet) << id;
    EXPECT_EQ(beast->getInvisibleBonus(), row.invisible) << id;
    EXPECT_EQ(beast->getProtectBonus(), row.protect) << id;
    EXPECT_EQ(beast->getAchievementRequied(), row.label);
    EXPECT_EQ(beast->getBeastJson(), skeleton + ".json");
    EXPECT_EQ(beast->getBeastAtlas(), skeleton + ".atlas");
    const std::string icon = std::string("beast_icon_") + words[form - 1] + "_";
    EXPECT_EQ(beast->getIconNormal(), icon + "normal_" + level + ".png");
    EXPECT_EQ(beast->getIconSelected(), icon + "selected_" + level + ".png");
    EXPECT_EQ(beast->getIconSelecting(), icon + "selecting_" + level + ".png");
    // The first level of each form costs nothing and starts out claimed, although its state is
    // Locked like that of the others.
    EXPECT_EQ(beast->getIsClaimed(), id == 1 || id == 6 || id == 11) << id;
  }
}

TEST(BeastTest, AnIdOffTheCatalogueIsEmpty) {
  // 0 and 16 lie just outside the catalogue on either side, and -3 covers negative ids.
  for (int id : {0, 16, -3}) {
    engine::RefPtr<Beast> beast = Beast::create(id);
    EXPECT_EQ(beast->getId(), id);
    EXPECT_EQ(beast->getType(), 0);
    EXPECT_EQ(beast->getPrice(), 0);
    EXPECT_EQ(beast->getBeastJson(), "");
    EXPECT_EQ(beast->getIconNormal(), "");
    EXPECT_FALSE(beast->getIsClaimed());
  }
}
