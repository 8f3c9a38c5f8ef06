/*
 * Gives each test a configured director with a fixed tick and resets the singletons afterwards.
 */
#include "support/EngineTest.h"

#include "support/SingletonReset.h"

void EngineTest::SetUp() {
  engine::Director* d = director();
  d->getFileUtils().setResourceRoot(KOVA_FIXTURES_DIR);
  d->getFileUtils().setWritablePath(saveDir_.path());
  engine::Display* display = engine::Display::create("test", screenSize());
  display->setDesignResolutionSize(1024.0f, 768.0f, engine::ResolutionPolicy::FixedHeight);
  d->setDisplay(display);
  d->setAnimationInterval(kTick);
}

void EngineTest::TearDown() {
  SingletonReset::resetAll();
}

void EngineTest::stepFrames(int frames) {
  // Each pass is a whole main loop of 0.01 seconds, so 100 frames make one second.
  for (int i = 0; i < frames; ++i) {
    director()->mainLoop(kTick);
  }
}
