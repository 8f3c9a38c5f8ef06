#include <gtest/gtest.h>

#include <string>

#include "ResourceFiles.h"

namespace content {
namespace {

// The main menu stacks its buttons down from the play button at half the screen height plus
// 100, each centre one button height below the last and 40 points more under play. The screen
// is always 768 points high; the column must stay clear of the advertising banner along its
// bottom (64 points high on the desktop), with a little room to spare.
TEST(MenuColumnTest, MainMenuButtonsStackAboveTheBottomWithAMargin) {
  constexpr double kScreenHeight = 768, kMargin = 70;
  const char* column[] = {"button_play_normal.png", "button_upgrade_normal.png",
                          "button_beast_normal.png", "button_achivement_normal.png",
                          "button-leaderboard-normal.png"};
  for (const char* prefix : kPrefixes) {
    double scale = prefix == std::string("hd/") ? 1.0 : 0.5;
    double y = kScreenHeight / 2 + 100, lowestTop = 0;
    for (size_t i = 0; i < 5; ++i) {
      engine::Image picture;
      std::string error;
      ASSERT_TRUE(readPicture(prefix, column[i], picture, error)) << error;
      double height = picture.height / scale;
      if (i > 0) {
        y -= height + (i == 1 ? 40 : 0);
        EXPECT_LE(y + height / 2, lowestTop) << prefix << column[i] << " overlaps the one above";
      }
      lowestTop = y - height / 2;
      EXPECT_LE(y + height / 2, kScreenHeight - kMargin) << prefix << column[i];
    }
    EXPECT_GE(lowestTop, kMargin) << prefix << "the column's foot is " << lowestTop
                                  << " points above the bottom";
  }
}

// The game over scene sets try again 130 points under the middle of the screen, the menu
// button 30 points under it (a try again height apart) and the upgrade button one menu button
// height under that. No button may touch the one above it, and the upgrade button, shared with
// the main menu, stays on the screen with a margin.
TEST(MenuColumnTest, GameOverButtonsStayApartAndAboveTheBottom) {
  constexpr double kScreenHeight = 768, kMargin = 20;
  for (const char* prefix : kPrefixes) {
    double scale = prefix == std::string("hd/") ? 1.0 : 0.5;
    double heights[3];
    const char* column[] = {"button_try_again_normal.png", "button_menu_normal.png",
                            "button_upgrade_normal.png"};
    for (size_t i = 0; i < 3; ++i) {
      engine::Image picture;
      std::string error;
      ASSERT_TRUE(readPicture(prefix, column[i], picture, error)) << error;
      heights[i] = picture.height / scale;
    }
    double tryAgain = kScreenHeight / 2 - 130;
    double menu = tryAgain - heights[0] - 30;
    double upgrade = menu - heights[1];
    EXPECT_LT(menu + heights[1] / 2, tryAgain - heights[0] / 2)
        << prefix << "menu touches try again";
    EXPECT_LT(upgrade + heights[2] / 2, menu - heights[1] / 2) << prefix << "upgrade touches menu";
    EXPECT_GE(upgrade - heights[2] / 2, kMargin) << prefix << "the upgrade button's foot";
  }
}

}  // namespace
}  // namespace content
