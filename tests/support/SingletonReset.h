#pragma once

#include <gtest/gtest.h>

#include <functional>

// The one place that puts every process-wide singleton back after each
// test, whatever the test's fixture did or failed to do: the steps the
// executable added (the game's singletons), then the engine's own (the log
// sink and level, the director, the deferred releases). The test mains
// install it; fixtures need not reset what they used.
class SingletonReset : public ::testing::EmptyTestEventListener {
 public:
  // Runs after each test, in the order added, before the engine's steps.
  static void addStep(std::function<void()> step);
  // Installs the reset in the running GoogleTest; call after InitGoogleTest.
  static void install();
  // Every step now; fixtures that must tear down before their own members
  // go (a save folder, say) call it, and it runs again harmlessly after.
  static void resetAll();

  void OnTestEnd(const ::testing::TestInfo& info) override;
};
