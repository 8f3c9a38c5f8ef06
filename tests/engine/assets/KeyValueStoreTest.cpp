#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/assets/KeyValueStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

TEST(KeyValueStoreTest, ValuesSurviveAReopen) {
  TempDir dir;
  {
    engine::KeyValueStore store(dir.path());
    EXPECT_EQ(store.getStringForKey("user", "none"), "none");
    EXPECT_TRUE(store.setStringForKey("user", "a \"quoted\"\nvalue"));
    EXPECT_TRUE(store.setStringForKey("other", "x"));
  }
  engine::KeyValueStore again(dir.path());
  EXPECT_EQ(again.getStringForKey("user"), "a \"quoted\"\nvalue");
  EXPECT_EQ(again.getStringForKey("other"), "x");
  EXPECT_FALSE(dir.exists("store.json.tmp"));
}

TEST(KeyValueStoreTest, AWriteInterruptedBeforeItsRenameKeepsTheOldFileByteForByte) {
  TempDir dir;
  engine::KeyValueStore store(dir.path());
  ASSERT_TRUE(store.setStringForKey("user", "old"));
  const std::string before = dir.read("store.json");
  LogCapture log;
  store.getFile().setBeforeRenameHook([] { return false; });
  EXPECT_FALSE(store.setStringForKey("user", "new"));
  EXPECT_EQ(dir.read("store.json"), before);
  EXPECT_FALSE(dir.exists("store.json.tmp"));
  EXPECT_TRUE(log.contains("interrupted"));
  // The next write that works stores what the player did meanwhile.
  store.getFile().setBeforeRenameHook(nullptr);
  EXPECT_TRUE(store.setStringForKey("other", "y"));
  EXPECT_EQ(engine::KeyValueStore(dir.path()).getStringForKey("user"), "new");
}

TEST(KeyValueStoreTest, AStaleTemporaryFromACrashIsIgnoredAndRemoved) {
  TempDir dir;
  { engine::KeyValueStore(dir.path()).setStringForKey("user", "kept"); }
  dir.write("store.json.tmp", "{\"user\":\"half-writ");
  LogCapture log;
  engine::KeyValueStore store(dir.path());
  EXPECT_EQ(store.getStringForKey("user"), "kept");
  EXPECT_FALSE(dir.exists("store.json.tmp"));
}

TEST(KeyValueStoreTest, AnUnreadableStoreIsKeptAsideNotOverwritten) {
  // Nesting this deep made the JSON parser throw, which would end the game.
  const std::string deep = "{\"user\": " + std::string(5000, '[') + std::string(5000, ']') + "}";
  for (const std::string& text : {std::string("this is not json"), deep}) {
    TempDir dir;
    dir.write("store.json", text);
    std::map<std::string, std::string> values;
    EXPECT_EQ(engine::KeyValueStore::readValues(dir.path() + "/store.json", values),
              engine::KeyValueStore::ReadResult::Unreadable);
    EXPECT_EQ(dir.read("store.json"), text);
    LogCapture log;
    engine::KeyValueStore store(dir.path());
    EXPECT_TRUE(store.setStringForKey("user", "fresh"));
    EXPECT_EQ(dir.read("store.json.unreadable"), text);
    EXPECT_TRUE(log.contains("unreadable"));
    EXPECT_EQ(engine::KeyValueStore(dir.path()).getStringForKey("user"), "fresh");
  }
}
