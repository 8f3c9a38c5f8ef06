/*
 * Checks that a frame equal to the last one is skipped, that a visible change is not, and that
 * textures can give up their pixels after upload. The tests compare the renderer's counts of shown
 * and skipped frames before and after a change. The fixture puts one red sprite on the stage, so
 * the first drawFrame of a test is always the first one shown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"
#include "support/DrawTest.h"
#include "support/LogCapture.h"

namespace {

using engine::ColorRGBA;

const ColorRGBA kRed(255, 0, 0);
const ColorRGBA kGreen(0, 255, 0);
const ColorRGBA kBlack(0, 0, 0);

class UnchangedFrameTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    sprite_ = spriteOf(solidImage(40, 40, kRed));
    sprite_->setAnchorPoint(engine::PointF(0.0f, 0.0f));
    sprite_->setPosition(100.0f, 100.0f);
    scene_->addChild(sprite_.get());
  }
  uint64_t shown() const { return renderer().getFramesShown(); }

  // Its own reference keeps the sprite usable when a test replaces the scene that holds it.
  engine::RefPtr<engine::Sprite> sprite_;
};

}  // namespace

TEST_F(UnchangedFrameTest, AnUnchangedFrameIsNeitherDrawnNorPresented) {
  drawFrame();
  EXPECT_EQ(shown(), 1u);
  for (int i = 0; i < 5; ++i) {
    drawFrame();
  }
  EXPECT_EQ(shown(), 1u);
  // Six frames were asked for: one shown and five skipped.
  EXPECT_EQ(renderer().getFramesSkipped(), 5u);
  EXPECT_EQ(pixel(110.0f, 110.0f), kRed) << "the target keeps the frame shown";
  EXPECT_EQ(renderer().getDrawCallCount(), 1);

  // The stage has not changed, so nothing but this call can cause the second frame.
  renderer().invalidateFrame();
  drawFrame();
  EXPECT_EQ(shown(), 2u) << "a target that lost its picture is drawn again";
  renderer().setSkipsUnchangedFrames(false);
  drawFrame();
  EXPECT_EQ(shown(), 3u);
}

TEST_F(UnchangedFrameTest, AnyChangeOnTheStageIsDrawn) {
  const struct {
    const char* change;
    std::function<void(engine::Sprite&, engine::Scene&)> apply;
  } cases[] = {
      {"moved", [](engine::Sprite& sprite, engine::Scene&) { sprite.setPositionX(101.0f); }},
      {"faded", [](engine::Sprite& sprite, engine::Scene&) { sprite.setOpacity(200); }},
      {"tinted", [](engine::Sprite& sprite, engine::Scene&) { sprite.setColor(kGreen); }},
      {"blended otherwise",
       [](engine::Sprite& sprite, engine::Scene&) {
         sprite.setBlendMode(engine::BlendMode::Additive);
       }},
      {"hidden", [](engine::Sprite& sprite, engine::Scene&) { sprite.setVisible(false); }},
      {"another picture of the same size",
       [](engine::Sprite& sprite, engine::Scene&) {
         // The new frame has the same size and place, so the two frames differ in nothing but the
         // texture.
         sprite.setSpriteFrame(spriteOf(solidImage(40, 40, kGreen))->getSpriteFrame());
       }},
      {"a node added",
       [](engine::Sprite&, engine::Scene& scene) {
         scene.addChild(spriteOf(solidImage(2, 2, kGreen)));
       }},
      {"clear colour",
       [](engine::Sprite&, engine::Scene&) {
         engine::Director::getInstance()->setClearColor(kGreen);
       }},
      {"another scene",
       [](engine::Sprite&, engine::Scene&) {
         engine::Director::getInstance()->replaceScene(engine::Scene::create());
       }},
  };
  for (const auto& c : cases) {
    // Each case needs a fresh stage and frame counts from zero. The pair also keeps the
    // framework's own SetUp before the test and TearDown after it in balance.
    TearDown();
    SetUp();
    drawFrame();
    // The repeated frame proves that the stage was at rest, so the count of 2 below can come from
    // the change alone.
    drawFrame();
    ASSERT_EQ(shown(), 1u) << c.change;
    c.apply(*sprite_, *scene_);
    drawFrame();
    EXPECT_EQ(shown(), 2u) << c.change;
  }
}

TEST_F(UnchangedFrameTest, PixelsCanBeHandedToTheRendererOnce) {
  renderer().setReleasesUploadedPixels(true);
  engine::RefPtr<engine::Texture> texture = sprite_->getTexture();
  const size_t bytes = texture->getByteCount();
  drawFrame();
  EXPECT_FALSE(texture->hasPixels());
  EXPECT_EQ(texture->getByteCount(), bytes) << "the texture keeps its size";
  // Without a change the next frame would be skipped, and the released pixels would not be put to
  // the test.
  sprite_->setPositionX(200.0f);
  drawFrame();
  EXPECT_EQ(pixel(210.0f, 110.0f), kRed) << "drawn from the renderer's copy";

  // Another renderer has nothing to copy: it says so and draws nothing.
  LogCapture log;
  engine::SoftwareRenderer other(1024, 768);
  director()->drawSceneTo(other);
  EXPECT_TRUE(log.contains("already handed to another renderer"));
  // Rows count from the top here, so y 110 is row 767 - 110 = 657.
  EXPECT_EQ(other.readPixel(210, 767 - 110), kBlack);
}
