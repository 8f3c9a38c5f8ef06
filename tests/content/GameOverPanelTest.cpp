#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ResourceFiles.h"

namespace content {
namespace {

// The columns of a picture's row that are not transparent; false when there are none.
bool opaqueSpan(const engine::Image& picture, int row, int& first, int& last) {
  first = picture.width;
  last = -1;
  for (int x = 0; x < picture.width; ++x) {
    if (picture.pixels[(static_cast<size_t>(row) * picture.width + x) * 4 + 3] > 0) {
      first = std::min(first, x);
      last = x;
    }
  }
  return last >= 0;
}

// The game over scene pins the best mark by its centre at (panel width - mark width - 50,
// panel height - mark height), up among the panel's title, which rises above the panel's
// frame in the middle of its top edge. The mark must stand clear of that title, to its right.
TEST(GameOverPanelTest, TheBestMarkStandsClearOfThePanelTitle) {
  for (const char* prefix : kPrefixes) {
    engine::Image panel, mark;
    std::string error;
    ASSERT_TRUE(readPicture(prefix, "background_game_over.png", panel, error)) << error;
    ASSERT_TRUE(readPicture(prefix, "best_score.png", mark, error)) << error;
    // The frame begins 20 points under the picture's top; above it only the title shows.
    const double scale = prefix == std::string("hd/") ? 1.0 : 0.5;
    int first = 0, last = 0;
    ASSERT_TRUE(opaqueSpan(panel, static_cast<int>(17 * scale), first, last))
        << prefix << "the panel has no title above its frame";
    const double titleRight = (last + 1) / scale;
    const double markLeft = (panel.width - mark.width) / scale - 50 - mark.width / scale / 2;
    EXPECT_GE(markLeft, titleRight + 8) << prefix << "the best mark reaches into the title";
  }
}

}  // namespace
}  // namespace content
