/*
 * Checks the skeleton reader on the fixture rig and on small inline documents, from setup values
 * to animations. Each read pairs a JSON text with an atlas, which supplies the regions that
 * attachments name. The tests draw the line between three outcomes: a value of the wrong type
 * takes its default, an unknown name is logged and only that part skipped, and a broken bone or
 * slot list makes the whole read null. One test goes on to build a skeleton from the data, to see
 * skins switch.
 */
#include <gtest/gtest.h>

#include <string>

#include "RigFixture.h"
#include "engine/spine/Atlas.h"
#include "engine/spine/RegionAttachment.h"
#include "engine/spine/Skeleton.h"
#include "engine/spine/SkeletonJson.h"
#include "support/EngineTest.h"
#include "support/HiddenNesting.h"
#include "support/LogCapture.h"

namespace {

using engine::BlendMode;
using engine::ColorRGBA;
using engine::spine::Atlas;
using engine::spine::SkeletonData;
using engine::spine::SkeletonJson;
using engine::spine::TransformMode;

// The smallest useful atlas: "square" is its only region, so an attachment that resolves to
// another name finds nothing.
constexpr const char* kAtlas = "p.png\nsize: 8, 8\nsquare\n  xy: 0, 0\n  size: 4, 4\n";

// The name "test.json" serves only as a label here; the log messages expected below quote it.
SkeletonData* readText(const std::string& text) {
  SkeletonJson json(Atlas::createWithText(kAtlas, "", "test.atlas"));
  return json.readSkeletonData(text, "test.json");
}

class SkeletonJsonTest : public EngineTest {};

TEST_F(SkeletonJsonTest, ReadsBonesWithTheirDefaults) {
  SkeletonData* data = loadRigData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->getVersion(), "3.8.99");
  EXPECT_FLOAT_EQ(data->getHeight(), 55.0f);
  const auto& bones = data->getBones();
  ASSERT_EQ(bones.size(), 5u);
  // Parents are stored as indices into the bone list, with -1 for a bone that has none; the arm's
  // parent below is 1.
  EXPECT_EQ(bones[0].parent, -1);
  EXPECT_FLOAT_EQ(bones[0].scaleX, 1.0f);
  EXPECT_FLOAT_EQ(bones[0].rotation, 0.0f);
  EXPECT_EQ(bones[2].name, "arm");
  EXPECT_EQ(bones[2].parent, 1);
  EXPECT_FLOAT_EQ(bones[2].x, 5.0f);
  EXPECT_FLOAT_EQ(bones[2].length, 10.0f);
  EXPECT_FLOAT_EQ(bones[2].scaleX, 2.0f);
  EXPECT_FLOAT_EQ(bones[2].scaleY, 1.0f);
  EXPECT_EQ(bones[3].transformMode, TransformMode::OnlyTranslation);
  EXPECT_FLOAT_EQ(bones[4].shearY, -45.0f);
  // The index is the position in the list, so the last of the five bones is 4.
  EXPECT_EQ(data->findBoneIndex("tilt"), 4);
  EXPECT_EQ(data->findBoneIndex("none"), -1);
}

TEST_F(SkeletonJsonTest, ReadsSlotsSkinsAndAnimations) {
  SkeletonData* data = loadRigData();
  ASSERT_NE(data, nullptr);
  const auto& slots = data->getSlots();
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[0].color, ColorRGBA(255, 0, 0, 255));
  EXPECT_EQ(slots[0].attachmentName, "square");
  EXPECT_EQ(slots[0].blendMode, BlendMode::Normal);
  // Six digits are an opaque colour.
  EXPECT_EQ(slots[1].color, ColorRGBA(0, 255, 0, 255));
  EXPECT_EQ(slots[1].bone, 2);
  EXPECT_EQ(slots[1].blendMode, BlendMode::Additive);
  // A slot without an attachment at setup holds an empty name.
  EXPECT_EQ(slots[2].attachmentName, "");

  const auto* skin = data->getDefaultSkin();
  ASSERT_NE(skin, nullptr);
  const auto* front = skin->getAttachment(1, "square");
  ASSERT_NE(front, nullptr);
  EXPECT_FLOAT_EQ(front->x, 5.0f);
  EXPECT_FLOAT_EQ(front->width, 10.0f);
  EXPECT_EQ(front->color, ColorRGBA(255, 255, 255, 128));
  const auto* dot = skin->getAttachment(2, "dot");
  ASSERT_NE(dot, nullptr);
  // The region is found by the path, not by the key: "dot" is the name in the skin, "square" the
  // picture it shows.
  EXPECT_EQ(dot->path, "square");
  EXPECT_EQ(dot->getRegion(), data->getAtlas()->findRegion("square"));
  // Attachments are keyed by slot and name together, so a name known under slot 2 is unknown under
  // slot 0.
  EXPECT_EQ(skin->getAttachment(0, "dot"), nullptr);

  ASSERT_NE(data->findAnimation("swing"), nullptr);
  EXPECT_FLOAT_EQ(data->findAnimation("swing")->getDuration(), 2.0f);
  EXPECT_FLOAT_EQ(data->findAnimation("blink")->getDuration(), 1.0f);
  EXPECT_EQ(data->findAnimation("missing"), nullptr);
}

