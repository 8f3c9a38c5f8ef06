/*
 * Checks that a save folder is held by one game at a time, first with lock objects inside this
 * process and then with the real program run against a folder the test holds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "desktop/SaveFolderLock.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

TEST(SaveFolderLockTest, OneGameAtATimeHoldsAFolder) {
  TempDir save;
  // Held by pointer so that the lock can be released in the middle of the test.
  auto first = std::make_unique<SaveFolderLock>(save.path());
  EXPECT_FALSE(first->isInUse());
  // This second lock is a temporary, gone at the end of the statement, while the first is still
  // held.
  EXPECT_TRUE(SaveFolderLock(save.path()).isInUse());
  TempDir other;
  EXPECT_FALSE(SaveFolderLock(other.path()).isInUse()) << "another folder is free";
  first.reset();
  EXPECT_FALSE(SaveFolderLock(save.path()).isInUse()) << "free once the first game is gone";
}

TEST(SaveFolderLockTest, ASecondGameOnAFolderInUseIsRefusedAndPrintingStillWorks) {
  TempDir save;
  const std::string where = " --save-dir '" + save.path() + "'";
  const std::string resources = " --resources '" KOVA_RESOURCES_DIR "'";
  ASSERT_EQ(runProgram("--headless --frames 3" + resources + where).status, 0);
  // Kept to show that the refused runs leave the store exactly as it was.
  const std::string stored = save.read("store.json");
  {
    // The game already playing on the folder.
    const SaveFolderLock playing(save.path());
    // A simulation is refused on a held folder just as a played game is.
    for (const std::string& second :
         {std::string("--headless --frames 3"), std::string("--simulate 1 --seed 3")}) {
      const Outcome refused = runProgram(second + resources + where);
      EXPECT_EQ(refused.status, 2) << second << refused.output;
      EXPECT_NE(refused.output.find("is in use by another game"), std::string::npos)
          << refused.output;
    }
    EXPECT_EQ(save.read("store.json"), stored);
    const Outcome print = runProgram("--print-save" + where);
    EXPECT_EQ(print.status, 0) << print.output;
  }
  EXPECT_EQ(runProgram("--headless --frames 3" + resources + where).status, 0);
}
