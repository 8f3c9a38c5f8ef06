/*
 * Checks that JsonReadAhead, given a list of paths, hands back each document under its index in
 * that list. Unreadable entries keep their place, and documents may be left untaken when the
 * object goes away.
 */
#include "engine/assets/JsonReadAhead.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace {

TEST(JsonReadAheadTest, EachFileComesBackParsedOrMarkedUnreadableInItsPlace) {
  TempDir dir;
  std::vector<std::string> paths;
  for (int i = 0; i < 12; ++i) {
    const std::string name = "doc" + std::to_string(i) + ".json";
    dir.write(name, "{\"number\": " + std::to_string(i) + "}");
    paths.push_back(dir.file(name));
  }
  dir.write("broken.json", "{\"number\": ");
  dir.write("array.json", "[1, 2]");
  // Each number equals its index, so a bad entry that shifted the later ones would show up as a
  // wrong number.
  paths[3] = dir.file("broken.json");
  paths[5] = dir.file("array.json");
  paths[7] = "";
  paths[9] = dir.file("missing.json");
  engine::JsonReadAhead readAhead(paths);
  for (size_t i = 0; i < paths.size(); ++i) {
    Json::Value root;
    const bool unreadable = i == 3 || i == 5 || i == 7 || i == 9;
    ASSERT_EQ(readAhead.take(i, root), !unreadable) << i;
    if (!unreadable) {
      EXPECT_EQ(root["number"].asInt(), static_cast<int>(i));
    }
  }
  Json::Value root;
  EXPECT_FALSE(readAhead.take(paths.size(), root)) << "past the end";
}

TEST(JsonReadAheadTest, FilesNeverTakenAreLeftBehindAtTheEnd) {
  TempDir dir;
  std::vector<std::string> paths;
  for (int i = 0; i < 40; ++i) {
    dir.write("d" + std::to_string(i) + ".json", "{}");
    paths.push_back(dir.file("d" + std::to_string(i) + ".json"));
  }
  // Only the first of 40 documents is taken, so the destructor has to cope with the other 39.
  engine::JsonReadAhead readAhead(paths);
  Json::Value root;
  EXPECT_TRUE(readAhead.take(0, root));
}

}  // namespace
