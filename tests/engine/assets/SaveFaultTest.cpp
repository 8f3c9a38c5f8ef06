/*
 * Interrupts saves at chosen steps and at random moments, and checks that the store file then
 * holds one whole document, old or new. Numbered documents make this visible: the number in the
 * value tells which text must follow, and storeFileOf gives the exact bytes expected around it.
 * Step faults are injected through the hook of the store's AtomicFile, while the kill test forks a
 * child that saves without end and inspects the folder from the parent.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <random>
#include <string>

#include "engine/assets/AtomicFile.h"
#include "engine/assets/JsonField.h"
#include "engine/assets/KeyValueStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using Step = engine::AtomicFile::Step;

// A document of several write pieces, told apart by its number.
std::string document(int number) {
  std::string text = "save " + std::to_string(number) + ":";
  // Padding to three pieces and 1000 bytes makes a save take several writes, so that a third one
  // exists to fail. The letter repeats after 26 documents (1 and 27 both use 'b'), but the number
  // in front still differs.
  text.resize(3 * engine::AtomicFile::kPieceSize + 1000, static_cast<char>('a' + number % 26));
  return text;
}

// The store file holding only `value` under "user", as the store writes it.
std::string storeFileOf(const std::string& value) {
  Json::Value root(Json::objectValue);
  root["user"] = value;
  return engine::JsonField::writeCompact(root);
}

// Saves document 1, 2, 3, ... for ever; the parent kills it.
[[noreturn]] void saveForever(const std::string& directory, int first) {
  // Silences the log in the child, whose output would otherwise mix with the parent's.
  engine::setLogSink([](const std::string&) {});
  engine::KeyValueStore store(directory);
  for (int number = first;; ++number) {
    store.setStringForKey("user", document(number));
  }
}

// The number of the document the store file holds whole; -1 when it holds
// anything else.
int wholeDocumentIn(const TempDir& dir) {
  const std::string file = dir.read(engine::KeyValueStore::kFileName);
  std::map<std::string, std::string> values;
  if (engine::KeyValueStore::readValues(dir.file(engine::KeyValueStore::kFileName), values) !=
          engine::KeyValueStore::ReadResult::Read ||
      values.size() != 1 || values.count("user") == 0) {
    return -1;
  }
  const std::string& value = values["user"];
  // The number follows the five characters of "save " and atoi stops at the colon, so "save
  // 12:mmm..." gives 12.
  const int number = std::atoi(value.c_str() + 5);
  // The value is rebuilt from its number and the raw file from the value, so a mix of two
  // documents or leftover bytes after the JSON give -1.
  return value == document(number) && file == storeFileOf(value) ? number : -1;
}

}  // namespace

TEST(SaveFaultTest, AFailedStepLeavesTheOldStoreByteForByte) {
  const struct {
    Step step;
    int occurrence;  // which time the step comes, from 1
  } cases[] = {{Step::Create, 1}, {Step::Write, 1}, {Step::Write, 3},
               {Step::Sync, 1},   {Step::Close, 1}, {Step::Rename, 1}};
  for (const auto& c : cases) {
    TempDir dir;
    engine::KeyValueStore store(dir.path());
    ASSERT_TRUE(store.setStringForKey("user", document(1)));
    const std::string old = dir.read(engine::KeyValueStore::kFileName);
    int seen = 0;
    // The count goes up only when the wanted step comes, because || stops early for the others.
    // With {Write, 3} two writes pass and the third fails. A further write after the failure would
    // raise seen to 4 and fail the check below.
    store.getFile().setFaultHook(
        [&](Step step) { return step != c.step || ++seen != c.occurrence; });
    LogCapture log;
    EXPECT_FALSE(store.setStringForKey("user", document(2))) << static_cast<int>(c.step);
    EXPECT_EQ(seen, c.occurrence) << "the fault was reached";
    EXPECT_EQ(dir.read(engine::KeyValueStore::kFileName), old) << static_cast<int>(c.step);
    EXPECT_FALSE(dir.exists("store.json.tmp"));
    store.getFile().setFaultHook(nullptr);
    ASSERT_TRUE(store.setStringForKey("user", document(2)));
    EXPECT_EQ(dir.read(engine::KeyValueStore::kFileName), storeFileOf(document(2)));
  }
}

TEST(SaveFaultTest, AFolderThatWillNotSyncStillHoldsTheNewStore) {
  TempDir dir;
  engine::KeyValueStore store(dir.path());
  ASSERT_TRUE(store.setStringForKey("user", document(1)));
  // The folder is synced once the new file is in place, so a failure there is logged but the save
  // still counts as done.
  store.getFile().setFaultHook([](Step step) { return step != Step::SyncDirectory; });
  LogCapture log;
  EXPECT_TRUE(store.setStringForKey("user", document(2)));
  EXPECT_TRUE(log.contains("cannot sync the folder"));
  EXPECT_EQ(dir.read(engine::KeyValueStore::kFileName), storeFileOf(document(2)));
}

TEST(SaveFaultTest, KillsDuringSavesLeaveTheOldOrTheNewStore) {
  TempDir dir;
  // The fixed seed repeats the same delays, from 0 to 20 milliseconds, though where a kill lands
  // still depends on the machine.
  std::mt19937 random(18);
  std::uniform_int_distribution<int> delay(0, 20000);
  int next = 1;
  int landed = 0;
  for (int kill = 0; kill < 40; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Does not return, so the child never reaches the parent's checks or the rest of the loop.
      saveForever(dir.path(), next);
    }
    ::usleep(static_cast<useconds_t>(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    if (!dir.exists(engine::KeyValueStore::kFileName)) {
      continue;  // killed before its first save was done
    }
    // A temporary file left behind shows that the kill hit a write. This must be looked at before
    // the next child opens the store, which removes it. The total is only recorded, since no
    // number of hits can be promised.
    landed += dir.exists("store.json.tmp") ? 1 : 0;
    const int number = wholeDocumentIn(dir);
    ASSERT_GE(number, 1) << "after kill " << kill << " the store is torn";
    // If document 7 was found last, next is 8. A child killed before it replaced the file leaves
    // 7, which passes, while 6 would mean that a finished save was lost.
    EXPECT_GE(number, next - 1) << "an older document came back";
    next = number + 1;
  }
  RecordProperty("kills_during_a_write", landed);
}
