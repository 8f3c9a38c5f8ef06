/*
 * Checks the sprite sheets and loose pictures on disk against the scene lists that name them. The
 * tests walk allSheetNames(), decode textures and read plists under both prefixes, then compare
 * frames with their texture or with their counterpart at the other resolution. Animation sheets
 * take part only in the count and the decoding, since the frame checks skip them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "ResourceFiles.h"
#include "SceneSheets.h"

namespace content {
namespace {

// Guards the lists themselves: their lengths are what the loading scene counts progress by.
TEST(SheetTest, SceneListsHaveTheirLengths) {
  const std::map<std::string, size_t> lengths = {
      {"jungle", 14}, {"bridge", 9}, {"cave", 11},  {"game", 70},        {"loading", 3},
      {"main", 8},    {"shop", 19},  {"beast", 45}, {"achievement", 16}, {"game over", 21}};
  for (const auto& [name, length] : lengths)
    EXPECT_EQ(scene(name).sheets.size(), length) << name;
  // isAnimationSheet adds 0 or 1 per name, so the sum is the number of animation sheets.
  size_t animation = 0;
  for (const std::string& sheet : allSheetNames())
    animation += isAnimationSheet(sheet);
  EXPECT_EQ(animation, 46u);
}

TEST(SheetTest, EverySheetExistsUnderBothPrefixesAndDecodes) {
  for (const std::string& sheet : allSheetNames()) {
    for (const char* prefix : kPrefixes) {
      engine::Image image;
      std::string error;
      EXPECT_TRUE(decodeTexture(prefix + sheet + ".pvr", image, error))
          << prefix << sheet << ": " << error;
      if (isAnimationSheet(sheet))
        continue;
      engine::SpriteSheetPlist plist;
      ASSERT_TRUE(readSheet(prefix, sheet, plist)) << prefix << sheet;
      EXPECT_FALSE(plist.frames.empty()) << prefix << sheet;
      // For a sheet "a/b" the plist must name "b.pvr"; a name with no slash is used whole, because
      // npos + 1 wraps to 0.
      EXPECT_EQ(plist.textureFileName, sheet.substr(sheet.rfind('/') + 1) + ".pvr");
      // A frame must end inside its decoded texture, and its packed rectangle must not exceed its
      // original size.
      for (const auto& f : plist.frames) {
        EXPECT_LE(f.rect.origin.x + f.rect.size.width, image.width) << sheet << " " << f.name;
        EXPECT_LE(f.rect.origin.y + f.rect.size.height, image.height) << sheet << " " << f.name;
        EXPECT_LE(f.rect.size.width, f.originalSize.width) << sheet << " " << f.name;
        EXPECT_LE(f.rect.size.height, f.originalSize.height) << sheet << " " << f.name;
      }
    }
  }
}

// Pictures in "sd/" are the same pictures at half the size, so layouts that place them by
// their size look the same at both resolutions.
TEST(SheetTest, SdPicturesAreHalfTheirHdSize) {
  for (const std::string& sheet : allSheetNames()) {
    if (isAnimationSheet(sheet))
      continue;
    engine::SpriteSheetPlist hd, sd;
    ASSERT_TRUE(readSheet("hd/", sheet, hd) && readSheet("sd/", sheet, sd)) << sheet;
    // Frames are paired by index below, so unequal counts must stop the test before sd.frames is
    // read past its end.
    ASSERT_EQ(hd.frames.size(), sd.frames.size()) << sheet;
    for (size_t i = 0; i < hd.frames.size(); ++i) {
      const auto& h = hd.frames[i];
      const auto& s = sd.frames[i];
      EXPECT_EQ(h.name, s.name);
      EXPECT_LE(std::fabs(h.originalSize.width / 2 - s.originalSize.width), 1.0f) << h.name;
      EXPECT_LE(std::fabs(h.originalSize.height / 2 - s.originalSize.height), 1.0f) << h.name;
    }
  }
}

TEST(SheetTest, LoosePicturesExistUnderBothPrefixes) {
  for (const char* name : {"splash_screen.png", "gift-1.png", "gift-2.png"}) {
    engine::Image hd, sd;
    std::string error;
    ASSERT_TRUE(decodeTexture(std::string("hd/") + name, hd, error)) << name << ": " << error;
    ASSERT_TRUE(decodeTexture(std::string("sd/") + name, sd, error)) << name << ": " << error;
    // The slack of 1 covers odd sizes: an hd width of 101 halves to 50.5, and both 50 and 51 pass.
    EXPECT_NEAR(sd.width, hd.width / 2.0, 1.0) << name;
    EXPECT_NEAR(sd.height, hd.height / 2.0, 1.0) << name;
  }
}

}  // namespace
}  // namespace content
