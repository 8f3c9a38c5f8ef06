#pragma once

#include <functional>
#include <string>

namespace engine {

// The engine's debug log. Lines go to stderr unless a sink is installed;
// tests install one to read back the exact lines the game writes.
using LogSink = std::function<void(const std::string& line)>;

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Installs a sink; an empty one restores stderr. Returns the previous sink.
LogSink setLogSink(LogSink sink);

}  // namespace engine
