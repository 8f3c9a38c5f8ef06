#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "model/MainModel.h"
#include "support/EngineTest.h"
#include "support/ProgramRun.h"

namespace {

// A player with souls to spend, past the tutorial, saved where the program
// will look.
class RunScriptTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    director()->getFileUtils().setResourceRoot(KOVA_RESOURCES_DIR);
    director()->getFileUtils().setFolderPrefix("hd/");
    MainModel* model = MainModel::getInstance();
    GameApp::connectModel(model);
    model->setFolderPrefix("hd/");
    model->setStorage(director()->getFileUtils(), director()->getKeyValueStore());
    model->loadDatas();
    model->getUser()->setSoulTotal(2000);
    model->getUser()->setIsTutorialSkipped(true);
    model->saveDatas();
    MainModel::destroyInstance();
  }
  std::string run(const std::string& options) const {
    return runProgram("--headless --mute --save-dir '" + saveDir_.path() + "' --resources '" +
                      KOVA_RESOURCES_DIR "' " + options)
        .output;
  }
};

// The events of the run's own story, in the order they came.
std::vector<std::string> storyOf(const std::string& output) {
  static const std::vector<std::string> kStory = {
      "event 211 1",   "event 102 300", "event 100", "event 212", "event 201",
      "event 110",     "event 207",     "event 208", "event 115", "event 213",
      "event 102 500", "event 138",     "event 215", "event 209", "event 400 1"};
  std::vector<std::string> story;
  size_t at = 0;
  while ((at = output.find("event ", at)) != std::string::npos) {
    const size_t end = output.find('\n', at);
    const std::string line = output.substr(at, end - at);
    for (const std::string& wanted : kStory) {
      if (line == wanted) {
        story.push_back(line);
      }
    }
    at = end;
  }
  return story;
}

// Taps in window pixels on a 1366 x 768 window: the protect item, buy,
// start, pause, resume; then, once the beast has run into something, save
// me, pause, quit and leave.
TEST_F(RunScriptTest, BuyStartPauseResumeReviveAndQuit) {
  const std::string script = saveDir_.path() + "/run.input";
  std::ofstream(script) << "60 tap 808 210\n80 tap 683 440\n100 tap 713 570\n700 tap 52 52\n"
                           "760 tap 848 264\n2520 tap 515 384\n2860 tap 52 52\n"
                           "2920 tap 848 424\n2940 tap 808 474\n";
  const std::string output =
      run("--seed 5 --scene run --input '" + script + "' --frames 3100 --trace-events");
  EXPECT_EQ(storyOf(output),
            (std::vector<std::string>{"event 211 1", "event 102 300", "event 100", "event 212",
                                      "event 201", "event 110", "event 207", "event 208",
                                      "event 115", "event 213", "event 102 500", "event 138",
                                      "event 215", "event 207", "event 209", "event 400 1"}))
      << output;
  const std::string saved = runProgram("--print-save --save-dir '" + saveDir_.path() + "'").output;
  EXPECT_NE(saved.find("\"soul\" : 1200"), std::string::npos) << saved;
}

}  // namespace
