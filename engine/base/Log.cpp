/*
 * Formats printf-style messages, filters them by level and passes them to the installed sink or
 * stderr. The four variadic functions go through logFormatted to logLine, which can also be called
 * directly with finished text. Sink and level are process-wide state with no locking here.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {

namespace {

// A function-local static is built on first use, so logging works even from another file's static
// initialiser.
LogSink& currentSink() {
  static LogSink sink;
  return sink;
}

LogLevel& currentLevel() {
  static LogLevel level = LogLevel::Debug;
  return level;
}

std::string formatLine(const char* format, va_list args) {
  // Measuring uses up a va_list, so it runs on a copy and leaves args for the real formatting.
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (length <= 0) {
    return std::string();
  }
  // One extra byte for the terminator vsnprintf writes; the returned string leaves it out.
  std::vector<char> buffer(static_cast<size_t>(length) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  return std::string(buffer.data(), static_cast<size_t>(length));
}

void logFormatted(LogLevel level, const char* text, va_list args) {
  // Checked before formatting, so a dropped line costs no formatting work.
  if (level <= currentLevel()) {
    logLine(level, formatLine(text, args));
  }
}

}  // namespace

void log(const char* text, ...) {
  va_list args;
  va_start(args, text);
  logFormatted(LogLevel::Info, text, args);
  va_end(args);
}

void logError(const char* text, ...) {
  va_list args;
  va_start(args, text);
  logFormatted(LogLevel::Error, text, args);
  va_end(args);
}

void logWarning(const char* text, ...) {
  va_list args;
  va_start(args, text);
  logFormatted(LogLevel::Warning, text, args);
  va_end(args);
}

void logDebug(const char* text, ...) {
  va_list args;
  va_start(args, text);
  logFormatted(LogLevel::Debug, text, args);
  va_end(args);
}

void logLine(LogLevel level, const std::string& line) {
  // Larger values are less severe: at Warning (1), Error (0) passes and Info (2) is dropped.
  if (level > currentLevel()) {
    return;
  }
  if (currentSink()) {
    currentSink()(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

LogSink setLogSink(LogSink sink) {
  LogSink previous = std::move(currentSink());
  currentSink() = std::move(sink);
  return previous;
}

LogLevel getLogLevel() {
  return currentLevel();
}

void setLogLevel(LogLevel level) {
  currentLevel() = level;
}

// Matching is case-sensitive, and level keeps its value when the name is unknown.
bool logLevelFromName(const std::string& name, LogLevel& level) {
  static const struct {
    const char* name;
    LogLevel level;
  } kLevels[] = {{"error", LogLevel::Error},
                 {"warning", LogLevel::Warning},
                 {"info", LogLevel::Info},
                 {"debug", LogLevel::Debug}};
  for (const auto& entry : kLevels) {
    if (name == entry.name) {
      level = entry.level;
      return true;
    }
  }
  return false;
}

}  // namespace engine
