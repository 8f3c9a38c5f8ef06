/*
 * Draws solid pictures with the software renderer and reads single pixels back to check placement,
 * order, opacity, tint, mirroring and clipping. A test builds nodes under the scene, draws a frame
 * and samples points in design coordinates, where y points up. Solid colours are compared exactly,
 * while blended or tinted ones get a small tolerance for rounding. Some tests change a node and
 * draw again, so that state kept from the first frame would show. The scissor test drives the
 * renderer by hand, and the last fixture swaps in a smaller one.
 */
#include <gtest/gtest.h>

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/Texture.h"
#include "engine/nodes/Sprite.h"
#include "support/DrawTest.h"

namespace {

using engine::ColorRGBA;
using engine::PointF;

const ColorRGBA kRed(255, 0, 0);
const ColorRGBA kGreen(0, 255, 0);
const ColorRGBA kBlue(0, 0, 255);
const ColorRGBA kBlack(0, 0, 0);
const ColorRGBA kWhite(255, 255, 255);

engine::Sprite* solidSprite(int width, int height, const ColorRGBA& color) {
  return spriteOf(solidImage(width, height, color));
}

class SceneDrawTest : public DrawTest {};

TEST_F(SceneDrawTest, SpriteLandsWherePositionAnchorAndScaleSay) {
  engine::Sprite* sprite = solidSprite(20, 10, kRed);
  sprite->setAnchorPoint(PointF(0.0f, 0.0f));
  sprite->setPosition(100.0f, 200.0f);
  sprite->setScale(2.0f, 3.0f);
  scene_->addChild(sprite);
  drawFrame();
  // 40 x 30 from (100, 200).
  EXPECT_EQ(pixel(100.5f, 200.5f), kRed);
  EXPECT_EQ(pixel(139.5f, 229.5f), kRed);
  EXPECT_EQ(pixel(99.0f, 210.0f), kBlack);
  EXPECT_EQ(pixel(141.0f, 210.0f), kBlack);
  EXPECT_EQ(pixel(120.0f, 231.0f), kBlack);
  EXPECT_EQ(pixel(120.0f, 198.0f), kBlack);

  // A centred anchor puts the middle on the position.
  sprite->setAnchorPoint(PointF(0.5f, 0.5f));
  drawFrame();
  // The sprite now covers x 80..120 and y 185..215.
  EXPECT_EQ(pixel(81.0f, 186.0f), kRed);
  EXPECT_EQ(pixel(119.0f, 214.0f), kRed);
  EXPECT_EQ(pixel(78.0f, 200.0f), kBlack);
  EXPECT_EQ(pixel(122.0f, 200.0f), kBlack);
}

TEST_F(SceneDrawTest, ParentTransformAppliesToChildren) {
  engine::Node* parent = engine::Node::create();
  parent->setPosition(300.0f, 300.0f);
  parent->setScale(2.0f);
  parent->setRotation(90.0f);
  engine::Sprite* child = solidSprite(10, 4, kGreen);
  child->setAnchorPoint(PointF(0.0f, 0.0f));
  child->setPosition(10.0f, 0.0f);
  parent->addChild(child);
  scene_->addChild(parent);
  drawFrame();
  // Turned a quarter clockwise on screen: the parent's +x points down and
  // its +y to the right. The child spans x 10..20, y 0..4 of the parent: on
  // screen x 300..308, y 260..280.
  EXPECT_EQ(pixel(304.0f, 270.0f), kGreen);
  // This falls in the gap of y 280..300 that the child's own offset of 10, doubled, leaves below
  // the parent's origin.
  EXPECT_EQ(pixel(304.0f, 290.0f), kBlack);
  // The child would cover this point if the parent's +y had turned to the left.
  EXPECT_EQ(pixel(296.0f, 270.0f), kBlack);
}

TEST_F(SceneDrawTest, ZOrderThenInsertionOrderDecideWhatIsOnTop) {
  struct Case {
    int zRed;
    int zGreen;
    ColorRGBA top;
  };
  // Equal z lets the later sprite win. The other cases put red on top from either side of zero and
  // then compare two negative values, so the sign alone cannot decide.
  const Case cases[] = {{0, 0, kGreen}, {1, 0, kRed}, {0, -1, kRed}, {-2, -1, kGreen}};
  for (const Case& c : cases) {
    // Clears the pair from the case before, so that just these two sprites compete for the pixel.
    scene_->removeAllChildren();
    engine::Sprite* red = solidSprite(10, 10, kRed);
    engine::Sprite* green = solidSprite(10, 10, kGreen);
    red->setPosition(50.0f, 50.0f);
    green->setPosition(50.0f, 50.0f);
    scene_->addChild(red, c.zRed);
    scene_->addChild(green, c.zGreen);
    drawFrame();
    EXPECT_EQ(pixel(50.0f, 50.0f), c.top) << "z red " << c.zRed << ", z green " << c.zGreen;
  }
}

TEST_F(SceneDrawTest, TheNotificationNodeIsDrawnOverEveryScene) {
  engine::Sprite* under = solidSprite(40, 40, kRed);
  under->setAnchorPoint(PointF(0.0f, 0.0f));
  // Even a very high z keeps the sprite below the notification node, which is not sorted among the
  // scene's children.
  scene_->addChild(under, 1000);
  // Held here because the test still reads the sprite after the director has let go of it.
  engine::RefPtr<engine::Sprite> notice = solidSprite(20, 20, kGreen);
  notice->setAnchorPoint(PointF(0.0f, 0.0f));
  director()->setNotificationNode(notice.get());
  // The node runs without being in a scene: setting it on the director is enough.
  EXPECT_TRUE(notice->isRunning());
  drawFrame();
  EXPECT_EQ(pixel(10.0f, 10.0f), kGreen);
  // Outside the 20 wide notice but inside the 40 wide sprite, so the scene is still drawn beneath.
  EXPECT_EQ(pixel(30.0f, 30.0f), kRed);

  director()->replaceScene(engine::Scene::create());
  drawFrame();
  EXPECT_EQ(pixel(10.0f, 10.0f), kGreen);
  // The new scene is empty, so the red sprite goes while the notice stays.
  EXPECT_EQ(pixel(30.0f, 30.0f), kBlack);

  director()->setNotificationNode(nullptr);
  EXPECT_FALSE(notice->isRunning());
  drawFrame();
  EXPECT_EQ(pixel(10.0f, 10.0f), kBlack);
}

TEST_F(SceneDrawTest, OpacityCascadesAndHiddenNodesSkipTheirSubtree) {
  engine::Node* parent = engine::Node::create();
  parent->setOpacity(128);
  engine::Sprite* white = solidSprite(10, 10, kWhite);
  white->setPosition(50.0f, 50.0f);
  white->setOpacity(128);
  parent->addChild(white);
  engine::Sprite* inner = solidSprite(4, 4, kRed);
  // The white sprite covers 45..55 on both axes, so its child is centred at (47, 47). That point
  // is sampled at the end to show that hiding the white sprite hides its child too.
  inner->setPosition(2.0f, 2.0f);
  white->addChild(inner);
  scene_->addChild(parent);
  drawFrame();
  // 128 of 255 twice over: about a quarter of white over black.
  EXPECT_TRUE(nearColor(pixel(50.0f, 50.0f), ColorRGBA(64, 64, 64), 3));

  // With the parent's cascade off, just the sprite's own 128 is left, so white over black reads
  // about 128.
  parent->setCascadeOpacityEnabled(false);
  drawFrame();
  EXPECT_TRUE(nearColor(pixel(50.0f, 50.0f), ColorRGBA(128, 128, 128), 3));

  white->setVisible(false);
  drawFrame();
  EXPECT_EQ(pixel(50.0f, 50.0f), kBlack);
  EXPECT_EQ(pixel(47.0f, 47.0f), kBlack);
}

TEST_F(SceneDrawTest, ColourTintsThroughTheVertexColours) {
  engine::Sprite* sprite = solidSprite(10, 10, kWhite);
  sprite->setPosition(50.0f, 50.0f);
  sprite->setColor(ColorRGBA(255, 128, 0));
  scene_->addChild(sprite);
  drawFrame();
  // White times the tint gives the tint itself; the tolerance covers rounding.
  EXPECT_TRUE(nearColor(pixel(50.0f, 50.0f), ColorRGBA(255, 128, 0), 2));
}

TEST_F(SceneDrawTest, MirroredSpritesShowTheOtherSide) {
  // Left half red, right half blue.
  const engine::Image image = makeImage(20, 10, [](int x, int) { return x < 10 ? kRed : kBlue; });
  // Two ways to mirror, by a negative scale and by the flip flag, must look the same; the third
  // sprite is left alone for comparison. Samples are taken 5 to either side of each centre, in the
  // middle of a half.
  engine::Sprite* negative = spriteOf(image);
  negative->setPosition(100.0f, 100.0f);
  negative->setScaleX(-1.0f);
  engine::Sprite* flipped = spriteOf(image);
  flipped->setPosition(200.0f, 100.0f);
  flipped->setFlippedX(true);
  engine::Sprite* upright = spriteOf(image);
  upright->setPosition(300.0f, 100.0f);
  scene_->addChild(negative);
  scene_->addChild(flipped);
  scene_->addChild(upright);
  drawFrame();
  EXPECT_EQ(pixel(95.0f, 100.0f), kBlue);
  EXPECT_EQ(pixel(105.0f, 100.0f), kRed);
  EXPECT_EQ(pixel(195.0f, 100.0f), kBlue);
  EXPECT_EQ(pixel(205.0f, 100.0f), kRed);
  EXPECT_EQ(pixel(295.0f, 100.0f), kRed);
  EXPECT_EQ(pixel(305.0f, 100.0f), kBlue);

  // Changes after a sprite was drawn show at the next frame.
  flipped->setFlippedX(false);
  upright->setFlippedX(true);
  // The frame is replaced while the negative scale stays, so the new picture must not depend on
  // what was drawn before.
  negative->setSpriteFrame(engine::SpriteFrame::createWithTexture(
      engine::Texture::create("green", makeImage(20, 10, [](int, int) { return kGreen; }))));
  drawFrame();
  EXPECT_EQ(pixel(95.0f, 100.0f), kGreen);
  EXPECT_EQ(pixel(195.0f, 100.0f), kRed);
  EXPECT_EQ(pixel(205.0f, 100.0f), kBlue);
  EXPECT_EQ(pixel(295.0f, 100.0f), kBlue);
  EXPECT_EQ(pixel(305.0f, 100.0f), kRed);
}

TEST_F(SceneDrawTest, QuarterTurnedSpriteTurnsItsPicture) {
  const engine::Image image = makeImage(20, 10, [](int x, int) { return x < 10 ? kRed : kBlue; });
  // Turned, the 20 x 10 picture covers x 95..105 and y 90..110, so points 5 above and below the
  // centre lie in the middle of its two halves.
  for (float degrees : {90.0f, -90.0f}) {
    scene_->removeAllChildren();
    engine::Sprite* sprite = spriteOf(image);
    sprite->setPosition(100.0f, 100.0f);
    sprite->setRotation(degrees);
    scene_->addChild(sprite);
    drawFrame();
    // Clockwise, the picture's left end goes up; anticlockwise, down.
    EXPECT_EQ(pixel(100.0f, 105.0f), degrees > 0.0f ? kRed : kBlue) << degrees;
    EXPECT_EQ(pixel(100.0f, 95.0f), degrees > 0.0f ? kBlue : kRed) << degrees;
  }
}

TEST_F(SceneDrawTest, ScissorClipsAndNests) {
  engine::Sprite* sprite = solidSprite(100, 100, kRed);
  sprite->setAnchorPoint(PointF(0.0f, 0.0f));
  scene_->addChild(sprite);
  // The frame is built by hand, since this test needs to set clip areas around the sprite's visit.
  // Each push needs its pop before the frame ends.
  renderer().beginFrame(kBlack, 1.0f);
  renderer().pushScissor(engine::RectF(10.0f, 10.0f, 50.0f, 50.0f));
  // The first area is 10..60 and this one 30..130 on both axes, so what may be drawn is their
  // overlap, 30..60. The sample at 20 is in the first alone and the one at 65 in the second alone,
  // and both must stay black.
  renderer().pushScissor(engine::RectF(30.0f, 30.0f, 100.0f, 100.0f));
  sprite->visit(renderer(), engine::AffineTransform::identity(), 255, kWhite);
  renderer().popScissor();
  renderer().popScissor();
  // Drawn a second time, after both pops and away from the first place, to show that no clip area
  // is left over.
  sprite->setPosition(200.0f, 0.0f);
  sprite->visit(renderer(), engine::AffineTransform::identity(), 255, kWhite);
  renderer().endFrame();
  EXPECT_EQ(pixel(40.0f, 40.0f), kRed);
  EXPECT_EQ(pixel(20.0f, 20.0f), kBlack);
  EXPECT_EQ(pixel(65.0f, 65.0f), kBlack);
  EXPECT_EQ(pixel(250.0f, 50.0f), kRed);
}

TEST_F(SceneDrawTest, LargeTurnedPicturesDrawInPieces) {
  // SDL's software triangles overflow on large textured triangles; the
  // renderer cuts them smaller.
  engine::Sprite* big = solidSprite(1024, 768, kBlue);
  big->setPosition(512.0f, 384.0f);
  big->setRotation(3.0f);
  // The scale makes the picture about 1229 x 922, so it still covers the screen's corners when
  // turned by 3 degrees. The blue samples near two opposite corners rely on that.
  big->setScale(1.2f);
  scene_->addChild(big);
  engine::Sprite* turned = solidSprite(2048, 64, kGreen);
  turned->setPosition(512.0f, 384.0f);
  turned->setRotation(90.0f);
  // The scale acts on the picture before it is turned, so scaling y by 8 widens the upright strip
  // to 64 * 8 = 512.
  turned->setScaleY(8.0f);
  scene_->addChild(turned);
  drawFrame();
  EXPECT_EQ(pixel(5.0f, 5.0f), kBlue);
  EXPECT_EQ(pixel(1019.0f, 763.0f), kBlue);
  // 512 wide once turned: x 256..768.
  EXPECT_EQ(pixel(512.0f, 700.0f), kGreen);
  EXPECT_EQ(pixel(700.0f, 384.0f), kGreen);
  EXPECT_EQ(pixel(800.0f, 384.0f), kBlue);
}

// Runs the drawing fixture on a screen smaller than the design, so that a design unit is no longer
// a pixel.
class WideScreenDrawTest : public SceneDrawTest {
 protected:
  void SetUp() override {
    SceneDrawTest::SetUp();
    // A screen of 512 x 384 pixels shows the 1024 x 768 design at half size.
    auto small = std::make_unique<engine::SoftwareRenderer>(512, 384);
    // The plain pointer is taken before the move below, which hands the renderer to the director
    // and leaves the local one empty.
    renderer_ = small.get();
    director()->getDisplay()->setFrameSize(engine::SizeF(512.0f, 384.0f));
    director()->setRenderer(std::move(small));
  }
};

TEST_F(WideScreenDrawTest, DesignResolutionIsMappedWithTheFixedHeight) {
  engine::Sprite* sprite = solidSprite(100, 100, kGreen);
  sprite->setAnchorPoint(PointF(0.0f, 0.0f));
  sprite->setPosition(200.0f, 200.0f);
  scene_->addChild(sprite);
  drawFrame();
  // Design (200..300, 200..300) is pixels (100..150) from the bottom.
  EXPECT_EQ(renderer().readPixel(125, 383 - 125), kGreen);
  EXPECT_EQ(renderer().readPixel(155, 383 - 125), kBlack);
  EXPECT_EQ(renderer().readPixel(125, 383 - 95), kBlack);
}

}  // namespace
