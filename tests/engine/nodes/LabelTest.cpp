#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/nodes/Label.h"
#include "support/DrawTest.h"
#include "support/LogCapture.h"

namespace {

using engine::ColorRGBA;
using engine::Label;
using engine::PointF;
using engine::TextHAlignment;

class LabelTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    installFont();
  }

  // The leftmost and rightmost lit columns of the screen row at design y.
  std::pair<int, int> inkSpan(float y) const {
    // Both stay -1 when the row holds no ink, so callers that need ink have to check for it.
    int first = -1;
    int last = -1;
    for (int x = 0; x < 1024; ++x) {
      // Only red is looked at, so this works for white or red text; values up to 128 at soft glyph
      // edges count as background.
      if (pixel(static_cast<float>(x), y).r > 128) {
        first = first < 0 ? x : first;
        last = x;
      }
    }
    return {first, last};
  }

  // Rows of the screen column band [x0, x1) that hold ink, counted in runs.
  int inkRuns(int x0, int x1) const {
    int runs = 0;
    bool inRun = false;
    for (int y = 0; y < 768; ++y) {
      bool ink = false;
      for (int x = x0; x < x1 && !ink; ++x) {
        ink = pixel(static_cast<float>(x), static_cast<float>(y)).r > 128;
      }
      // A run is counted at its first inked row and closed by a blank one: ink on rows 10 to 12
      // and 15 to 16 makes two runs.
      runs += ink && !inRun ? 1 : 0;
      inRun = ink;
    }
    return runs;
  }
};

TEST_F(LabelTest, ContentSizeIsTheTextsSizeAndChangesWithIt) {
  Label* label = Label::createWithTTF("1.000", "fonts/comicbd.ttf", 40.0f);
  ASSERT_NE(label, nullptr);
  const engine::SizeF one = label->getContentSize();
  EXPECT_GT(one.width, 40.0f);
  EXPECT_GT(one.height, 30.0f);
  EXPECT_LT(one.height, 80.0f);
  engine::Texture* texture = label->getTexture();
  label->setString("1.000");
  EXPECT_EQ(label->getTexture(), texture);  // nothing changed: no rebuild
  label->setPosition(100.0f, 100.0f);
  label->setString("1.000.000");
  // Nine characters against five; the factor of 1.5 leaves room for the dots, which are narrower
  // than digits.
  EXPECT_GT(label->getContentSize().width, one.width * 1.5f);
  EXPECT_EQ(label->getContentSize().height, one.height);
  // An empty string has nothing to render, so the label gives up its texture as well as its width.
  label->setString("");
  EXPECT_EQ(label->getContentSize().width, 0.0f);
  EXPECT_EQ(label->getTexture(), nullptr);
}

TEST_F(LabelTest, AlignmentPlacesEachLineInTheBlock) {
  struct Case {
    TextHAlignment alignment;
    // Where the short line's ink is expected, as parts of the block.
    float from;
    float to;
  };
  // The long line sets the block's width and the short one has room to move in it. For a block 300
  // wide placed at x 100, centred ink has to lie within 190 to 310.
  const Case cases[] = {{TextHAlignment::Left, 0.0f, 0.4f},
                        {TextHAlignment::Center, 0.3f, 0.7f},
                        {TextHAlignment::Right, 0.6f, 1.0f}};
  for (const Case& c : cases) {
    // The label of the case before would otherwise leave its ink in the scanned row.
    scene_->removeAllChildren();
    Label* label = Label::createWithTTF("WWWWWWWW\nII", "fonts/comicbd.ttf", 40.0f, engine::SizeF(),
                                        c.alignment);
    // Anchored at its lower left corner, the block starts exactly at the position, so parts of its
    // size turn straight into screen columns and rows.
    label->setAnchorPoint(PointF(0.0f, 0.0f));
    label->setPosition(100.0f, 300.0f);
    scene_->addChild(label);
    drawFrame();
    const engine::SizeF size = label->getContentSize();
    // The second line's middle, a quarter of the block up.
    const auto [first, last] = inkSpan(300.0f + size.height * 0.25f);
    ASSERT_GE(first, 0);
    EXPECT_GE(first, 100 + size.width * c.from) << static_cast<int>(c.alignment);
    EXPECT_LE(last, 100 + size.width * c.to) << static_cast<int>(c.alignment);
  }
}

