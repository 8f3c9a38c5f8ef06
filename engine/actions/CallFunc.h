#pragma once

#include <functional>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Calls a function once.
class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> function) {
    return createWithSetUp<CallFunc>(std::move(function));
  }
  bool setUp(std::function<void()> function) {
    function_ = std::move(function);
    return static_cast<bool>(function_);
  }
  void update(float) override {
    // The call may stop this very action; keep the function alive for it.
    std::function<void()> function = function_;
    function();
  }

 private:
  std::function<void()> function_;
};

}  // namespace engine