// At 0.5 the arm's length of 10 becomes 5 and the attachment's x of 5 becomes 2.5. A bone's own
// scale is a ratio, so it must stay 2; scaling it too would shrink the children twice.
TEST_F(SkeletonJsonTest, ScaleAppliesToLengthsPositionsAndSizes) {
  SkeletonData* data = loadRigData(0.5f);
  ASSERT_NE(data, nullptr);
  EXPECT_FLOAT_EQ(data->getBones()[1].x, 5.0f);
  EXPECT_FLOAT_EQ(data->getBones()[1].y, 10.0f);
  EXPECT_FLOAT_EQ(data->getBones()[2].length, 5.0f);
  EXPECT_FLOAT_EQ(data->getBones()[2].scaleX, 2.0f);
  const auto* front = data->getDefaultSkin()->getAttachment(1, "square");
  EXPECT_FLOAT_EQ(front->x, 2.5f);
  EXPECT_FLOAT_EQ(front->height, 2.0f);
}

// Skins may be an array of named entries or, as here, an object keyed by skin name; both must give
// the same data.
TEST_F(SkeletonJsonTest, OlderSkinsAsAnObjectReadTheSame) {
  SkeletonData* data = readText(R"({
    "bones": [{"name": "root"}],
    "slots": [{"name": "a", "bone": "root", "attachment": "square"}],
    "skins": {"default": {"a": {"square": {"width": 8, "height": 6}}},
              "other": {"a": {"square": {"width": 2, "height": 2}}}}})");
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->getSkins().size(), 2u);
  EXPECT_FLOAT_EQ(data->getDefaultSkin()->getAttachment(0, "square")->width, 8.0f);
  EXPECT_FLOAT_EQ(data->findSkin("other")->getAttachment(0, "square")->height, 2.0f);

  // A skeleton in the other skin shows its attachment under the same key.
  engine::spine::Skeleton skeleton(data);
  // No skin has been chosen yet, so the slot shows the default skin's attachment, 8 wide.
  EXPECT_FLOAT_EQ(skeleton.getSlots()[0].getAttachment()->width, 8.0f);
  ASSERT_TRUE(skeleton.setSkin("other"));
  EXPECT_FLOAT_EQ(skeleton.getSlots()[0].getAttachment()->width, 2.0f);
  LogCapture log;
  EXPECT_FALSE(skeleton.setSkin("missing"));
  EXPECT_TRUE(log.contains("Skeleton: no skin \"missing\""));
  // A failed switch leaves the skin set before it in place.
  EXPECT_FLOAT_EQ(skeleton.getSlots()[0].getAttachment()->width, 2.0f);
}

// Nothing is converted: the string "12" does not become 12, and null counts as absent. Each
// default is the field's own, so x reads 0 but scaleX reads 1.
TEST_F(SkeletonJsonTest, WrongTypesReadAsMissing) {
  SkeletonData* data = readText(R"({
    "skeleton": "none",
    "bones": [{"name": "root", "x": "12", "rotation": true, "scaleX": null}],
    "slots": [{"name": "a", "bone": "root", "color": 255, "blend": 3, "attachment": 7}],
    "skins": [{"name": "default", "attachments": {"a": {"square": {"x": [1], "width": 4}}}}],
    "animations": {"idle": {"bones": {"root": {"rotate": [{"time": "1", "angle": {}}]}}},
                   "odd": 5}})");
  ASSERT_NE(data, nullptr);
  EXPECT_FLOAT_EQ(data->getBones()[0].x, 0.0f);
  EXPECT_FLOAT_EQ(data->getBones()[0].rotation, 0.0f);
  EXPECT_FLOAT_EQ(data->getBones()[0].scaleX, 1.0f);
  EXPECT_EQ(data->getSlots()[0].color, ColorRGBA::white());
  EXPECT_EQ(data->getSlots()[0].blendMode, BlendMode::Normal);
  EXPECT_EQ(data->getSlots()[0].attachmentName, "");
  EXPECT_FLOAT_EQ(data->getDefaultSkin()->getAttachment(0, "square")->x, 0.0f);
  ASSERT_NE(data->findAnimation("idle"), nullptr);
  // The key's time is the string "1", which reads as 0, so the animation has no length.
  EXPECT_FLOAT_EQ(data->findAnimation("idle")->getDuration(), 0.0f);
  // An animation that is not an object still exists under its name, with no timelines.
  ASSERT_NE(data->findAnimation("odd"), nullptr);
  EXPECT_EQ(data->findAnimation("odd")->getTimelineCount(), 0u);
}

