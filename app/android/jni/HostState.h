#pragma once

#include <jni.h>

#include <memory>

#include "JavaMethodCache.h"
#include "android/host/CallbackQueue.h"
#include "android/host/HostSession.h"

// What the library keeps between the host's calls, from its loading to its
// unloading. The session and the options are only touched on the render
// thread; the queue is the one thing the SDKs' threads reach.
struct HostState {
  JavaVM* vm = nullptr;
  JavaMethodCache methods;
  const std::shared_ptr<CallbackQueue> callbacks = std::make_shared<CallbackQueue>();
  // Null while no game runs.
  std::unique_ptr<HostSession> session;
  // For the next session: 0 seeds from the clock.
  long seed = 0;
  bool traceEvents = false;
};

HostState& hostState();
