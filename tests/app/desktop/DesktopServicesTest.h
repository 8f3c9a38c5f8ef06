#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "desktop/DesktopJavaBridge.h"
#include "framework/GameEvent.h"
#include "model/MainModel.h"
#include "platform/GameServiceHelper.h"
#include "support/EngineTest.h"

// The desktop's stand-ins of the ads and the game service with the model on
// the fixture content answering their callbacks; every event the model
// fires is heard.
class DesktopServicesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    director()->getFileUtils().setResourceRoot(std::string(KOVA_FIXTURES_DIR) + "/run");
    model_ = MainModel::getInstance();
    GameApp::connectModel(model_);
    model_->setStorage(director()->getFileUtils(), director()->getKeyValueStore());
    model_->loadDatas();
    model_->setEventObserver([this](const GameEvent& e) { codes_.push_back(e.getEventCode()); });
  }
  void TearDown() override {
    model_->setEventObserver(nullptr);
    EngineTest::TearDown();
  }
  // Makes a bridge keeping its files in `dataDirectory` the Java side.
  DesktopJavaBridge* install(ServiceMode mode, bool attended, const std::string& dataDirectory) {
    auto bridge = std::make_unique<DesktopJavaBridge>(mode, dataDirectory, attended);
    DesktopJavaBridge* raw = bridge.get();
    JavaBridge::setInstance(std::move(bridge));
    return raw;
  }
  void signIn() {
    GameServiceHelper::authenticatePlayer(false);
    stepFrames(60);
    ASSERT_TRUE(model_->getIsSignedIn());
  }

  MainModel* model_ = nullptr;
  std::vector<int> codes_;
};