// Bones and slots refer to one another by index, so an entry without a name, or one that names a
// missing bone, cannot be skipped without breaking the rest. The read gives null instead.
TEST_F(SkeletonJsonTest, BrokenStructureIsNullAndLogged) {
  const char* const cases[] = {
      "",
      "not json",
      "[1, 2]",
      R"({"bones": [{"name": "arm", "parent": "root"}]})",
      R"({"bones": [{"x": 1}]})",
      R"({"bones": [{"name": "root"}], "slots": [{"name": "a", "bone": "leg"}]})",
      R"({"bones": [{"name": "root"}], "slots": [{"bone": "root"}]})",
  };
  for (const char* text : cases) {
    LogCapture log;
    EXPECT_EQ(readText(text), nullptr) << text;
    EXPECT_FALSE(log.lines().empty()) << text;
  }
  // Nesting deep enough to make the JSON parser throw is refused first.
  const std::string deep = std::string(5000, '[') + std::string(5000, ']');
  // The value sits under "bones", so the depth is met inside an otherwise ordinary object. The
  // result must be null, with no exception reaching the caller.
  EXPECT_EQ(readText("{\"bones\": " + deep + "}"), nullptr);
  for (const std::string& hidden : hiddenNestingDocuments()) {
    EXPECT_EQ(readText(hidden), nullptr);
  }
  // Brackets inside strings do not count.
  EXPECT_NE(readText("{\"skeleton\": {\"hash\": \"" + std::string(500, '{') + "\"}}"), nullptr);
  LogCapture log;
  SkeletonJson json(Atlas::createWithText(kAtlas, "", "test.atlas"));
  EXPECT_EQ(json.readSkeletonDataFile(director()->getFileUtils(), "spine/none.json"), nullptr);
  EXPECT_TRUE(log.contains("SkeletonJson: missing file \"spine/none.json\""));
}

// One document carries all the faults at once, which shows that each is skipped on its own and the
// reading goes on after it.
TEST_F(SkeletonJsonTest, UnknownNamesAreSkippedAndLogged) {
  LogCapture log;
  SkeletonData* data = readText(R"({
    "bones": [{"name": "root"}],
    "slots": [{"name": "a", "bone": "root"}],
    "skins": [{"name": "default", "attachments": {
       "a": {"gone": {"width": 4, "height": 4}, "mesh": {"type": "mesh"}},
       "b": {"square": {}}}}],
    "animations": {"idle": {
       "bones": {"leg": {"rotate": [{"angle": 5}]}, "root": {"rotate": [{"time": 2}]}},
       "slots": {"c": {"color": [{"color": "ff0000ff"}]}},
       "drawOrder": [{"time": 1, "offsets": [{"slot": "a", "offset": 5}]}]}}})");
  ASSERT_NE(data, nullptr);
  // Skipped attachments leave no entry behind, so looking them up gives null.
  EXPECT_EQ(data->getDefaultSkin()->getAttachment(0, "gone"), nullptr);
  EXPECT_EQ(data->getDefaultSkin()->getAttachment(0, "mesh"), nullptr);
  EXPECT_TRUE(log.contains(
      "SkeletonJson: \"test.json\" attachment \"gone\" has no region \"gone\" in the atlas"));
  EXPECT_TRUE(log.contains(
      "SkeletonJson: \"test.json\" attachment \"mesh\" of type \"mesh\" is not drawn"));
  EXPECT_TRUE(
      log.contains("SkeletonJson: \"test.json\" skin \"default\" names an unknown slot \"b\""));
  EXPECT_TRUE(
      log.contains("SkeletonJson: \"test.json\" animation \"idle\" keys an unknown bone \"leg\""));
  EXPECT_TRUE(
      log.contains("SkeletonJson: \"test.json\" animation \"idle\" keys an unknown slot \"c\""));
  // With a single slot, moving "a" from place 0 by 5 lands outside the draw order, so the key is
  // dropped. The message ends with the key's time, 1.
  EXPECT_TRUE(log.contains(
      "SkeletonJson: \"test.json\" animation \"idle\" has a malformed draw order key at 1"));
  // The root's rotation survives beside the skipped timelines.
  EXPECT_FLOAT_EQ(data->findAnimation("idle")->getDuration(), 2.0f);
}

}  // namespace
