#include <gtest/gtest.h>

#include <string>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

// The simulation loads what a launch loads, from the picture folder a
// launch on that screen would pick, so it finds every skeleton and sheet on
// a large screen ("hd/") and a small one ("sd/"). A long reaction ends the
// run at the first obstacle.
TEST(SimulateResourcesTest, ASimulatedRunFindsEveryFileItLoads) {
  for (const std::string window : {"1366x768", "960x640"}) {
    TempDir save;
    const Outcome run =
        runProgram("--simulate 1 --seed 7 --reaction 3000 --window " + window + " --save-dir '" +
                   save.path() + "' --resources '" + KOVA_RESOURCES_DIR + "'");
    EXPECT_EQ(run.status, 0) << window << "\n" << run.output;
    EXPECT_EQ(run.output.find("missing"), std::string::npos) << window << "\n" << run.output;
    EXPECT_NE(run.output.find("1 runs: mean "), std::string::npos) << window << "\n" << run.output;
  }
}

}  // namespace
