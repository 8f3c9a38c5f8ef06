/*
 * Checks that the pictures named by scenes and by placed map objects can be found in the sheets
 * loaded with them. Each test gathers sheet names from the scene lists, asks framesOf for the
 * frames they hold, and looks the wanted names up in the result. Only the frame lists are read, so
 * no texture is decoded here.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <map>
#include <set>

#include "ResourceFiles.h"
#include "SceneSheets.h"

namespace content {
namespace {

TEST(SceneFrameTest, EveryPictureAScenesShowsIsInTheSheetsItLoads) {
  for (const SceneSheets& s : allScenes()) {
    for (const char* prefix : kPrefixes) {
      std::vector<std::string> sheets = s.sheets;
      // A map's own list holds only its additions; the run's common sheets are loaded beside it,
      // so a frame may come from either.
      if (s.scene == "jungle" || s.scene == "bridge" || s.scene == "cave") {
        const auto& game = scene("game").sheets;
        sheets.insert(sheets.end(), game.begin(), game.end());
      }
      std::map<std::string, std::string> frames = framesOf(prefix, sheets);
      for (const std::string& f : s.frames)
        EXPECT_TRUE(frames.count(f)) << s.scene << " scene misses " << prefix << f;
    }
  }
}

// Leaving a map removes the frames its sheets list; a name that another loaded list also holds
// would vanish from under the run scene.
TEST(SceneFrameTest, MapSheetsShareNoPictureWithEachOtherOrTheCommonSheets) {
  // Maps each frame to the first list that held it. framesOf folds repeats within a list, so a
  // failed emplace points to two lists sharing a name.
  std::map<std::string, std::string> owner;
  for (const char* list : {"game", "jungle", "bridge", "cave"}) {
    for (const auto& [frame, sheet] : framesOf("hd/", scene(list).sheets)) {
      auto [it, fresh] = owner.emplace(frame, list);
      EXPECT_TRUE(fresh || it->second == list)
          << frame << " is in both the " << it->second << " and the " << list << " sheets";
    }
  }
}

TEST(SceneFrameTest, EveryPlacedObjectsPictureIsInItsMapsOrTheCommonSheets) {
  std::string text;
  ASSERT_TRUE(readText("db.json", text));
  Json::Value root;
  ASSERT_TRUE(Json::Reader().parse(text, root));
  std::map<std::string, std::string> codeById;
  for (const Json::Value& o : root["game-objects"])
    codeById[o["id"].asString()] = o["code"].asString();
  for (const PlayedMap& m : playedMaps()) {
    std::vector<std::string> sheets = scene(m.sheets).sheets;
    const auto& game = scene("game").sheets;
    sheets.insert(sheets.end(), game.begin(), game.end());
    for (const char* prefix : kPrefixes) {
      std::map<std::string, std::string> frames = framesOf(prefix, sheets);
      std::set<std::string> missing;
      for (const Json::Value& r : root["map-regions"]) {
        if (r["map-id"].asString() != m.id)
          continue;
        for (const Json::Value& o : r["game-objects"]) {
          // Regions refer to objects by id, and the object's code plus ".png" is its frame name.
          // An id with no entry yields an empty code, so it is looked up as ".png".
          std::string picture = codeById[o["id"].asString()] + ".png";
          if (!frames.count(picture))
            missing.insert(picture);
        }
      }
      // The streamed message is evaluated only when the expectation fails, so begin() is read only
      // from a set that has an entry.
      EXPECT_TRUE(missing.empty()) << m.sheets << " misses " << prefix << *missing.begin();
    }
  }
}

}  // namespace
}  // namespace content
