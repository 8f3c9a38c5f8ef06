#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs its actions one after the other; its duration is their sum.
class Sequence : public ActionInterval {
 public:
  static Sequence* create(std::initializer_list<FiniteTimeAction*> actions) {
    return createWithSetUp<Sequence>(std::vector<FiniteTimeAction*>(actions));
  }
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions) {
    return createWithSetUp<Sequence>(actions);
  }
  // Fails on an empty list or a null member.
  bool setUp(const std::vector<FiniteTimeAction*>& actions);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float progress) override;

 private:
  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::vector<double> endTimes_;
  size_t current_ = 0;
  bool currentStarted_ = false;
  double currentStartTime_ = 0.0;
};

}  // namespace engine
