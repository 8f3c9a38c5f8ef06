/*
 * Sends the engine's log to a sink that drops it, and ends a failed check with abort.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"

namespace fuzz {

void silenceLog() {
  engine::setLogSink([](const std::string&) {});
}

// The explicit length keeps zero bytes within the input.
std::string text(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

void fail(const char* what) {
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

}  // namespace fuzz
