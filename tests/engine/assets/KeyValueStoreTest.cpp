/*
 * Checks what KeyValueStore keeps in memory and what reaches store.json in a temporary folder. A
 * test typically writes through one store, then opens another on the same folder, because only the
 * second shows what the file holds. Fault hooks, links and damaged files put the write path under
 * strain: it makes a temporary file, then renames it into place, and sets an unreadable store
 * aside before writing a new one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/KeyValueStore.h"
#include "support/HiddenNesting.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/UnopenableFiles.h"

TEST(KeyValueStoreTest, ValuesSurviveAReopen) {
  TempDir dir;
  {
    engine::KeyValueStore store(dir.path());
    EXPECT_EQ(store.getStringForKey("user", "none"), "none");
    // The quotes and the newline have to be escaped in the file and restored on reading.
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
  // Returning false from the hook makes that step fail. Here only the rename does, so the
  // temporary file has been made by then and has to be cleaned up.
  store.getFile().setFaultHook(
      [](engine::AtomicFile::Step step) { return step != engine::AtomicFile::Step::Rename; });
  EXPECT_FALSE(store.setStringForKey("user", "new"));
  EXPECT_EQ(dir.read("store.json"), before);
  EXPECT_FALSE(dir.exists("store.json.tmp"));
  EXPECT_TRUE(log.contains("cannot rename"));
  // The next write that works stores what the player did meanwhile.
  store.getFile().setFaultHook(nullptr);
  EXPECT_TRUE(store.setStringForKey("other", "y"));
  // The failed write left "new" in memory, and the later write of another key carried it to disk.
  // A store that dropped the value on failure would still give "old" here.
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
  std::vector<std::string> texts = hiddenNestingDocuments();
  texts.push_back("{\"user\": " + std::string(5000, '[') + std::string(5000, ']') + "}");
  texts.push_back("this is not json");
  for (const std::string& text : texts) {
    TempDir dir;
    dir.write("store.json", text);
    std::map<std::string, std::string> values;
    // Reading alone only reports the state and leaves the bytes alone; it is the store below that
    // sets the file aside.
    EXPECT_EQ(engine::KeyValueStore::readValues(dir.path() + "/store.json", values),
              engine::KeyValueStore::ReadResult::Unreadable);
    EXPECT_EQ(dir.read("store.json"), text);
    LogCapture log;
    engine::KeyValueStore store(dir.path());
    EXPECT_TRUE(store.setStringForKey("user", "fresh"));
    // The old bytes move to a file of their own before fresh values take the name, so they can
    // still be recovered.
    EXPECT_EQ(dir.read("store.json.unreadable"), text);
    EXPECT_TRUE(log.contains("unreadable"));
    EXPECT_EQ(engine::KeyValueStore(dir.path()).getStringForKey("user"), "fresh");
  }
}

TEST(KeyValueStoreTest, AStoreFileThatCannotBeOpenedIsNeverWrittenOver) {
  for (const UnopenableFile& c : unopenableFiles()) {
    TempDir dir;
    // A case whose make returns false is passed over, so it proves nothing on that run.
    if (!c.make(dir, "store.json", "{\"user\":\"progress\"}")) {
      continue;
    }
    // lstat looks at the entry itself, not at what a link leads to, so a link put in place of the
    // file or the reverse would be noticed.
    struct stat before {};
    ASSERT_EQ(::lstat(dir.file("store.json").c_str(), &before), 0);
    std::map<std::string, std::string> values;
    EXPECT_EQ(engine::KeyValueStore::readValues(dir.file("store.json"), values),
              engine::KeyValueStore::ReadResult::Unopenable)
        << c.what;

    LogCapture log;
    engine::KeyValueStore store(dir.path());
    EXPECT_FALSE(store.isWritable()) << c.what;
    EXPECT_TRUE(log.contains("cannot read")) << c.what;
    // The write reports failure, yet the value must be readable from memory afterwards, so the
    // running game can go on with it.
    EXPECT_FALSE(store.setStringForKey("user", "default")) << c.what;
    EXPECT_EQ(store.getStringForKey("user"), "default") << "kept in memory: " << c.what;
    struct stat after {};
    ASSERT_EQ(::lstat(dir.file("store.json").c_str(), &after), 0);
    // A rename over the file would give the name another inode, so an equal inode together with an
    // equal mode shows that the entry was neither replaced nor altered.
    EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
    EXPECT_EQ(after.st_mode, before.st_mode) << c.what;
    EXPECT_FALSE(dir.exists("store.json.unreadable")) << c.what;
    EXPECT_FALSE(dir.exists("store.json.tmp")) << c.what;
    ::chmod(dir.file("store.json").c_str(), 0600);
  }
}

TEST(KeyValueStoreTest, AStoreThatIsALinkIsWrittenThroughToItsTarget) {
  TempDir dir;
  dir.write("elsewhere/saves/real.json", "{\"user\":\"progress\"}");
  // A relative link is resolved from the folder that holds it, so this one leads to the file
  // written just above.
  ASSERT_EQ(::symlink("elsewhere/saves/real.json", dir.file("store.json").c_str()), 0);
  dir.write("elsewhere/saves/real.json.tmp", "{\"user\":\"half-writ");
  engine::KeyValueStore store(dir.path());
  EXPECT_EQ(store.getStringForKey("user"), "progress");
  EXPECT_FALSE(dir.exists("elsewhere/saves/real.json.tmp")) << "the target's stale temporary";
  // The new contents are made beside the target, so the rename that puts
  // them in place never crosses a file system.
  bool madeBesideTarget = false;
  // The hook only watches: it returns true for each step so that the write goes through. At the
  // rename step the temporary file is complete but not yet moved, the one moment when its place
  // can be seen.
  store.getFile().setFaultHook([&](engine::AtomicFile::Step step) {
    if (step == engine::AtomicFile::Step::Rename) {
      madeBesideTarget = dir.exists("elsewhere/saves/real.json.tmp");
    }
    return true;
  });
  ASSERT_TRUE(store.setStringForKey("user", "more progress"));
  EXPECT_TRUE(madeBesideTarget);
  struct stat info {};
  // stat would follow the link and describe the target, so only lstat can tell whether a rename
  // replaced the link with a plain file.
  ASSERT_EQ(::lstat(dir.file("store.json").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link stays a link";
  EXPECT_FALSE(dir.exists("store.json.tmp"));
  EXPECT_EQ(engine::KeyValueStore(dir.path()).getStringForKey("user"), "more progress");

  // A damaged target is kept aside in its own folder; the link still leads
  // to the save.
  dir.write("elsewhere/saves/real.json", "damaged");
  // The earlier store still holds the good values in memory, so a new one is opened to meet the
  // damaged file.
  engine::KeyValueStore fresh(dir.path());
  ASSERT_TRUE(fresh.setStringForKey("user", "fresh"));
  EXPECT_EQ(dir.read("elsewhere/saves/real.json.unreadable"), "damaged");
  ASSERT_EQ(::lstat(dir.file("store.json").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(engine::KeyValueStore(dir.path()).getStringForKey("user"), "fresh");
}

TEST(KeyValueStoreTest, ValuesThatAreNotTextAreKeptThroughWrites) {
  TempDir dir;
  dir.write("store.json", R"({"user":{"soul":900},"count":3,"name":"x"})");
  engine::KeyValueStore store(dir.path());
  // A value that is not text counts as absent for the text getter, which returns the default,
  // while getOtherValueForKey gives it as compact JSON.
  EXPECT_EQ(store.getStringForKey("user", "none"), "none");
  EXPECT_EQ(store.getOtherValueForKey("user"), R"({"soul":900})");
  EXPECT_EQ(store.getOtherValueForKey("name"), "") << "text is not an other value";
  EXPECT_TRUE(store.hasKey("count"));
  // Changing one text value rewrites the whole file, which is where the object and the number
  // could get lost.
  ASSERT_TRUE(store.setStringForKey("name", "y"));

  std::map<std::string, std::string> values;
  std::map<std::string, std::string> others;
  // The file is read directly into two fresh maps, so the result owes nothing to the store's
  // memory. The number 3 comes back as the text "3" among the others.
  ASSERT_EQ(engine::KeyValueStore::readValues(dir.file("store.json"), values, &others),
            engine::KeyValueStore::ReadResult::Read);
  EXPECT_EQ(values, (std::map<std::string, std::string>{{"name", "y"}}));
  EXPECT_EQ(others,
            (std::map<std::string, std::string>{{"count", "3"}, {"user", R"({"soul":900})"}}));

  // Text set under the key replaces the value that was not.
  ASSERT_TRUE(store.setStringForKey("user", "text"));
  // A key holds either text or another value, never both, and after a reopen the old object must
  // not come back.
  engine::KeyValueStore again(dir.path());
  EXPECT_EQ(again.getStringForKey("user"), "text");
  EXPECT_EQ(again.getOtherValueForKey("user"), "");
}

TEST(KeyValueStoreTest, ADamagedKeyNeverTakesTheValueOfTheKeyItIsWrittenAs) {
  // The writer reads a lead byte and whatever follows it as one character:
  // "\xda\xda" is written as U+069A, which is what "\xda\x9a" stands for.
  const std::string genuine = "cor\xda\x9ane";
  // The second byte gives only its low six bits: 0xda and 0x9a both leave 0x1a. With 0x1a from the
  // lead byte, either pair makes 0x1a * 64 + 0x1a = 0x69a, so both keys would be written under one
  // name.
  const std::string damaged = "cor\xda\xdane";
  const struct {
    const char* stored;
    const char* text;
    const char* other;
  } cases[] = {
      {"\"genuine\"", "genuine", ""},
      {"{\"n\":1}", "", "{\"n\":1}"},
  };
  // The genuine key is tried once with text and once with an object, as the damaged key's text
  // must not displace either kind.
  for (const auto& c : cases) {
    TempDir dir;
    dir.write("store.json", "{\"" + genuine + "\":" + c.stored + ",\"" + damaged +
                                "\":\"damage\",\"user\":\"doc\"}");
    LogCapture log;
    {
      engine::KeyValueStore store(dir.path());
      // Setting an unrelated key forces the whole file to be rewritten, and the damaged key has to
      // be dropped by then.
      ASSERT_TRUE(store.setStringForKey("other", "x"));
    }
    EXPECT_TRUE(log.contains("dropping a damaged key")) << c.stored;
    engine::KeyValueStore again(dir.path());
    EXPECT_EQ(again.getStringForKey(genuine), c.text);
    EXPECT_EQ(again.getOtherValueForKey(genuine), c.other);
    EXPECT_EQ(again.getStringForKey("user"), "doc");
    EXPECT_EQ(again.getStringForKey("other"), "x");
  }
}

TEST(KeyValueStoreTest, KeepsExactlySaysWhichValuesReadBackByteForByte) {
  // Exact values are well-formed UTF-8, up to the last code point, U+10FFFF, written f4 8f bf bf.
  // The others break a rule: ff is never a valid byte, c0 af is an overlong form, ed a0 80 is a
  // surrogate, e2 82 stops short, f4 90 80 80 lies past the last code point and 80 has no lead
  // byte. The text with a nul needs its explicit length, or it would end at the nul.
  const struct {
    std::string value;
    bool exact;
  } cases[] = {
      {"plain text", true},
      {std::string("nul \0 inside", 13), true},
      {"\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\xba", true},
      {"\xf4\x8f\xbf\xbf", true},
      {"byte \xff", false},
      {"\xe0\x80z", false},
      {"\xc0\xaf", false},
      {"\xed\xa0\x80", false},
      {"\xe2\x82", false},
      {"\xf4\x90\x80\x80", false},
      {"\x80", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::KeyValueStore::keepsExactly(c.value), c.exact) << c.value;
    TempDir dir;
    { engine::KeyValueStore(dir.path()).setStringForKey("v", c.value); }
    // The prediction is held against a real write and reopen, so keepsExactly cannot drift from
    // what the file does.
    const bool same = engine::KeyValueStore(dir.path()).getStringForKey("v") == c.value;
    EXPECT_EQ(same, c.exact) << "what the file really keeps: " << c.value;
  }
}
