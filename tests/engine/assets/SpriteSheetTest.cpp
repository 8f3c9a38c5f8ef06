/*
 * Loads sprite sheets written as property lists, looks up their frames by name and checks the
 * pixels that sprites made from them draw. The text helpers build a sheet in format 2 or 3, and
 * writeSheet supplies the picture it cuts from, so a test writes both before it adds the sheet.
 * Frames go into the director's frame cache and their pictures into its texture cache, which the
 * tests watch separately. The four-coloured picture makes a wrong turn or flip show up as a wrong
 * colour at a known point.
 */
#include <gtest/gtest.h>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/nodes/Sprite.h"
#include "support/DrawTest.h"
#include "support/LogCapture.h"

namespace {

using engine::ColorRGBA;
using engine::PointF;

const ColorRGBA kRed(255, 0, 0);
const ColorRGBA kGreen(0, 255, 0);
const ColorRGBA kBlue(0, 0, 255);
const ColorRGBA kWhite(255, 255, 255);
const ColorRGBA kBlack(0, 0, 0);

// Wraps ready-made frame entries in a sheet. The texture is named relative to the sheet, so
// "sheet.pvr" in datas/sheet.plist means datas/sheet.pvr. The size is fixed at the 32 x 32 that
// writeSheet draws.
std::string plist(int format, const std::string& frames, const std::string& texture) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
         "<key>frames</key><dict>" +
         frames + "</dict><key>metadata</key><dict><key>format</key><integer>" +
         std::to_string(format) + "</integer><key>textureFileName</key><string>" + texture +
         "</string><key>size</key><string>{32,32}</string></dict></dict></plist>\n";
}

// The rect gives the corner in the sheet but the width and height of the upright picture:
// {{2,4},{20,10}} with rotated set covers 10 x 20 sheet pixels. The sourceColorRect is a fixed
// dummy that does not agree with the frames, so the expected sizes must come from the other
// fields.
std::string format2Frame(const std::string& name, const std::string& rect, bool rotated,
                         const std::string& offset, const std::string& size) {
  return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
         "</string><key>offset</key><string>" + offset + "</string><key>rotated</key>" +
         (rotated ? "<true/>" : "<false/>") + "<key>sourceColorRect</key><string>{{0,0},{1,1}}" +
         "</string><key>sourceSize</key><string>" + size + "</string></dict>";
}

// The same facts as in format 2 under the key names of format 3, plus a list of further names for
// the frame. The spriteSize stays {10,10} even for the 20 x 10 frame, so what is drawn has to
// follow from the texture rect.
std::string format3Frame(const std::string& name, const std::string& rect, bool rotated,
                         const std::string& offset, const std::string& size,
                         const std::string& aliases = "<array/>") {
  return "<key>" + name + "</key><dict><key>aliases</key>" + aliases +
         "<key>spriteOffset</key><string>" + offset +
         "</string><key>spriteSize</key><string>{10,10}</string>" +
         "<key>spriteSourceSize</key><string>" + size + "</string><key>textureRect</key><string>" +
         rect + "</string><key>textureRotated</key>" + (rotated ? "<true/>" : "<false/>") +
         "</dict>";
}

// The picture: quadrants red (top left), green (top right), blue (bottom
// left) and white (bottom right).
ColorRGBA quadrant(int x, int y, int width, int height) {
  // For the 20 x 10 picture, x below 10 is left and y below 5 is top, with y counted downwards.
  const bool left = x < width / 2;
  const bool top = y < height / 2;
  return top ? (left ? kRed : kGreen) : (left ? kBlue : kWhite);
}

class SpriteSheetTest : public DrawTest {
 protected:
  engine::SpriteFrameCache& frames() { return director()->getSpriteFrameCache(); }

  // A 32 x 32 sheet holding the 20 x 10 quadrant picture turned a quarter
  // clockwise at (2, 4), and a 10 x 10 green square at (16, 0).
  void writeSheet() {
    writePvr("datas/sheet.pvr", makeImage(32, 32, [](int x, int y) {
               // Turned, the picture takes 10 columns (2 to 11) and 20 rows (4 to 23).
               if (x >= 2 && x < 12 && y >= 4 && y < 24) {
                 // Clockwise: picture (px, py) lies at (H - 1 - py, px).
                 const int px = y - 4;
                 // Undoes the turn for one sheet pixel. (11, 4) gives px 0 and py 0, the red
                 // corner, and (2, 4) gives px 0 and py 9, the blue one. The picture's top edge
                 // thus runs down the right side of the area.
                 const int py = 10 - 1 - (x - 2);
                 return quadrant(px, py, 20, 10);
               }
               return x >= 16 && x < 26 && y < 10 ? kGreen : ColorRGBA(0, 0, 0, 0);
             }));
  }
};