TEST_F(LabelTest, LongTextWrapsAtTheMaximumLineWidth) {
  Label* label = Label::createWithTTF("ONE TWO THREE FOUR", "fonts/comicbd.ttf", 30.0f);
  const float oneLine = label->getContentSize().height;
  label->setMaxLineWidth(150.0f);
  // With a maximum set, the width is that maximum and not the width of the longest wrapped line.
  EXPECT_EQ(label->getContentSize().width, 150.0f);
  // More than two and a half lines high means at least three lines; the run count below confirms
  // it in the picture.
  EXPECT_GT(label->getContentSize().height, oneLine * 2.5f);
  label->setAnchorPoint(PointF(0.0f, 0.0f));
  label->setPosition(10.0f, 10.0f);
  scene_->addChild(label);
  drawFrame();
  EXPECT_GE(inkRuns(10, 170), 3);
  EXPECT_LT(inkSpan(10.0f + label->getContentSize().height * 0.5f).second, 10 + 150);
}

TEST_F(LabelTest, ColourOutlineAndShadowDraw) {
  Label* label = Label::createWithTTF("I", "fonts/comicbd.ttf", 80.0f);
  label->setTextColor(ColorRGBA(0, 255, 0));
  label->setPosition(200.0f, 200.0f);
  scene_->addChild(label);
  drawFrame();
  EXPECT_TRUE(nearColor(pixel(200.0f, 200.0f), ColorRGBA(0, 255, 0), 10));

  // Held so that the allocator cannot hand the freed texture's address to
  // the new one.
  const engine::RefPtr<engine::Texture> plain = label->getTexture();
  // The offset of 30 puts the shadow of the stem at x 230, clear of the text at 200.
  label->enableShadow(ColorRGBA(255, 0, 0), engine::SizeF(30.0f, 0.0f), 0.0f);
  EXPECT_NE(label->getTexture(), plain.get());
  const engine::SizeF size = label->getContentSize();
  drawFrame();
  // The shadow is beside the text and outside its content size.
  EXPECT_TRUE(nearColor(pixel(230.0f, 200.0f), ColorRGBA(255, 0, 0), 10));
  EXPECT_TRUE(nearColor(pixel(200.0f, 200.0f), ColorRGBA(0, 255, 0), 10));
  label->disableShadow();
  // The size was taken with the shadow on, so equality shows that the shadow had added nothing to
  // it.
  EXPECT_EQ(label->getContentSize(), size);

  label->enableOutline(ColorRGBA(0, 0, 255), 4.0f);
  // An outline of 4 on both sides adds about 8; asking for more than 6 leaves room for rounding.
  EXPECT_GT(label->getContentSize().width, size.width + 6.0f);
}

TEST_F(LabelTest, MissingFontFallsBackToTheShippedOneWithAWarning) {
  LogCapture log;
  Label* label = Label::createWithTTF("Hello", "fonts/nothere.ttf", 30.0f);
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(log.contains("font \"fonts/nothere.ttf\" is missing"));
  EXPECT_GT(label->getContentSize().width, 0.0f);
}

TEST_F(LabelTest, NoFontAtAllDrawsNothing) {
  // Fonts are read once and kept, so the shipped one is broken before any
  // text asks for it.
  resources_.write("fonts/comicbd.ttf", "not a font");
  Label* nothing = Label::createWithTTF("Hello", "fonts/gone.ttf", 31.0f);
  ASSERT_NE(nothing, nullptr);
  EXPECT_EQ(nothing->getContentSize().width, 0.0f);
  scene_->addChild(nothing);
  drawFrame();
}

}  // namespace
