/*
 * Checks scripted input from its text to its effect on a running game. The plain tests parse a
 * script, write its actions back as text, hand them out frame by frame as SDL events or swipes,
 * and feed those through a recorder whose file must load as the same script. The fixture tests run
 * a headless platform on such a script and look at what arrives: touches in the scene, key codes,
 * frames run and closings. A script or a frame budget has to end every such run, since no user is
 * there to close it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/desktop/InputPlayback.h"
#include "engine/desktop/InputRecorder.h"
#include "engine/desktop/InputScript.h"
#include "engine/nodes/Scene.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

using engine::InputAction;
using engine::InputPlayback;
using engine::InputScript;

namespace {

// Shared by the parsing, playback and recording tests, which rely on its frames and on the order
// of its six actions. The comment line, the blank line, the indent before 20 and the remark after
// the tap are there to be skipped by the parser.
const char* const kScript =
    "# a walk through the menus\n"
    "\n"
    "10 tap 683 400   # play\n"
    "  20 drag 100 300 400 300 4\n"
    "30 swipe left\n"
    "35 wheel 500 300 down\n"
    "40 key escape\n"
    "50 quit\n";

// Gives each action in its canonical text, so two scripts compare equal when their actions do,
// whatever spacing or comments they were read with.
std::vector<std::string> formatted(const InputScript& script) {
  std::vector<std::string> lines;
  for (const InputAction& action : script.getActions()) {
    lines.push_back(InputScript::format(action));
  }
  return lines;
}

}  // namespace

TEST(InputScriptTest, ReadsEveryActionAndWritesItBackTheSameWay) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(InputScript::parse(kScript, "walk.txt", script, error)) << error;
  ASSERT_EQ(script.getActions().size(), 6u);
  // Index 1 although it stands on the fourth line of the text: comments and blank lines yield no
  // action.
  const InputAction& drag = script.getActions()[1];
  EXPECT_EQ(drag.kind, InputAction::Kind::Drag);
  EXPECT_EQ(drag.frame, 20u);
  EXPECT_EQ(drag.x2, 400);
  EXPECT_EQ(drag.steps, 4);
  EXPECT_EQ(script.getActions()[2].direction, engine::SwipeDirection::Left);
  EXPECT_EQ(formatted(script), (std::vector<std::string>{
                                   "10 tap 683 400", "20 drag 100 300 400 300 4", "30 swipe left",
                                   "35 wheel 500 300 down", "40 key escape", "50 quit"}));
}

TEST(InputScriptTest, ABadLineIsNamedByFileAndLine) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"0 tap 1 2", "s.txt:1: a line starts with its frame, a whole number from 1, not \"0\""},
      {"# ok\n\nten tap 1 2", "s.txt:3: a line starts with its frame"},
      {"5", "s.txt:1: frame 5 has no action"},
      {"5 jump", "s.txt:1: unknown action \"jump\" (tap, drag, swipe, wheel, key, pad or quit)"},
      {"5 wheel 1 2 left", "s.txt:1: the wheel turns up or down, not \"left\""},
      {"5 wheel 1 2", "s.txt:1: wheel takes 3 values, not 2"},
      {"5 tap 1", "s.txt:1: tap takes 2 values, not 1"},
      {"5 tap 1 2 3", "s.txt:1: tap takes 2 values, not 3"},
      {"5 tap -1 2", "s.txt:1: \"-1\" is no window pixel"},
      {"5 tap 1.5 2", "s.txt:1: \"1.5\" is no window pixel"},
      {"5 drag 1 2 3 4 0", "s.txt:1: a drag takes 1 to 100000 frames, not \"0\""},
      {"5 swipe sideways", "s.txt:1: swipe up, down, left or right, not \"sideways\""},
      {"5 key f12", "s.txt:1: unknown key \"f12\" (escape, return, space"},
      {"5 quit now", "s.txt:1: quit takes 0 values, not 1"},
      {"1 quit\n2 key p\n3 tap 99999999999 1", "s.txt:3: \"99999999999\" is no window pixel"},
  };
  for (const auto& c : cases) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(InputScript::parse(c.text, "s.txt", script, error)) << c.text;
    // A match at position 0 means the message starts with the expected text. Some expected texts
    // are cut short, such as the one for f12, which stops inside the list of known keys.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << "\n" << error;
  }
  InputScript script;
  std::string error;
  // A file that cannot be read has no line to blame, so the message carries only the path.
  EXPECT_FALSE(InputScript::load("/no/such/script.txt", script, error));
  EXPECT_EQ(error, "/no/such/script.txt: cannot be read");
}

TEST(InputScriptTest, PlaybackHandsEachInputOutOnceBeforeItsFrame) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(InputScript::parse(kScript, "walk.txt", script, error)) << error;
  InputPlayback playback(script);
  EXPECT_TRUE(playback.take(9).empty());
  // A swipe has no SDL event behind it, so it is shown as type 0 and its event field is left
  // unread.
  auto types = [](const std::vector<InputPlayback::Step>& steps) {
    std::vector<Uint32> out;
    for (const InputPlayback::Step& step : steps) {
      out.push_back(step.swipe ? 0u : step.event.type);
    }
    return out;
  };
  const std::vector<InputPlayback::Step> press = playback.take(10);
  ASSERT_EQ(types(press), std::vector<Uint32>{SDL_MOUSEBUTTONDOWN});
  EXPECT_EQ(press[0].event.button.x, 683);
  EXPECT_EQ(press[0].event.button.y, 400);
  // A tap takes two frames: pressed on its own frame, 10, and released on the next.
  EXPECT_EQ(types(playback.take(11)), std::vector<Uint32>{SDL_MOUSEBUTTONUP});
  EXPECT_EQ(types(playback.take(20)), std::vector<Uint32>{SDL_MOUSEBUTTONDOWN});
  // The drag goes from x 100 to 400 in 4 frames, 75 a frame. Frame 21 was never asked for, so this
  // call returns its motion to 175 first and then the one for frame 22, to 250, at index 1.
  EXPECT_EQ(playback.take(22)[1].event.motion.x, 250);
  // Frames 23 and 24 bring one motion each, and the release follows the last motion within frame
  // 24.
  EXPECT_EQ(types(playback.take(24)),
            (std::vector<Uint32>{SDL_MOUSEMOTION, SDL_MOUSEMOTION, SDL_MOUSEBUTTONUP}));
  EXPECT_EQ(types(playback.take(30)), std::vector<Uint32>{0u});
  const std::vector<InputPlayback::Step> wheel = playback.take(35);
  ASSERT_EQ(types(wheel), std::vector<Uint32>{SDL_MOUSEWHEEL});
  // Turning down is a negative y in SDL; the pointer's place travels in the event itself.
  EXPECT_EQ(wheel[0].event.wheel.y, -1);
  EXPECT_EQ(wheel[0].event.wheel.mouseX, 500);
  EXPECT_EQ(wheel[0].event.wheel.mouseY, 300);
  const std::vector<InputPlayback::Step> key = playback.take(40);
  // Unlike a tap, a key goes down and up within one frame.
  EXPECT_EQ(types(key), (std::vector<Uint32>{SDL_KEYDOWN, SDL_KEYUP}));
  EXPECT_EQ(key[0].event.key.keysym.sym, SDLK_ESCAPE);
  EXPECT_FALSE(playback.isFinished());
  // The quit was due at frame 50. Asking late still delivers it, so skipped frames lose no input.
  EXPECT_EQ(types(playback.take(1000)), std::vector<Uint32>{SDL_QUIT});
  EXPECT_TRUE(playback.isFinished());
}

TEST(InputScriptTest, ARecordingOfAScriptedSessionPlaysTheSameScript) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(InputScript::parse(kScript, "walk.txt", script, error)) << error;
  TempDir folder;
  const std::string path = folder.path() + "/recorded.txt";
  {
    // The recorder lives in a block of its own, so it is destroyed before its file is read back.
    engine::InputRecorder recorder;
    ASSERT_TRUE(recorder.open(path));
    InputPlayback playback(script);
    // Frames are numbered from 1, as in the script. The loop ends once the quit of frame 50 has
    // been taken.
    for (uint64_t frame = 1; !playback.isFinished(); ++frame) {
      for (const InputPlayback::Step& step : playback.take(frame)) {
        if (step.swipe) {
          recorder.recordSwipe(frame, step.direction);
        } else {
          // The recorder sees single events, so it has to join them again: the press at 10 and
          // release at 11 become one tap, and the events of frames 20 to 24 one drag of 4 frames.
          recorder.record(frame, step.event);
        }
      }
    }
  }
  InputScript recorded;
  ASSERT_TRUE(InputScript::load(path, recorded, error)) << error;
  EXPECT_EQ(formatted(recorded), formatted(script));
  engine::InputRecorder unwritable;
  EXPECT_FALSE(unwritable.open("/no/such/folder/recorded.txt"));
}

namespace {

// Counts the launches and the closings the platform reports.
class ClosingApplication : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
  void applicationWillTerminate() override { ++closings; }
  // Lives as long as the fixture, so it adds up over several play() calls in one test.
  int closings = 0;
};

// A headless platform playing a script on a running scene.
class ScriptedPlatformTest : public EngineTest {
 protected:
  // The scene runs before the platform starts, so a test can attach listeners and key actions to
  // it before calling play().
  void SetUp() override {
    EngineTest::SetUp();
    director()->runWithScene(engine::Scene::create());
  }
  // Plays the text on a platform made for this call alone and returns its exit code. The run ends
  // at a quit or after maxFrames frames, whichever comes first; an empty text leaves only the
  // budget.
  int play(const std::string& text, uint64_t maxFrames) {
    auto script = std::make_shared<InputScript>();
    std::string error;
    EXPECT_TRUE(InputScript::parse(text, "play.txt", *script, error)) << error;
    engine::DesktopConfig config;
    config.headless = true;
    config.maxFrames = maxFrames;
    config.script = script;
    engine::DesktopPlatform platform(config);
    return platform.run(app_);
  }

  ClosingApplication app_;
};

}  // namespace

TEST_F(ScriptedPlatformTest, AScriptedTapReachesTheSceneAtItsFrameInDesignSpace) {
  std::vector<std::pair<uint64_t, engine::PointF>> touches;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](engine::Touch* touch) {
    // The touch arrives before its frame is counted: during frame 3 the total is still 2, hence
    // the 1 added.
    touches.emplace_back(director()->getTotalFrames() + 1, touch->getLocation());
    return true;
  };
  director()->getEventDispatcher().addEventListenerWithSceneGraphPriority(
      listener, director()->getRunningScene());
  // Six frames leave room for the release at frame 4, without which a touch would still be active
  // at the end.
  EXPECT_EQ(play("3 tap 683 192\n", 6), engine::DesktopPlatform::kExitOk);
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0].first, 3u);
  EXPECT_FLOAT_EQ(touches[0].second.x, 683.0f);
  // Window y runs down from the top and design y up from the bottom: 768 - 192 = 576.
  EXPECT_FLOAT_EQ(touches[0].second.y, 576.0f);
  EXPECT_EQ(director()->getEventDispatcher().getActiveTouchCount(), 0u);
}

TEST_F(ScriptedPlatformTest, AScriptedQuitClosesTheGameButARunOutFrameBudgetDoesNot) {
  play("3 quit\n", 100);
  // The frame that brings the quit is still completed and counted, but none after it.
  EXPECT_EQ(director()->getTotalFrames(), 3u);
  EXPECT_EQ(app_.closings, 1);
  play("", 4);
  EXPECT_EQ(app_.closings, 1);
}

TEST_F(ScriptedPlatformTest, TheGameQuittingEndsTheLoopAsTheWindowClosingWould) {
  // The pad's b button arrives as the Back command, and with no quit prompt set askToQuit() ends
  // the loop.
  director()->getRunningScene()->setKeyAction(engine::KeyCommand::Back, [this] {
    director()->askToQuit();
    return true;
  });
  EXPECT_EQ(play("3 pad b\n", 100), engine::DesktopPlatform::kExitOk);
  EXPECT_EQ(director()->getTotalFrames(), 3u);
  EXPECT_EQ(app_.closings, 1);
}

TEST_F(ScriptedPlatformTest, AQuitPromptAsksInsteadOfQuitting) {
  int prompts = 0;
  director()->setQuitPrompt([&prompts] { ++prompts; });
  director()->getRunningScene()->setKeyAction(engine::KeyCommand::Back, [this] {
    director()->askToQuit();
    return true;
  });
  play("3 key escape\n5 key backspace\n", 10);
  // Escape and backspace both give Back. Each asks once, and the loop runs on to its full budget
  // of 10 frames.
  EXPECT_EQ(prompts, 2);
  EXPECT_EQ(director()->getTotalFrames(), 10u);
  EXPECT_EQ(app_.closings, 0);
}

TEST_F(ScriptedPlatformTest, PadButtonsAndTheNewKeysPlayAndRecordByName) {
  const char* const text = "2 pad a\n3 key tab\n4 key pause\n5 pad start\n6 key m\n";
  auto script = std::make_shared<InputScript>();
  std::string error;
  ASSERT_TRUE(InputScript::parse(text, "pad.txt", *script, error)) << error;
  EXPECT_EQ(formatted(*script), (std::vector<std::string>{"2 pad a", "3 key tab", "4 key pause",
                                                          "5 pad start", "6 key m"}));
  InputScript bad;
  EXPECT_FALSE(InputScript::parse("2 pad x\n", "pad.txt", bad, error));
  EXPECT_EQ(error,
            "pad.txt:1: unknown pad button \"x\" (a, b, back, start, up, down, left, right)");
  std::vector<engine::KeyCode> keys;
  auto* listener = engine::EventListenerKeyboard::create();
  listener->onKeyPressed = [&keys](engine::KeyCode key) { keys.push_back(key); };
  director()->getEventDispatcher().addEventListenerWithSceneGraphPriority(
      listener, director()->getRunningScene());
  TempDir folder;
  engine::DesktopConfig config;
  config.headless = true;
  config.maxFrames = 8;
  config.script = script;
  config.recordPath = folder.path() + "/recorded.txt";
  {
    engine::DesktopPlatform platform(config);
    platform.run(app_);
  }
  // The pad's a button arrives as Enter and its start button as Pause, just like the pause key,
  // which is why Pause comes twice.
  EXPECT_EQ(keys, (std::vector<engine::KeyCode>{engine::KeyCode::Enter, engine::KeyCode::Tab,
                                                engine::KeyCode::Pause, engine::KeyCode::Pause,
                                                engine::KeyCode::M}));
  InputScript recorded;
  ASSERT_TRUE(InputScript::load(config.recordPath, recorded, error)) << error;
  // The recording keeps the names of the buttons, not the key codes they turn into: "pad a" does
  // not come back as a key.
  EXPECT_EQ(formatted(recorded), formatted(*script));
}