TEST_F(SpriteSheetTest, RotatedFrameFromASheetDrawsUpright) {
  writeSheet();
  resources_.write(
      "datas/sheet.plist",
      plist(2, format2Frame("bar.png", "{{2,4},{20,10}}", true, "{0,0}", "{20,10}"), "sheet.pvr"));
  ASSERT_TRUE(frames().addSpriteFramesWithFile("datas/sheet.plist"));
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("bar.png");
  ASSERT_NE(sprite, nullptr);
  // The size is that of the upright picture, not the 10 x 20 it occupies in the sheet.
  EXPECT_EQ(sprite->getContentSize(), engine::SizeF(20.0f, 10.0f));
  sprite->setPosition(100.0f, 100.0f);
  scene_->addChild(sprite);
  drawFrame();
  // Screen y grows upwards. Centred on (100, 100), the sprite covers x 90 to 110 and y 95 to 105,
  // so 103 lies in the upper half and x 111 just outside.
  EXPECT_EQ(pixel(95.0f, 103.0f), kRed);
  EXPECT_EQ(pixel(105.0f, 103.0f), kGreen);
  EXPECT_EQ(pixel(95.0f, 97.0f), kBlue);
  EXPECT_EQ(pixel(105.0f, 97.0f), kWhite);
  EXPECT_EQ(pixel(111.0f, 100.0f), kBlack);

  // Mirrored, the rotated frame swaps its sides.
  sprite->setFlippedX(true);
  drawFrame();
  // Only left and right trade places: the upper left turns from red to green and the lower right
  // from white to blue.
  EXPECT_EQ(pixel(95.0f, 103.0f), kGreen);
  EXPECT_EQ(pixel(105.0f, 97.0f), kBlue);
}

TEST_F(SpriteSheetTest, Format3TrimmedFrameKeepsItsOriginalSizeAndOffset) {
  writeSheet();
  resources_.write(
      "datas/sheet.plist",
      plist(3,
            format3Frame("square.png", "{{16,0},{10,10}}", false, "{5,-5}", "{30,30}") +
                format3Frame("turned.png", "{{2,4},{20,10}}", true, "{0,0}", "{20,10}"),
            "sheet.pvr"));
  ASSERT_TRUE(frames().addSpriteFramesWithFile("datas/sheet.plist"));
  EXPECT_EQ(frames().getFrameCount(), 2u);
  engine::Sprite* square = engine::Sprite::createWithSpriteFrameName("square.png");
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(square->getContentSize(), engine::SizeF(30.0f, 30.0f));
  // With the anchor in the corner the 30 x 30 box starts at (200, 200). Centred in it, the 10 x 10
  // pixels would start at (210, 210), and the offset {5,-5} moves them to x 215 to 225 and y 205
  // to 215. The probes lie just inside two opposite corners and just beyond the left and upper
  // edges.
  square->setAnchorPoint(PointF(0.0f, 0.0f));
  square->setPosition(200.0f, 200.0f);
  scene_->addChild(square);
  engine::Sprite* turned = engine::Sprite::createWithSpriteFrameName("turned.png");
  ASSERT_NE(turned, nullptr);
  turned->setPosition(100.0f, 100.0f);
  scene_->addChild(turned);
  drawFrame();
  // Trimmed pixels: centred in 30 x 30, moved 5 right and 5 down.
  EXPECT_EQ(pixel(216.0f, 206.0f), kGreen);
  EXPECT_EQ(pixel(224.0f, 214.0f), kGreen);
  EXPECT_EQ(pixel(213.0f, 210.0f), kBlack);
  EXPECT_EQ(pixel(220.0f, 217.0f), kBlack);
  EXPECT_EQ(pixel(95.0f, 103.0f), kRed);
  EXPECT_EQ(pixel(105.0f, 97.0f), kWhite);
}

TEST_F(SpriteSheetTest, Format3AliasesNameTheSameFrameAndLeaveWithTheSheet) {
  writeSheet();
  resources_.write("datas/sheet.plist",
                   plist(3,
                         format3Frame("square.png", "{{16,0},{10,10}}", false, "{0,0}", "{10,10}",
                                      "<array><string>green.png</string><string>go.png</string>"
                                      "</array>"),
                         "sheet.pvr"));
  ASSERT_TRUE(frames().addSpriteFramesWithFile("datas/sheet.plist"));
  engine::SpriteFrame* square = frames().getSpriteFrameByName("square.png");
  ASSERT_NE(square, nullptr);
  // An alias gives the very same frame object, not a copy with equal fields.
  EXPECT_EQ(frames().getSpriteFrameByName("green.png"), square);
  EXPECT_EQ(frames().getSpriteFrameByName("go.png"), square);
  // The test holds only a plain pointer to the frame, so square must not be used after this call.
  frames().removeSpriteFramesFromFile("datas/sheet.plist");
  EXPECT_EQ(frames().getFrameCount(), 0u);
}

