/*
 * Keeps the installed sink in one plain pointer, which installing overwrites and null clears.
 */
#include "platform/PlatformCallbackSink.h"

namespace {

PlatformCallbackSink* gSink = nullptr;

}  // namespace

PlatformCallbackSink* PlatformCallbackSink::getInstalled() {
  return gSink;
}

void PlatformCallbackSink::install(PlatformCallbackSink* sink) {
  gSink = sink;
}
