/*
 * Drives DesktopJavaBridge through the calls the game itself makes and checks what comes back. A
 * test installs a bridge as the JavaBridge instance, sends requests through AdmobHelper,
 * GameServiceHelper or the model, and steps frames so that the delayed answers can arrive. The
 * answers show up as event codes gathered in codes_ and as changes in the model, while scores and
 * achievements also land in a JSON file in the bridge's data directory. Installing another bridge
 * on the same directory plays the part of a new launch, so the later tests damage, block or
 * pre-fill that file first and then install.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "app/desktop/DesktopServicesTest.h"
#include "desktop/DesktopJavaBridge.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "model/MainModel.h"
#include "platform/AdmobHelper.h"
#include "platform/GameServiceHelper.h"
#include "support/HiddenNesting.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/UnopenableFiles.h"

namespace {

// The desktop's Java side with the model answering its callbacks.
// Unattended, as headless runs are: the ad card and the sign-in answer by
// themselves.
class DesktopJavaBridgeTest : public DesktopServicesTest {
 protected:
  DesktopJavaBridge* install(ServiceMode mode) { return install(mode, saveDir_.path()); }
  // Passes false for `attended`, so no test has to answer an ad card or a sign-in. JavaBridge
  // takes ownership of the bridge; the pointer returned is borrowed and must not be used after the
  // next install or after setInstance(nullptr).
  DesktopJavaBridge* install(ServiceMode mode, const std::string& dataDirectory) {
    return DesktopServicesTest::install(mode, false, dataDirectory);
  }
  // Looks through all codes heard since SetUp. codes_ is not cleared between steps, so a true says
  // the event came at some time, and an order can be shown only by asking before and after a
  // stepFrames.
  bool fired(int code) const {
    return std::find(codes_.begin(), codes_.end(), code) != codes_.end();
  }
};

TEST_F(DesktopJavaBridgeTest, AnInterstitialLoadsOpensClosesAndPays) {
  install(ServiceMode::Available);
  // Starting from zero souls makes the 100 checked below the whole reward.
  model_->getUser()->setSoulTotal(0);
  AdmobHelper::preloadInterstitialAd();
  EXPECT_FALSE(model_->getIsAdReady());
  // The two waits bracket the loading delay: nothing after 90 frames, ready by 110. A changed
  // delay must stay between these or both numbers have to move.
  stepFrames(90);
  EXPECT_FALSE(model_->getIsAdReady());
  stepFrames(20);
  EXPECT_TRUE(model_->getIsAdReady());

  model_->showInterstitialAd();
  // Callbacks never come inside the call that caused them.
  EXPECT_FALSE(fired(EventCode::AdOpened));
  // Two frames bring the opening but not the reward, which comes later in the run of the ad.
  stepFrames(2);
  EXPECT_TRUE(fired(EventCode::AdOpened));
  EXPECT_FALSE(fired(EventCode::AdRewardGiven));
  // Long enough for the unattended ad to finish by itself; the reward has been paid by frame 312
  // after the request.
  stepFrames(310);
  EXPECT_TRUE(fired(EventCode::AdRewardGiven));
  EXPECT_EQ(model_->getUser()->getSoulTotal(), 100);
  // The close asked for the next ad, which loads a second later.
  stepFrames(110);
  EXPECT_TRUE(model_->getIsAdReady());
}

TEST_F(DesktopJavaBridgeTest, TheBannerIsAFlag) {
  DesktopJavaBridge* bridge = install(ServiceMode::Available);
  AdmobHelper::showAd();
  EXPECT_TRUE(bridge->isBannerShown());
  AdmobHelper::hideAd();
  EXPECT_FALSE(bridge->isBannerShown());
  EXPECT_FALSE(AdmobHelper::isAdShowing);
}

TEST_F(DesktopJavaBridgeTest, ALookUpOfAnUndeclaredMethodFindsNothing) {
  DesktopJavaBridge* bridge = install(ServiceMode::Available);
  // Each row spoils one part of a valid call: the signature, the class that declares the method, a
  // class the bridge does not know, and the method name. A call is accepted only when class, name
  // and signature match together.
  const struct {
    const char* className;
    const char* method;
    const char* signature;
  } cases[] = {
      {AdmobHelper::kClassName, "showAd", "(Z)V"},
      {GameServiceHelper::kClassName, "showAd", "()V"},
      {"org/kovarunning/game/Other", "showAd", "()V"},
      {AdmobHelper::kClassName, "showBanner", "()V"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(bridge->callStaticVoidMethod(c.className, c.method, c.signature, {}))
        << c.className << " " << c.method << " " << c.signature;
  }
  // The refused calls must also have had no effect. The same call with all three parts right then
  // works, which shows that the rows failed for their wrong part and not because the bridge
  // refuses everything.
  EXPECT_FALSE(bridge->isBannerShown());
  EXPECT_TRUE(bridge->callStaticVoidMethod(AdmobHelper::kClassName, "showAd", "()V", {}));
  EXPECT_TRUE(bridge->isBannerShown());
}

TEST_F(DesktopJavaBridgeTest, AFailingServiceAnswersEveryRequestWithAFailure) {
  install(ServiceMode::Failing);
  AdmobHelper::preloadInterstitialAd();
  GameServiceHelper::authenticatePlayer(false);
  // Outlasts both delays seen with a working service, at most 110 frames for an ad and 60 for a
  // sign-in.
  stepFrames(150);
  EXPECT_TRUE(fired(EventCode::AdLoadFailed));
  EXPECT_FALSE(model_->getIsAdReady());
  EXPECT_TRUE(model_->getSignInFailed());
  EXPECT_FALSE(model_->getIsSignedIn());
}

TEST_F(DesktopJavaBridgeTest, AnUnavailableServiceNeverAnswers) {
  install(ServiceMode::Unavailable);
  AdmobHelper::preloadInterstitialAd();
  GameServiceHelper::authenticatePlayer(true);
  model_->showInterstitialAd();
  // About nine times the 110 frames in which a working service has its ad ready, so silence here
  // is not just a late answer. Not even a failure event may come.
  stepFrames(1000);
  EXPECT_TRUE(codes_.empty());
  EXPECT_FALSE(model_->getIsAdReady());
  EXPECT_FALSE(model_->getIsSignedIn());
  EXPECT_FALSE(model_->getSignInFailed());
}

TEST_F(DesktopJavaBridgeTest, TheLeaderboardAndAchievementsAreKeptInTheDataDirectory) {
  DesktopJavaBridge* bridge = install(ServiceMode::Available);
  // The test never posts 321 itself. It is on the leaderboard at the end because the model held it
  // as the high score when the player signed in, so it has to be set before authenticatePlayer.
  model_->getUser()->setHighScore(321);
  GameServiceHelper::authenticatePlayer(false);
  stepFrames(60);
  ASSERT_TRUE(model_->getIsSignedIn());
  GameServiceHelper::postHighScore(900);
  // Posting an equal score again adds no second entry: the board is 900, 321 and not 900, 900,
  // 321.
  GameServiceHelper::postHighScore(900);
  GameServiceHelper::unlockAchievement("kova.test");
  EXPECT_EQ(bridge->getLeaderboard(), (std::vector<int>{900, 321}));

  Json::Value root;
  std::istringstream file(saveDir_.read(DesktopJavaBridge::kFileName));
  ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), file, &root, nullptr));
  EXPECT_EQ(root["scores"].size(), 2u);
  EXPECT_EQ(root["achievements"][0].asString(), "kova.test");

  // A new session reads them back.
  DesktopJavaBridge* next = install(ServiceMode::Available);
  EXPECT_EQ(next->getLeaderboard(), (std::vector<int>{900, 321}));
  EXPECT_EQ(next->getUnlockedAchievements().count("kova.test"), 1u);
}

TEST_F(DesktopJavaBridgeTest, ADamagedServiceFileIsKeptAsideAndAFreshOneStarts) {
  // Bytes that are not UTF-8 must survive the move as they are.
  const std::string damaged = "{\"scores\": [\"x\", 12, {}], \"achievements\": 5 \xff\xfe";
  saveDir_.write(DesktopJavaBridge::kFileName, damaged);
  LogCapture log;
  // The 12 in the text would be a valid score, but the text as a whole does not parse, so nothing
  // is taken from it. Single bad entries in a file that does parse are handled differently, as a
  // later test shows.
  EXPECT_TRUE(install(ServiceMode::Available)->getLeaderboard().empty());
  EXPECT_TRUE(log.contains("kept as"));
  EXPECT_EQ(saveDir_.read(std::string(DesktopJavaBridge::kFileName) + ".unreadable"), damaged);
  // The damaged file was moved, not copied, so the usual name stays free until the next write
  // creates a fresh file.
  EXPECT_FALSE(saveDir_.exists(DesktopJavaBridge::kFileName));
  signIn();
  GameServiceHelper::postHighScore(450);
  EXPECT_EQ(install(ServiceMode::Available)->getLeaderboard(), std::vector<int>{450});

  // A second damaged file goes beside the first, which stays.
  saveDir_.write(DesktopJavaBridge::kFileName, "[");
  EXPECT_TRUE(install(ServiceMode::Available)->getLeaderboard().empty());
  EXPECT_EQ(saveDir_.read(std::string(DesktopJavaBridge::kFileName) + ".unreadable"), damaged);
  EXPECT_EQ(saveDir_.read(std::string(DesktopJavaBridge::kFileName) + ".unreadable.1"), "[");
}

TEST_F(DesktopJavaBridgeTest, EveryWriteOfTheFileReportsWhetherItWorked) {
  using Step = engine::AtomicFile::Step;
  DesktopJavaBridge* bridge = install(ServiceMode::Available);
  std::vector<bool> writes;
  bridge->setWriteObserver([&writes](bool written) { writes.push_back(written); });
  signIn();
  GameServiceHelper::postHighScore(100);
  // Sign-in and post together give exactly one report, which is the baseline for expecting one
  // report per post in the loop.
  ASSERT_EQ(writes, std::vector<bool>{true});
  const std::string before = saveDir_.read(DesktopJavaBridge::kFileName);
  int distance = 200;
  for (Step failing : {Step::Create, Step::Write, Step::Sync, Step::Close, Step::Rename}) {
    // The hook returns false at the chosen step alone, so the write gets as far as that step and
    // fails there.
    bridge->getFile().setFaultHook([failing](Step step) { return step != failing; });
    writes.clear();
    // The distances run from 200 to 204. Each must be new, since an equal score would not change
    // the board.
    GameServiceHelper::postHighScore(distance++);
    EXPECT_EQ(writes, std::vector<bool>{false}) << static_cast<int>(failing);
    // Whichever step fails, the earlier contents stay under the real name and the temporary file
    // is cleaned up.
    EXPECT_EQ(saveDir_.read(DesktopJavaBridge::kFileName), before);
    EXPECT_FALSE(saveDir_.exists(std::string(DesktopJavaBridge::kFileName) + ".tmp"));
  }
  bridge->getFile().setFaultHook(nullptr);
  writes.clear();
  GameServiceHelper::unlockAchievement("kova.test");
  EXPECT_EQ(writes, std::vector<bool>{true});
  // Failed writes lose nothing held in memory: the write for the achievement also carries the
  // scores 100 and 200 to 204, which makes six.
  EXPECT_EQ(install(ServiceMode::Available)->getLeaderboard().size(), 6u) << "all in the end";
}

TEST_F(DesktopJavaBridgeTest, AFileThatCannotBeWrittenOverIsReportedOnTheFirstFrame) {
  ASSERT_EQ(::mkfifo(saveDir_.file(DesktopJavaBridge::kFileName).c_str(), 0600), 0);
  DesktopJavaBridge* bridge = install(ServiceMode::Available);
  std::vector<bool> writes;
  // An observer can be attached only once the bridge exists, so a problem met while it was being
  // built has to wait for a frame to be heard.
  bridge->setWriteObserver([&writes](bool written) { writes.push_back(written); });
  stepFrames(1);
  EXPECT_EQ(writes, std::vector<bool>{false});
  signIn();
  GameServiceHelper::postHighScore(100);
  EXPECT_EQ(writes, (std::vector<bool>{false, false}));
}

TEST_F(DesktopJavaBridgeTest, AStaleTemporaryFileIsRemovedAtLaunch) {
  saveDir_.write(DesktopJavaBridge::kFileName, "{\"scores\": [40]}");
  // The leftover is cut off in the middle of a score, as an interrupted write would leave it. The
  // complete file is the one read.
  saveDir_.write(std::string(DesktopJavaBridge::kFileName) + ".tmp", "{\"scores\": [4");
  EXPECT_EQ(install(ServiceMode::Available)->getLeaderboard(), std::vector<int>{40});
  EXPECT_FALSE(saveDir_.exists(std::string(DesktopJavaBridge::kFileName) + ".tmp"));
}

TEST_F(DesktopJavaBridgeTest, EntriesDroppedAsDamagedAreKeptInACopyOfTheFile) {
  const std::string copy = std::string(DesktopJavaBridge::kFileName) + ".unreadable";
  // `read` is the expected board and `damaged` the place the log must name. Only the bad part is
  // dropped: in the second row the date has the wrong type, yet the distance 30 stays. In the
  // fifth, scores is an object instead of an array, so no score is read.
  const struct {
    const char* text;
    std::vector<int> read;
    const char* damaged;  // "" for a sound file
  } cases[] = {
      {R"({"scores": ["x", 12, {}], "achievements": ["a"]})", {12}, "\"scores\"[0]"},
      {R"({"scores": [{"distance": 30, "date": 5}, 20]})", {30, 20}, "\"scores\"[0] \"date\""},
      {R"({"scores": [7], "achievements": 5})", {7}, "\"achievements\""},
      {R"({"scores": [7], "achievements": ["a", 3]})", {7}, "\"achievements\"[1]"},
      {R"({"scores": {"distance": 7}})", {}, "\"scores\""},
      {R"({"player": "Local player", "scores": [{"distance": 9, "date": ""}, 8]})", {9, 8}, ""},
  };
  for (const auto& c : cases) {
    // A directory for each case keeps an earlier copy from taking the name this case expects.
    TempDir dir;
    dir.write(DesktopJavaBridge::kFileName, c.text);
    LogCapture log;
    EXPECT_EQ(install(ServiceMode::Available, dir.path())->getLeaderboard(), c.read) << c.text;
    EXPECT_EQ(dir.read(DesktopJavaBridge::kFileName), c.text) << "read in place";
    if (*c.damaged != '\0') {
      EXPECT_TRUE(log.contains(std::string(c.damaged) + " is damaged")) << c.text;
      EXPECT_EQ(dir.read(copy), c.text);
    } else {
      EXPECT_FALSE(dir.exists(copy)) << c.text;
    }
    // Lets go of the bridge while its directory is still there, as `dir` goes out of scope at the
    // end of the pass.
    JavaBridge::setInstance(nullptr);
  }
}

TEST_F(DesktopJavaBridgeTest, TheBestOfAnyNumberOfStoredScoresAreKept) {
  std::string scores;
  // Stores 10, 20 and so on up to 140 in rising order. The board keeps the ten best, highest
  // first, so 10 to 40 drop out and 50 is the last.
  for (int distance = 1; distance <= 14; ++distance) {
    scores += (scores.empty() ? "" : ", ") + std::to_string(distance * 10);
  }
  saveDir_.write(DesktopJavaBridge::kFileName, "{\"scores\": [" + scores + "]}");
  EXPECT_EQ(install(ServiceMode::Available)->getLeaderboard(),
            (std::vector<int>{140, 130, 120, 110, 100, 90, 80, 70, 60, 50}));
}

TEST_F(DesktopJavaBridgeTest, NestingHiddenInCommentsIsADamagedServiceFile) {
  const std::string aside = std::string(DesktopJavaBridge::kFileName) + ".unreadable";
  for (const std::string& text : hiddenNestingDocuments()) {
    TempDir dir;
    dir.write(DesktopJavaBridge::kFileName, text);
    EXPECT_TRUE(install(ServiceMode::Available, dir.path())->getLeaderboard().empty());
    // These texts get the treatment of a file that does not parse: an empty board and the same
    // bytes set aside.
    EXPECT_EQ(dir.read(aside), text);
    JavaBridge::setInstance(nullptr);
  }
}

TEST_F(DesktopJavaBridgeTest, AServiceFileThatCannotBeReadIsNeverWrittenOver) {
  const std::string name = DesktopJavaBridge::kFileName;
  for (const UnopenableFile& c : unopenableFiles()) {
    TempDir dir;
    // A case that could not be set up is skipped, not counted as a failure.
    if (!c.make(dir, name, "{\"scores\": [5000]}")) {
      continue;
    }
    struct stat before {};
    // lstat looks at the entry itself, so a symbolic link is compared as a link and not by its
    // target.
    ASSERT_EQ(::lstat(dir.file(name).c_str(), &before), 0);
    LogCapture log;
    DesktopJavaBridge* bridge = install(ServiceMode::Available, dir.path());
    signIn();
    GameServiceHelper::postHighScore(900);
    GameServiceHelper::unlockAchievement("kova.test");
    // The session still plays with what it gathered.
    EXPECT_EQ(bridge->getLeaderboard(), std::vector<int>{900}) << c.what;
    EXPECT_EQ(bridge->getUnlockedAchievements().count("kova.test"), 1u) << c.what;
    const auto said = std::count_if(log.lines().begin(), log.lines().end(), [](const auto& line) {
      return line.find("cannot read") != std::string::npos;
    });
    // Reading fails once at launch; the sign-in, the score and the achievement that follow must
    // not repeat the message.
    EXPECT_EQ(said, 1) << "said once: " << c.what;
    struct stat after {};
    ASSERT_EQ(::lstat(dir.file(name).c_str(), &after), 0);
    // Replacing a file by renaming another over it would give the name a different inode, so an
    // equal inode shows that the entry was left in place.
    EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
    EXPECT_EQ(after.st_mode, before.st_mode) << c.what;
    EXPECT_FALSE(dir.exists(name + ".unreadable")) << c.what;
    EXPECT_FALSE(dir.exists(name + ".tmp")) << c.what;
    JavaBridge::setInstance(nullptr);
    ::chmod(dir.file(name).c_str(), 0600);
  }
}

}  // namespace
