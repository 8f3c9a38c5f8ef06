#pragma once

#include "Classes/scene/MenuSceneTest.h"
#include "app/MainHandler.h"
#include "engine/base/RefPtr.h"
#include "framework/Controller.h"
#include "scene/ResourceManifest.h"

// A menu scene `S` of loading target `Target` with navigation behind it, so
// that what the scene asks for reaches the model and the model's answers
// come back to it.
template <typename S, int Target>
class NavigatedSceneTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    controller_ = Controller::create();
    controller_->setModel(model_);
    controller_->addHandler(MainHandler::create());
  }
  void TearDown() override {
    scene_ = nullptr;
    controller_ = nullptr;
    MenuSceneTest::TearDown();
  }
  // As the loading scene leaves it: the target's sheets loaded, then the
  // scene, with nothing heard yet.
  void open() {
    loadSheets(ResourceManifest::sheetsForTarget(Target, -1));
    scene_ = enter(S::create(model_));
    ASSERT_NE(scene_, nullptr);
    controller_->listen(scene_.get());
    events_->heard.clear();
  }

  engine::RefPtr<Controller> controller_;
  engine::RefPtr<S> scene_;
};
