/*
 * Checks which lines pass at each log level and how level names are read. The level is set through
 * a free function and so is shared by all callers, while a LogCapture collects the lines written
 * during one table row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "support/LogCapture.h"

namespace {

using engine::LogLevel;

TEST(LogTest, ALevelKeepsItsLinesAndTheMoreSevereOnes) {
  const struct {
    LogLevel level;
    std::vector<std::string> kept;
  } cases[] = {
      {LogLevel::Error, {"e 1"}},
      {LogLevel::Warning, {"e 1", "w 2"}},
      {LogLevel::Info, {"e 1", "w 2", "i 3"}},
      {LogLevel::Debug, {"e 1", "w 2", "i 3", "d 4"}},
  };
  for (const auto& c : cases) {
    engine::setLogLevel(c.level);
    // A new capture for each row, so lines from the row before cannot count.
    LogCapture log;
    engine::logError("e %d", 1);
    engine::logWarning("w %d", 2);
    engine::log("i %d", 3);
    engine::logDebug("d %d", 4);
    EXPECT_EQ(log.lines(), c.kept) << static_cast<int>(c.level);
  }
}

TEST(LogTest, LevelNamesAreTheFourLowerCaseWords) {
  const struct {
    const char* name;
    bool known;
    LogLevel level;
  } cases[] = {
      {"error", true, LogLevel::Error}, {"warning", true, LogLevel::Warning},
      {"info", true, LogLevel::Info},   {"debug", true, LogLevel::Debug},
      {"INFO", false, LogLevel::Debug}, {"", false, LogLevel::Debug},
      {"warn", false, LogLevel::Debug},
  };
  for (const auto& c : cases) {
    // An unknown name must return false and leave this value alone, which is why those rows expect
    // Debug.
    LogLevel level = LogLevel::Debug;
    EXPECT_EQ(engine::logLevelFromName(c.name, level), c.known) << c.name;
    EXPECT_EQ(level, c.level) << c.name;
  }
}

}  // namespace