TEST_F(SpriteSheetTest, SheetTextureLoadsOnFirstUseAndFramesGoWithTheirSheet) {
  writeSheet();
  // Both sheets cut the same square from the same picture, so the removal below has to go by sheet
  // and not by texture.
  resources_.write(
      "datas/a.plist",
      plist(2, format2Frame("a.png", "{{16,0},{10,10}}", false, "{0,0}", "{10,10}"), "sheet.pvr"));
  resources_.write(
      "datas/b.plist",
      plist(2, format2Frame("b.png", "{{16,0},{10,10}}", false, "{0,0}", "{10,10}"), "sheet.pvr"));
  engine::TextureCache& textures = director()->getTextureCache();
  ASSERT_TRUE(frames().addSpriteFramesWithFile("datas/a.plist"));
  ASSERT_TRUE(frames().addSpriteFramesWithFile("datas/b.plist"));
  // Adding sheets reads only their lists. The picture is loaded once a frame is wanted, which
  // keeps unused sheets cheap.
  EXPECT_EQ(textures.getTextureForKey("datas/sheet.pvr"), nullptr);
  engine::SpriteFrame* a = frames().getSpriteFrameByName("a.png");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->getTexture(), textures.getTextureForKey("datas/sheet.pvr"));
  EXPECT_NE(a->getTexture(), nullptr);
  EXPECT_TRUE(frames().isSpriteFramesWithFileLoaded("datas/a.plist"));

  frames().removeSpriteFramesFromFile("datas/a.plist");
  EXPECT_EQ(frames().getSpriteFrameByName("a.png"), nullptr);
  // The frame of the other sheet stays, although both sheets share one picture.
  EXPECT_NE(frames().getSpriteFrameByName("b.png"), nullptr);
  EXPECT_FALSE(frames().isSpriteFramesWithFileLoaded("datas/a.plist"));
}

TEST_F(SpriteSheetTest, BadSheetsAreLoggedAndDrawNothing) {
  LogCapture log;
  // An empty text means that no file is written, which is how the missing sheet comes about.
  struct Case {
    const char* file;
    std::string text;
    const char* logged;
  };
  // A format no int can hold once made this undefined behaviour.
  const auto withFormat = [](const std::string& number) {
    std::string text = plist(0, "", "sheet.pvr");
    // The replaced tag "<integer>0</integer>" is exactly 20 characters long. A real tag takes its
    // place because infinity, 1e40 and nan cannot stand as integers; all three must end up refused
    // as format 0.
    return text.replace(text.find("<integer>0</integer>"), 20, "<real>" + number + "</real>");
  };
  const Case cases[] = {
      {"missing.plist", "", "missing sheet \"missing.plist\""},
      {"broken.plist", "<plist><dict><key>frames", "is not XML"},
      {"old.plist", plist(0, "", "sheet.pvr"), "sheet format 0"},
      {"endless.plist", withFormat("inf"), "sheet format 0"},
      {"huge.plist", withFormat("1e40"), "sheet format 0"},
      {"not-a-number.plist", withFormat("nan"), "sheet format 0"},
  };
  for (const Case& c : cases) {
    if (!c.text.empty()) {
      resources_.write(c.file, c.text);
    }
    EXPECT_FALSE(frames().addSpriteFramesWithFile(c.file)) << c.file;
    EXPECT_TRUE(log.contains(c.logged)) << c.file;
  }
  // A frame with unreadable fields is skipped, the others stay.
  resources_.write(
      "partly.plist",
      plist(2,
            format2Frame("bad.png", "{{1,2},{3}}", false, "{0,0}", "{10,10}") +
                format2Frame("good.png", "{{16,0},{10,10}}", false, "{0,0}", "{10,10}"),
            "nowhere.pvr"));
  // One good frame is enough for success, and the missing picture does not matter yet because it
  // is not needed until a sprite asks for it. The bad frame's rect, {{1,2},{3}}, lacks its height.
  EXPECT_TRUE(frames().addSpriteFramesWithFile("partly.plist"));
  EXPECT_TRUE(log.contains("skipping the unreadable frame \"bad.png\""));
  EXPECT_EQ(frames().getSpriteFrameByName("bad.png"), nullptr);
  // Its texture is missing: the sprite exists and draws nothing.
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("good.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_TRUE(log.contains("missing picture \"nowhere.pvr\""));
  sprite->setPosition(50.0f, 50.0f);
  scene_->addChild(sprite);
  // A frame that reaches far past its sheet still draws without harm.
  writeSheet();
  // Starting at (20, 20) in a 32 x 32 picture and turned, the frame claims 2000 x 3000 sheet
  // pixels, nearly all of them outside.
  resources_.write(
      "datas/past.plist",
      plist(2, format2Frame("past.png", "{{20,20},{3000,2000}}", true, "{0,0}", "{300,200}"),
            "sheet.pvr"));
  ASSERT_TRUE(frames().addSpriteFramesWithFile("datas/past.plist"));
  engine::Sprite* past = engine::Sprite::createWithSpriteFrameName("past.png");
  ASSERT_NE(past, nullptr);
  // At 300 x 200 around (600, 400) this sprite stays far from (50, 50), where the sprite without a
  // texture must leave the background black.
  past->setPosition(600.0f, 400.0f);
  scene_->addChild(past);
  // An unknown frame name or a missing picture file gives no sprite at all, unlike a known frame
  // whose picture is missing.
  EXPECT_EQ(engine::Sprite::createWithSpriteFrameName("unknown.png"), nullptr);
  EXPECT_EQ(engine::Sprite::create("nothing.png"), nullptr);
  drawFrame();
  EXPECT_EQ(pixel(50.0f, 50.0f), kBlack);
}

}  // namespace
