/*
 * Changes the log settings, folder prefixes, Java bridge and ad flag, then expects one call of
 * SingletonReset::resetAll to put the defaults back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "model/MainModel.h"
#include "platform/AdmobHelper.h"
#include "platform/RecordingJavaBridge.h"
#include "support/SingletonReset.h"

namespace {

// What any test may leave behind is gone after the reset the test mains run.
TEST(SingletonResetTest, EverySingletonIsPutBack) {
  // The states checked below are first moved off their defaults, for example Error against Debug
  // and false against true, so a reset that skipped one would be noticed.
  engine::setLogLevel(engine::LogLevel::Error);
  engine::setLogSink([](const std::string&) {});
  engine::Director::getInstance()->getFileUtils().setFolderPrefix("sd/");
  MainModel::getInstance()->setFolderPrefix("sd/");
  JavaBridge::setInstance(std::make_unique<RecordingJavaBridge>());
  AdmobHelper::isAdShowing = false;

  SingletonReset::resetAll();

  EXPECT_EQ(engine::getLogLevel(), engine::LogLevel::Debug);
  EXPECT_EQ(JavaBridge::getInstance(), nullptr);
  EXPECT_TRUE(AdmobHelper::isAdShowing);
  EXPECT_EQ(MainModel::getInstance()->getFolderPrefix(), "");
  EXPECT_EQ(engine::Director::getInstance()->getFileUtils().getFolderPrefix(), "");
}

}  // namespace
