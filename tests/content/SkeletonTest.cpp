#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <memory>

#include "Canvas.h"
#include "EffectRigs.h"
#include "Image.h"
#include "ResourceFiles.h"
#include "SceneSheets.h"
#include "SkeletonPoser.h"
#include "data/ItemTable.h"
#include "engine/spine/Animation.h"
#include "engine/spine/Atlas.h"
#include "engine/spine/Skeleton.h"
#include "engine/spine/SkeletonData.h"
#include "engine/spine/SkeletonJson.h"
#include "support/EngineTest.h"
#include "world/Tsunami.h"

namespace content {
namespace {

using engine::spine::Atlas;
using engine::spine::Skeleton;
using engine::spine::SkeletonData;
using engine::spine::SkeletonJson;

struct SkeletonCase {
  std::string file;  // under "datas_ani/", without extension
  std::vector<std::string> animations;
  std::string sheets;  // the scene list that must preload its pages
  // Animations that hold one pose (an empty or a full star) and so last no time.
  std::vector<std::string> still = {};
};

// The flashes of the pickup effect, one for every item found in the world.
std::vector<std::string> pickupAnimations() {
  std::vector<std::string> names;
  for (const ItemDefinition& item : ItemTable::all()) {
    if (item.pickupAnimation != nullptr) {
      names.push_back(item.pickupAnimation);
    }
  }
  return names;
}

std::vector<SkeletonCase> skeletonCases() {
  const std::vector<std::string> one = {"animation-01"};
  const std::vector<std::string> two = {"animation-01", "animation-02"};
  std::vector<SkeletonCase> cases;
  for (int n = 136; n <= 150; ++n)
    cases.push_back({"data_" + std::to_string(n), one, "beast"});
  cases.push_back({"data_590", two, "game"});
  cases.push_back({"data_400", two, "game"});
  cases.push_back({"data_405", two, "game"});
  cases.push_back({"data_401", two, "game"});
  cases.push_back({"data_407", {"animation"}, "game"});
  cases.push_back({"data_402", pickupAnimations(), "game"});
  cases.push_back({"data_406", one, "game"});
  for (int n : {571, 572, 573, 574})
    cases.push_back({"data_" + std::to_string(n), two, "jungle"});
  for (int n : {527, 528})
    cases.push_back({"data_" + std::to_string(n), two, "bridge"});
  for (int n : {548, 549, 550, 551})
    cases.push_back({"data_" + std::to_string(n), two, "cave"});
  cases.push_back({"data_404", {"animation"}, "main"});
  cases.push_back({"data_403", {}, "shop"});
  cases.push_back({"data_355",
                   {"animation-01", "animation-02", "animation-03"},
                   "shop",
                   {"animation-01", "animation-03"}});
  cases.push_back({"data_71", two, "beast"});
  cases.push_back({"data_205", one, "game over"});
  return cases;
}

// The skeleton `file` of "datas_ani/" under `prefix`; null when it cannot be read.
SkeletonData* loadSkeleton(const std::string& prefix, const std::string& file) {
  const std::string base = prefix + "datas_ani/" + file;
  std::string atlasText, jsonText;
  if (!readText(base + ".atlas", atlasText) || !readText(base + ".json", jsonText)) {
    return nullptr;
  }
  Atlas* atlas = Atlas::createWithText(atlasText, prefix + "datas_ani/", base);
  if (atlas == nullptr) {
    return nullptr;
  }
  SkeletonJson reader(atlas);
  return reader.readSkeletonData(jsonText, base);
}

// Alpha at or below this is a glow's last breath, not a visible pixel.
constexpr uint8_t kClear = 8;

class SkeletonTest : public EngineTest {};

TEST_F(SkeletonTest, EverySkeletonLoadsWithItsAnimationsUnderBothPrefixes) {
  for (const SkeletonCase& c : skeletonCases()) {
    for (const char* prefix : kPrefixes) {
      std::string base = std::string(prefix) + "datas_ani/" + c.file;
      SkeletonData* data = loadSkeleton(prefix, c.file);
      ASSERT_NE(data, nullptr) << base;
      for (const std::string& name : c.animations) {
        const engine::spine::Animation* a = data->findAnimation(name);
        ASSERT_NE(a, nullptr) << base << " lacks " << name;
        bool still = std::count(c.still.begin(), c.still.end(), name) != 0;
        EXPECT_EQ(a->getDuration() > 0.0f, !still) << base << " " << name;
      }
      EXPECT_NE(data->getDefaultSkin(), nullptr) << base;
    }
  }
}

// The loading scene preloads a skeleton's pages as sheets of the scene that shows it; a page
// outside that list would be read from disk in the middle of play.
TEST_F(SkeletonTest, PagesDecodeAndArePreloadedByTheirScene) {
  for (const SkeletonCase& c : skeletonCases()) {
    std::string atlasText;
    ASSERT_TRUE(readText("hd/datas_ani/" + c.file + ".atlas", atlasText)) << c.file;
    Atlas* atlas = Atlas::createWithText(atlasText, "hd/datas_ani/", c.file);
    ASSERT_NE(atlas, nullptr) << c.file;
    const auto& listed = scene(c.sheets).sheets;
    for (const auto& page : atlas->getPages()) {
      std::string sheet = "datas_ani/" + page.name.substr(0, page.name.rfind('.'));
      EXPECT_NE(std::find(listed.begin(), listed.end(), sheet), listed.end())
          << c.file << " page " << page.name << " is not in the " << c.sheets << " list";
      engine::Image hd, sd;
      std::string error;
      ASSERT_TRUE(decodeTexture("hd/" + sheet + ".pvr", hd, error)) << sheet << error;
      ASSERT_TRUE(decodeTexture("sd/" + sheet + ".pvr", sd, error)) << sheet << error;
      EXPECT_EQ(page.width, hd.width) << sheet;
      EXPECT_EQ(page.height, hd.height) << sheet;
    }
  }
}

// Every attachment names a region its atlas holds, or it would be drawn as nothing.
TEST_F(SkeletonTest, EveryAttachmentHasItsAtlasRegion) {
  for (const SkeletonCase& c : skeletonCases()) {
    std::string atlasText, jsonText;
    ASSERT_TRUE(readText("hd/datas_ani/" + c.file + ".atlas", atlasText));
    ASSERT_TRUE(readText("hd/datas_ani/" + c.file + ".json", jsonText));
    Atlas* atlas = Atlas::createWithText(atlasText, "hd/datas_ani/", c.file);
    ASSERT_NE(atlas, nullptr);
    Json::Value root;
    ASSERT_TRUE(Json::Reader().parse(jsonText, root)) << c.file;
    for (const Json::Value& skin : root["skins"]) {
      for (const std::string& slot : skin["attachments"].getMemberNames()) {
        for (const std::string& key : skin["attachments"][slot].getMemberNames()) {
          std::string path = skin["attachments"][slot][key].get("path", key).asString();
          EXPECT_NE(atlas->findRegion(path), nullptr) << c.file << " " << slot << " " << path;
        }
      }
    }
  }
}

// The shop plays the filling star once and leaves it standing among full stars: its last pose
// must be the full star's, or it stays turned and lit differently from its neighbours.
TEST_F(SkeletonTest, TheFilledStarEndsAsTheFullStarStands) {
  SkeletonData* data = loadSkeleton("hd/", "data_355");
  ASSERT_NE(data, nullptr);
  auto pose = [data](const std::string& name, bool atEnd) {
    auto skeleton = std::make_unique<Skeleton>(data);
    const engine::spine::Animation* animation = data->findAnimation(name);
    EXPECT_NE(animation, nullptr) << name;
    if (animation != nullptr) {
      animation->apply(*skeleton, atEnd ? animation->getDuration() : 0.0f, false);
    }
    skeleton->updateWorldTransform();
    return skeleton;
  };
  const auto filled = pose("animation-02", true);
  const auto full = pose("animation-03", false);
  for (size_t i = 0; i < full->getBones().size(); ++i) {
    const engine::spine::Bone& a = filled->getBones()[i];
    const engine::spine::Bone& b = full->getBones()[i];
    EXPECT_NEAR(a.getA(), b.getA(), 1e-4) << i;
    EXPECT_NEAR(a.getB(), b.getB(), 1e-4) << i;
    EXPECT_NEAR(a.getC(), b.getC(), 1e-4) << i;
    EXPECT_NEAR(a.getD(), b.getD(), 1e-4) << i;
    EXPECT_NEAR(a.getWorldX(), b.getWorldX(), 1e-3) << i;
    EXPECT_NEAR(a.getWorldY(), b.getWorldY(), 1e-3) << i;
  }
  for (size_t i = 0; i < full->getSlots().size(); ++i) {
    EXPECT_EQ(filled->getSlots()[i].getAttachment(), full->getSlots()[i].getAttachment()) << i;
  }
}

// The run keeps the tsunami at x = -width while it waits, just off the screen's left edge:
// whatever of its picture reaches past its width stays on screen as a stray crest and foam.
TEST_F(SkeletonTest, TheTsunamiStaysInsideItsWidth) {
  const engine::RefPtr<Tsunami> tsunami(Tsunami::create());
  const double width = tsunami->getSize().width;
  const assetgen::SkeletonDef def = assetgen::makeTsunami();
  assetgen::SkeletonPoser poser(def);
  const double below = 100;
  for (const char* animation : {"animation-01", "animation-02"}) {
    for (double time = 0; time <= 1.5; time += 0.05) {
      poser.pose(animation, time);
      assetgen::Canvas canvas(width + 200, tsunami->getSize().height + below * 2, 1.0, nullptr);
      poser.draw(canvas, 0, tsunami->getSize().height + below, 1.0);
      const assetgen::Image image = canvas.toImage();
      int reach = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = image.width() - 1; x > reach; --x) {
          if (image.pixel(x, y)[3] > kClear) {
            reach = x;
            break;
          }
        }
      }
      EXPECT_LE(reach, width) << animation << " at " << time;
    }
  }
}

