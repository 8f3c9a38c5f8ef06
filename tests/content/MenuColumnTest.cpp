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

}  // namespace
}  // namespace content
