#pragma once

#include <deque>
#include <string>

#include "engine/nodes/Node.h"

// Short notices at the top of the screen, one at a time, each for a few
// seconds; notices that come while one shows wait their turn. They never
// take input.
class ToastQueue : public engine::Node {
 public:
  static constexpr float kShowSeconds = 2.5f;

  static ToastQueue* create() { return engine::createWithSetUp<ToastQueue>(); }
  bool setUp() override;

  void push(const std::string& text);
  // The notice on screen, empty when none shows.
  const std::string& getShown() const { return shown_; }
  size_t getWaitingCount() const { return waiting_.size(); }

 private:
  void showNext();

  std::deque<std::string> waiting_;
  std::string shown_;
};
