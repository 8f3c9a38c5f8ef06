#pragma once

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "support/TempDir.h"

// A headless director on a screen of the given size, with the design
// resolution of the game, a fixed 0.01 s tick and a temporary save folder.
// Every singleton is reset after each test (SingletonReset), before the
// save folder goes.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr float kTick = 0.01f;

  void SetUp() override;
  void TearDown() override;

  // Screen size used by SetUp; override before SetUp runs.
  virtual engine::SizeF screenSize() const { return engine::SizeF(1366.0f, 768.0f); }
  engine::Director* director() const { return engine::Director::getInstance(); }
  // Advances the frame loop by `frames` ticks.
  void stepFrames(int frames);

  TempDir saveDir_;
};
