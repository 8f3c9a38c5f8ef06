#pragma once

#include "engine/nodes/Scene.h"
#include "support/EngineTest.h"

// An engine test with a running scene, so that nodes added to it run their
// actions and steps.
class SceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene_ = engine::Scene::create();
    director()->runWithScene(scene_);
  }

  engine::Scene* scene_ = nullptr;
};
