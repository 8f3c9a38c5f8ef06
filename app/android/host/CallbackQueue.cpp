/*
 * Appends callbacks under a mutex and hands the whole list over at once.
 */
#include "android/host/CallbackQueue.h"

void CallbackQueue::push(NativeCallback callback, int errorCode) {
  std::lock_guard<std::mutex> lock(mutex_);
  pending_.push_back({callback, errorCode});
}

std::vector<CallbackQueue::Pending> CallbackQueue::take() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<Pending> taken;
  // Leaves pending_ empty, so nothing is taken twice.
  taken.swap(pending_);
  return taken;
}
