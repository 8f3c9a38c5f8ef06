/*
 * Keeps a list of reset steps and runs it, followed by the engine's own, when a test ends.
 */
#include "support/SingletonReset.h"

#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace {

// Created on first use, so it does not depend on the order of static initialisation.
std::vector<std::function<void()>>& steps() {
  static std::vector<std::function<void()>> list;
  return list;
}

}  // namespace

void SingletonReset::addStep(std::function<void()> step) {
  steps().push_back(std::move(step));
}

// Append passes ownership of the listener to GoogleTest.
void SingletonReset::install() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new SingletonReset());
}

void SingletonReset::OnTestEnd(const ::testing::TestInfo& /*info*/) {
  resetAll();
}

void SingletonReset::resetAll() {
  for (const auto& step : steps()) {
    step();
  }
  engine::setLogSink(nullptr);
  engine::setLogLevel(engine::LogLevel::Debug);
  engine::Director::destroyInstance();
  // Drained last, so that releases deferred by the earlier steps are carried out too.
  engine::AutoreleasePool::getInstance().drain();
}
