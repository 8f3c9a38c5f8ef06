#pragma once

#include <mutex>
#include <vector>

#include "platform/NativeCallback.h"

// The host's SDKs answer on threads of their own; the game must hear them
// on its render thread. Any thread may push; the render thread takes what
// is waiting at the start of each frame, in the order it came.
class CallbackQueue {
 public:
  struct Pending {
    NativeCallback callback;
    int errorCode;
  };

  void push(NativeCallback callback, int errorCode);
  std::vector<Pending> take();

 private:
  std::mutex mutex_;
  std::vector<Pending> pending_;
};
