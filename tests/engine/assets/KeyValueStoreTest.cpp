#include <gtest/gtest.h>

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
  TempDir dir;
  dir.write("store.json", "this is not json");
  LogCapture log;
  engine::KeyValueStore store(dir.path());
  EXPECT_TRUE(store.setStringForKey("user", "fresh"));
  EXPECT_EQ(dir.read("store.json.unreadable"), "this is not json");
  EXPECT_TRUE(log.contains("unreadable"));
  EXPECT_EQ(engine::KeyValueStore(dir.path()).getStringForKey("user"), "fresh");
}
