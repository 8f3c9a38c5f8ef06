/*
 * Starts the game's tests and registers the steps that put its singletons back after each one.
 */
#include <gtest/gtest.h>

#include "model/MainModel.h"
#include "platform/AdmobHelper.h"
#include "platform/DeviceSettings.h"
#include "platform/JavaBridge.h"
#include "support/SingletonReset.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The bridge goes first: its callbacks reach the model.
  SingletonReset::addStep([] { JavaBridge::setInstance(nullptr); });
  SingletonReset::addStep([] { MainModel::destroyInstance(); });
  SingletonReset::addStep([] { AdmobHelper::isAdShowing = true; });
  SingletonReset::addStep([] { DeviceSettings::setInstance(nullptr); });
  // The listener goes into GoogleTest's own list, so this must follow InitGoogleTest() and precede
  // the run.
  SingletonReset::install();
  return RUN_ALL_TESTS();
}
