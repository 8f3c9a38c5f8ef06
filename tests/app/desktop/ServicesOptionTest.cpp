#include <gtest/gtest.h>

#include <string>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

// The desktop program asks for an interstitial as the model is made; what
// the stand-in ad network answers a second later depends on --services.
TEST(ServicesOptionTest, TheSettingDecidesWhatTheAdNetworkAnswers) {
  const struct {
    const char* mode;
    bool loadFails;
  } cases[] = {{"available", false}, {"unavailable", false}, {"failing", true}};
  for (const auto& c : cases) {
    TempDir save;
    const Outcome run =
        runProgram("--headless --frames 150 --trace-events --services " + std::string(c.mode) +
                   " --save-dir '" + save.path() + "' --resources '" KOVA_RESOURCES_DIR "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("event 148\n") != std::string::npos, c.loadFails) << c.mode;
  }
}

}  // namespace
