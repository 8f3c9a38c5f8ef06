/*
 * Checks what the atlas reader makes of a fixture file and of inline text: which page a region
 * belongs to, how its pixel rectangle becomes texture coordinates, and which text is refused.
 * Reading gives an atlas, or null with something logged, so the tests assert the pointer before
 * they use it. Page pictures are a separate step: text whose picture is missing still parses, and
 * a picture is fetched through the texture cache when its page is asked for by index.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/spine/Atlas.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using engine::spine::Atlas;
using engine::spine::AtlasRegion;

class AtlasTest : public EngineTest {};

TEST_F(AtlasTest, ReadsPagesAndRegionsOfEveryPage) {
  Atlas* atlas = Atlas::createWithFile(director()->getFileUtils(), "spine/rig.atlas");
  ASSERT_NE(atlas, nullptr);
  ASSERT_EQ(atlas->getPages().size(), 2u);
  const auto& first = atlas->getPages()[0];
  EXPECT_EQ(first.name, "rig.png");
  // The path is the atlas file's own folder plus the page name, so pictures are looked for beside
  // the atlas.
  EXPECT_EQ(first.path, "spine/rig.png");
  EXPECT_EQ(first.width, 8);
  EXPECT_EQ(first.height, 8);
  EXPECT_EQ(first.minFilter, "Nearest");
  const auto& second = atlas->getPages()[1];
  EXPECT_EQ(second.path, "spine/rig2.png");
  EXPECT_EQ(second.magFilter, "Linear");
  EXPECT_EQ(second.repeat, "none");

  const AtlasRegion* square = atlas->findRegion("square");
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(square->page, 0);
  EXPECT_FALSE(square->rotated);
  EXPECT_FLOAT_EQ(square->u, 0.0f);
  EXPECT_FLOAT_EQ(square->v, 0.0f);
  // Coordinates are fractions of the page: on this 8 x 8 page 0.5 puts the far edges at pixel 4.
  EXPECT_FLOAT_EQ(square->u2, 0.5f);
  EXPECT_FLOAT_EQ(square->v2, 0.5f);

  const AtlasRegion* trimmed = atlas->findRegion("trimmed");
  ASSERT_NE(trimmed, nullptr);
  EXPECT_EQ(trimmed->page, 1);
  EXPECT_EQ(trimmed->originalWidth, 4);
  EXPECT_EQ(trimmed->offsetX, 1);
  EXPECT_EQ(trimmed->index, 3);
  EXPECT_FLOAT_EQ(trimmed->u2, 0.5f);
  EXPECT_EQ(atlas->findRegion("nothing"), nullptr);
}

TEST_F(AtlasTest, RotatedRegionSpansItsTurnedFootprint) {
  Atlas* atlas = Atlas::createWithFile(director()->getFileUtils(), "spine/rig.atlas");
  ASSERT_NE(atlas, nullptr);
  const AtlasRegion* turned = atlas->findRegion("turned");
  ASSERT_NE(turned, nullptr);
  EXPECT_TRUE(turned->rotated);
  // Upright 4 x 2, so on the page 2 wide and 4 tall from (4, 0).
  EXPECT_EQ(turned->width, 4);
  EXPECT_EQ(turned->height, 2);
  // Only the coordinates swap the sides: x runs from 4 / 8 = 0.5 to (4 + 2) / 8 = 0.75, and y ends
  // at 4 / 8 = 0.5.
  EXPECT_FLOAT_EQ(turned->u, 0.5f);
  EXPECT_FLOAT_EQ(turned->u2, 0.75f);
  EXPECT_FLOAT_EQ(turned->v, 0.0f);
  EXPECT_FLOAT_EQ(turned->v2, 0.5f);
}

TEST_F(AtlasTest, ReadsTheLaterKeysAndDefaultsTheOriginalSize) {
  const std::string text =
      "p.png\nsize: 100, 50\nfilter: Linear\nhead\n  bounds: 10, 20, 30, 40\n"
      "  rotate: 90\narm\n  xy: 0, 0\n  size: 5, 6\n  offsets: 1, 2, 7, 9\n";
  Atlas* atlas = Atlas::createWithText(text, "dir/", "later");
  ASSERT_NE(atlas, nullptr);
  // A filter line with a single value sets both filters.
  EXPECT_EQ(atlas->getPages()[0].minFilter, "Linear");
  EXPECT_EQ(atlas->getPages()[0].magFilter, "Linear");
  const AtlasRegion* head = atlas->findRegion("head");
  ASSERT_NE(head, nullptr);
  EXPECT_TRUE(head->rotated);
  // Without an offsets line the original size falls back to the upright 30 x 40 of the bounds.
  EXPECT_EQ(head->originalWidth, 30);
  EXPECT_EQ(head->originalHeight, 40);
  EXPECT_FLOAT_EQ(head->u2, (10.0f + 40.0f) / 100.0f);
  EXPECT_FLOAT_EQ(head->v2, (20.0f + 30.0f) / 50.0f);
  const AtlasRegion* arm = atlas->findRegion("arm");
  ASSERT_NE(arm, nullptr);
  // The four offsets are read as x, y, original width and original height, here 1, 2, 7 and 9.
  EXPECT_EQ(arm->offsetY, 2);
  EXPECT_EQ(arm->originalWidth, 7);
  EXPECT_EQ(arm->originalHeight, 9);
}

TEST_F(AtlasTest, MalformedTextIsRefusedAndLogged) {
  // A fault anywhere refuses the whole atlas, even when the page before it read well. The page
  // needs two positive sizes before a region can be placed on it, and the last index does not fit
  // in 32 bits.
  const char* const cases[] = {
      "",
      "\n\n",
      "size: 8, 8\n",
      "p.png\nsize: 8\n",
      "p.png\nsize: 0, 8\n",
      "p.png\nsize: 8, 8\nr\n  xy: 1, x\n",
      "p.png\nsize: 8, 8\nr\n  rotate: sideways\n",
      "p.png\nsize: 8, 8\nr\n  size: -2, 2\n",
      "p.png\nr\n  xy: 0, 0\n  size: 2, 2\n",
      "p.png\nsize: 8, 8\nr\n  index: 99999999999\n",
  };
  for (const char* text : cases) {
    // A fresh capture for each case, so that one case's message cannot satisfy the next.
    LogCapture log;
    EXPECT_EQ(Atlas::createWithText(text, "", "bad.atlas"), nullptr) << text;
    EXPECT_FALSE(log.lines().empty()) << text;
  }
}

TEST_F(AtlasTest, MissingFileIsNullAndLogged) {
  LogCapture log;
  EXPECT_EQ(Atlas::createWithFile(director()->getFileUtils(), "spine/none.atlas"), nullptr);
  EXPECT_TRUE(log.contains("Atlas: missing file \"spine/none.atlas\""));
}

TEST_F(AtlasTest, PagesComeThroughTheTextureCache) {
  Atlas* atlas = Atlas::createWithFile(director()->getFileUtils(), "spine/rig.atlas");
  ASSERT_NE(atlas, nullptr);
  engine::TextureCache& cache = director()->getTextureCache();
  // A page loaded beforehand, as a loading screen does, is the one used.
  engine::Texture* preloaded = cache.addImage("spine/rig2.png");
  ASSERT_NE(preloaded, nullptr);
  EXPECT_EQ(atlas->loadPageTexture(cache, 1), preloaded);
  // One nobody loaded is read on first use and then stays in the cache.
  EXPECT_EQ(cache.getTextureForKey("spine/rig.png"), nullptr);
  engine::Texture* page = atlas->loadPageTexture(cache, 0);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(cache.getTextureForKey("spine/rig.png"), page);
  // Two pages make 0 and 1 the valid indices; one past the end gives null.
  EXPECT_EQ(atlas->loadPageTexture(cache, 2), nullptr);
}

TEST_F(AtlasTest, MissingPagePictureIsLoggedOnce) {
  Atlas* atlas = Atlas::createWithText("gone.png\nsize: 4, 4\n", "spine/", "gone.atlas");
  ASSERT_NE(atlas, nullptr);
  LogCapture log;
  engine::TextureCache& cache = director()->getTextureCache();
  EXPECT_EQ(atlas->loadPageTexture(cache, 0), nullptr);
  const size_t lines = log.lines().size();
  EXPECT_GT(lines, 0u);
  EXPECT_EQ(atlas->loadPageTexture(cache, 0), nullptr);
  // The failed load is remembered, so asking again, as drawing every frame would, adds no line.
  EXPECT_EQ(log.lines().size(), lines);
}

}  // namespace
