#include <gtest/gtest.h>

#include <string>

#include "engine/assets/FileUtils.h"
#include "engine/nodes/SkeletonNode.h"
#include "support/DrawTest.h"

namespace {

using engine::ColorRGBA;
using engine::SkeletonNode;

const ColorRGBA kRed(255, 0, 0);
const ColorRGBA kBlue(0, 0, 255);
const ColorRGBA kBlack(0, 0, 0);

// Draws skeletons through the software backend. The fixture rig and its
// pages are copied into the test's resource folder.
class SkeletonPixelTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    for (const char* name : {"rig.atlas", "rig.json", "rig.png", "rig2.png"}) {
      std::string contents;
      ASSERT_TRUE(
          engine::FileUtils::readFile(std::string(KOVA_FIXTURES_DIR) + "/spine/" + name, contents));
      resources_.write(name, contents);
    }
  }
};

TEST_F(SkeletonPixelTest, RotatedRegionIsDrawnUpright) {
  // "turned" is red on its left half and blue on its right half upright,
  // packed a quarter turned on the page.
  resources_.write("turned.json", R"({
    "bones": [{"name": "root"}],
    "slots": [{"name": "s", "bone": "root", "attachment": "turned"}],
    "skins": [{"name": "default", "attachments": {"s": {"turned": {"width": 40, "height": 20}}}}]})");
  SkeletonNode* node = SkeletonNode::createWithFile("turned.json", "rig.atlas");
  ASSERT_NE(node->getSkeleton(), nullptr);
  node->setPosition(200.0f, 200.0f);
  scene_->addChild(node);
  drawFrame();
  EXPECT_EQ(pixel(185.0f, 195.0f), kRed);
  EXPECT_EQ(pixel(185.0f, 205.0f), kRed);
  EXPECT_EQ(pixel(215.0f, 195.0f), kBlue);
  EXPECT_EQ(pixel(215.0f, 205.0f), kBlue);
  EXPECT_EQ(pixel(200.0f, 212.0f), kBlack);
  EXPECT_EQ(pixel(222.0f, 200.0f), kBlack);
}

TEST_F(SkeletonPixelTest, PosedSkeletonAppearsWhereItsBonesPutIt) {
  SkeletonNode* node = SkeletonNode::createWithFile("rig.json", "rig.atlas");
  ASSERT_NE(node->getSkeleton(), nullptr);
  node->setPosition(500.0f, 300.0f);
  scene_->addChild(node);
  drawFrame();
  // The red square about the origin; the green bar of the arm straight up
  // from (8..12, 25), added at half strength.
  EXPECT_EQ(pixel(495.0f, 295.0f), kRed);
  EXPECT_TRUE(nearColor(pixel(510.0f, 35.0f + 300.0f), ColorRGBA(0, 128, 0), 8));
  EXPECT_EQ(pixel(500.0f, 320.0f), kBlack);

  // Swung half a turn, the arm lies to the left of the body.
  node->setAnimation(1, "swing", false);
  node->getCurrent(1)->setTrackTime(1.0f);
  drawFrame();
  EXPECT_EQ(pixel(510.0f, 335.0f), kBlack);
  EXPECT_TRUE(nearColor(pixel(475.0f, 323.0f), ColorRGBA(0, 128, 0), 8));

  // Half opacity halves the red over black.
  node->setOpacity(128);
  drawFrame();
  EXPECT_TRUE(nearColor(pixel(495.0f, 295.0f), ColorRGBA(128, 0, 0), 2));
}

}  // namespace
