/*
 * Runs the engine's tests with the singleton reset installed.
 */
#include <gtest/gtest.h>

#include "support/SingletonReset.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  SingletonReset::install();
  return RUN_ALL_TESTS();
}