// The run scene puts its one-shot effects on stage when it is built and never hides them: at
// rest, before their first play and after every play, they must draw nothing.
TEST_F(SkeletonTest, OneShotEffectsAreClearAtRestAndAfterEveryPlay) {
  const struct {
    const char* file;
    std::vector<std::string> animations;
  } cases[] = {
      {"data_400", {"animation-01", "animation-02"}},
      {"data_407", {"animation"}},
      {"data_402", pickupAnimations()},
  };
  auto visibleSlots = [](const Skeleton& skeleton) {
    std::string visible;
    for (const engine::spine::Slot& slot : skeleton.getSlots()) {
      if (slot.getAttachment() != nullptr && slot.getColor().a > kClear) {
        visible += " " + slot.getData().name;
      }
    }
    return visible;
  };
  for (const auto& c : cases) {
    SkeletonData* data = loadSkeleton("hd/", c.file);
    ASSERT_NE(data, nullptr) << c.file;
    EXPECT_EQ(visibleSlots(Skeleton(data)), "") << c.file << " at rest";
    for (const std::string& name : c.animations) {
      const engine::spine::Animation* animation = data->findAnimation(name);
      ASSERT_NE(animation, nullptr) << c.file << " " << name;
      Skeleton skeleton(data);
      animation->apply(skeleton, animation->getDuration(), false);
      EXPECT_EQ(visibleSlots(skeleton), "") << c.file << " after " << name;
    }
  }
}

}  // namespace
}  // namespace content
