#pragma once

#include <functional>
#include <string>

namespace engine {

// The engine's log. Every line has a level; lines above the current level
// are dropped, the rest go to stderr unless a sink is installed; tests
// install one to read back the exact lines the game writes.
enum class LogLevel { Error = 0, Warning = 1, Info = 2, Debug = 3 };

using LogSink = std::function<void(const std::string& line)>;

// An Info line.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(LogLevel level, const std::string& line);

// Installs a sink; an empty one restores stderr. Returns the previous sink.
LogSink setLogSink(LogSink sink);
// Debug (every line) until set.
LogLevel getLogLevel();
void setLogLevel(LogLevel level);
// "error", "warning", "info" or "debug"; false for any other name.
bool logLevelFromName(const std::string& name, LogLevel& level);

}  // namespace engine
