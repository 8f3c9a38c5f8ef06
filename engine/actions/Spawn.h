#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs its actions side by side; its duration is the longest of theirs.
// Each member ends at its own time and gets its final update only once.
class Spawn : public ActionInterval {
 public:
  static Spawn* create(std::initializer_list<FiniteTimeAction*> actions) {
    return createWithSetUp<Spawn>(std::vector<FiniteTimeAction*>(actions));
  }
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions) {
    return createWithSetUp<Spawn>(actions);
  }
  // Fails on an empty list or a null member.
  bool setUp(const std::vector<FiniteTimeAction*>& actions);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float progress) override;

 private:
  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::vector<bool> finished_;
};

}  // namespace engine
