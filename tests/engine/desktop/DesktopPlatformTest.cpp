/*
 * Feeds made-up SDL events to DesktopPlatform and checks what the engine makes of them. Events go
 * into SDL's queue, pumpEvents() turns them into touches, keys and calls on the application, and
 * the shared Director's dispatcher carries the input to a swipe reader, a button or a test's own
 * listener. Most tests need only the queue and must push before they pump; one starts a platform
 * with a window and steps it frame by frame. The last works out where a picture lies in a window
 * of another shape.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Letterbox.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Scene.h"
#include "support/EngineTest.h"

using engine::PointF;
using engine::SizeF;

namespace {

// Does what the game does around the background: stops and starts the
// frame loop, and counts the calls.
class CountingApplication : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override {
    ++backgrounds;
    engine::Director::getInstance()->stopAnimation();
  }
  void applicationWillEnterForeground() override {
    ++foregrounds;
    engine::Director::getInstance()->startAnimation();
  }
  int backgrounds = 0;
  int foregrounds = 0;
};

// Reads a stroke the way the run scene does: the angle from the end point
// back to the start point picks one of four swipes; no move, no swipe.
class SwipeReader {
 public:
  // The callbacks capture this, so the reader has to outlive the dispatching of touches to its
  // node. Answering true claims each touch that is offered, wherever it begins.
  explicit SwipeReader(engine::Node* node) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* touch) {
      start_ = touch->getLocation();
      return true;
    };
    // Only a move sets end_. A first tap without one leaves it at the origin, which read() takes
    // as no stroke.
    listener->onTouchMoved = [this](engine::Touch* touch) { end_ = touch->getLocation(); };
    listener->onTouchEnded = [this](engine::Touch*) { read(); };
    engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener, node);
  }
  std::vector<std::string> swipes;

 private:
  // The angle points from the end back to the start, so each name belongs to the opposite quarter:
  // a stroke from (100, 68) up to (100, 368) gives atan2(-300, 0), which is -90 degrees, turned
  // into 270 and read as up.
  void read() {
    if (end_ == PointF()) {
      return;
    }
    float a = static_cast<float>(std::atan2(start_.y - end_.y, start_.x - end_.x) * 180.0f /
                                 3.14159265358979323846);
    // Zero comes from an end equal to the start, and also from a perfectly level stroke to the
    // left, so a left stroke counts only if it slopes a little.
    if (a == 0.0f) {
      return;
    }
    if (a < 0.0f) {
      a += 360.0f;
    }
    // Each quarter excludes its lower bound and includes its upper one: 45 is still left, 45.1 is
    // down. Left is what remains, above 315 or up to 45.
    swipes.push_back(a > 45.0f && a <= 135.0f    ? "down"
                     : a > 135.0f && a <= 225.0f ? "right"
                     : a > 225.0f && a <= 315.0f ? "up"
                                                 : "left");
    start_ = end_ = PointF();
  }
  PointF start_;
  PointF end_;
};

// A desktop platform with SDL's event queue but no window, on a running
// scene that reads swipes behind a button placed where key swipes start.
class DesktopPlatformTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    engine::Scene* scene = engine::Scene::create();
    director()->runWithScene(scene);
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
    reader_ = std::make_unique<SwipeReader>(layer);
    engine::Node* picture = engine::Node::create();
    picture->setContentSize(SizeF(300.0f, 300.0f));
    engine::MenuItemImage* button = engine::MenuItemImage::create(
        picture, nullptr, nullptr, [this](engine::RefCounted*) { ++presses_; });
    const SizeF visible = director()->getVisibleSize();
    button->setPosition(visible.width * 0.5f, visible.height * 0.5f);
    // At z 1 the menu lies in front of the swipe layer, so the button comes before the reader for
    // a touch that falls on it.
    scene->addChild(engine::Menu::create(button), 1);
  }
  void TearDown() override {
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    EngineTest::TearDown();
  }

  // SDL copies the event into its queue, so the caller's may be a local. A return of 1 means it
  // was queued. A failed ASSERT leaves only this helper, not the test.
  void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
  void pushWindow(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    push(event);
  }
  void pushKey(SDL_Keycode key, Uint32 type = SDL_KEYDOWN, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    push(event);
  }
  void pushPad(Uint8 button) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERBUTTONDOWN;
    event.cbutton.button = button;
    push(event);
  }

  // Never started in these tests: pumpEvents() is called on its own, so no window is opened.
  engine::DesktopPlatform platform_{engine::DesktopConfig{}};
  CountingApplication app_;
  std::unique_ptr<SwipeReader> reader_;
  int presses_ = 0;
};

TEST_F(DesktopPlatformTest, FocusChangesSendTheApplicationToTheBackgroundAndBack) {
  pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  // The second event finds the application already in the background and must not tell it again.
  // Coming back works the same way: RESTORED and FOCUS_GAINED together make one foreground call.
  pushWindow(SDL_WINDOWEVENT_MINIMIZED);
  ASSERT_TRUE(platform_.pumpEvents(app_));
  EXPECT_EQ(app_.backgrounds, 1) << "once, however many ways the window goes";
  EXPECT_FALSE(director()->isAnimating());
  pushWindow(SDL_WINDOWEVENT_RESTORED);
  pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  ASSERT_TRUE(platform_.pumpEvents(app_));
  EXPECT_EQ(app_.foregrounds, 1);
  EXPECT_TRUE(director()->isAnimating());
}

TEST_F(DesktopPlatformTest, LosingTheFocusCancelsAHeldTouch) {
  // The swipe reader claims this touch, hence the count of one. Without the focus its release may
  // never arrive, so the platform has to end it by itself.
  director()->getEventDispatcher().dispatchTouchBegan(0, PointF(100.0f, 100.0f));
  ASSERT_EQ(director()->getEventDispatcher().getActiveTouchCount(), 1u);
  pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  ASSERT_TRUE(platform_.pumpEvents(app_));
  EXPECT_EQ(director()->getEventDispatcher().getActiveTouchCount(), 0u);
}

TEST_F(DesktopPlatformTest, ClosingTheWindowQuits) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  EXPECT_FALSE(platform_.pumpEvents(app_));
}

TEST_F(DesktopPlatformTest, KeysAndThePadSwipeWithoutPressingButtons) {
  // The button lies where the strokes start: only a press of the
  // highlighted button may press it, never a stroke.
  for (SDL_Keycode key :
       {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_w, SDLK_s, SDLK_a, SDLK_d}) {
    pushKey(key);
  }
  for (Uint8 button : {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                       SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT}) {
    pushPad(button);
  }
  // One pump handles all twelve inputs, so each stroke has begun, moved and ended by the time it
  // returns, with no key release pushed.
  ASSERT_TRUE(platform_.pumpEvents(app_));
  EXPECT_EQ(reader_->swipes,
            (std::vector<std::string>{"up", "down", "left", "right", "up", "down", "left", "right",
                                      "up", "down", "left", "right"}));
  EXPECT_EQ(presses_, 0);
  pushKey(SDLK_SPACE);
  pushKey(SDLK_RETURN);
  pushPad(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(platform_.pumpEvents(app_));
  EXPECT_EQ(presses_, 3) << "the arrows put the highlight on the button";
}

TEST_F(DesktopPlatformTest, StickFlicksSwipeOnceUntilTheStickComesBack) {
  auto stick = [this](Uint8 axis, Sint16 value) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.axis = axis;
    event.caxis.value = value;
    push(event);
  };
  const Uint8 x = SDL_CONTROLLER_AXIS_LEFTX;
  const Uint8 y = SDL_CONTROLLER_AXIS_LEFTY;
  // Up, held and wobbling, is one swipe; right, then back through the
  // middle to the left, two; a small push nothing; then down. The right
  // stick does not swipe.
  for (auto [axis, value] : {std::pair<Uint8, Sint16>{y, -30000},
                             {y, -20000},
                             {y, -32000},
                             {y, 0},
                             {x, 26000},
                             {x, 12000},
                             {x, -5000},
                             {x, -25000},
                             {y, 10000},
                             {y, 30000},
                             {SDL_CONTROLLER_AXIS_RIGHTX, 32000}}) {
    stick(axis, value);
  }
  // -20000 still counts as held, so -32000 starts nothing new. 10000 is too weak to start a
  // stroke, while 25000 either way is enough. Down is read although x was last at -25000, so a
  // stick held on one axis does not block the other.
  ASSERT_TRUE(platform_.pumpEvents(app_));
  EXPECT_EQ(reader_->swipes, (std::vector<std::string>{"up", "right", "left", "down"}));
  EXPECT_EQ(presses_, 0);
}

TEST_F(DesktopPlatformTest, HeldKeysDoNotRepeatAndKeysReachKeyListeners) {
  std::vector<engine::KeyCode> keys;
  auto* listener = engine::EventListenerKeyboard::create();
  listener->onKeyPressed = [&keys](engine::KeyCode key) { keys.push_back(key); };
  director()->getEventDispatcher().addEventListenerWithSceneGraphPriority(
      listener, director()->getRunningScene());
  // SDL sends such repeats while a key is held down. This one must give neither a swipe nor a key
  // press.
  SDL_Event repeat{};
  repeat.type = SDL_KEYDOWN;
  repeat.key.keysym.sym = SDLK_UP;
  repeat.key.repeat = 1;
  push(repeat);
  // Seven presses, seven codes: P, the pad's Start and the Pause key share Pause, and the pad's B
  // is Back.
  pushKey(SDLK_ESCAPE);
  pushKey(SDLK_p);
  pushPad(SDL_CONTROLLER_BUTTON_START);
  pushKey(SDLK_PAUSE);
  pushKey(SDLK_m);
  pushKey(SDLK_TAB);
  pushPad(SDL_CONTROLLER_BUTTON_B);
  ASSERT_TRUE(platform_.pumpEvents(app_));
  EXPECT_TRUE(reader_->swipes.empty());
  EXPECT_EQ(keys, (std::vector<engine::KeyCode>{engine::KeyCode::Escape, engine::KeyCode::Pause,
                                                engine::KeyCode::Pause, engine::KeyCode::Pause,
                                                engine::KeyCode::M, engine::KeyCode::Tab,
                                                engine::KeyCode::Back}));
}

TEST_F(DesktopPlatformTest, FullscreenKeysReachTheProgramOnlyAsF11) {
  std::vector<std::string> heard;
  auto* listener = engine::EventListenerKeyboard::create();
  listener->onKeyPressed = [&heard](engine::KeyCode key) {
    heard.push_back("press " + std::to_string(static_cast<int>(key)));
  };
  listener->onKeyReleased = [&heard](engine::KeyCode key) {
    heard.push_back("release " + std::to_string(static_cast<int>(key)));
  };
  director()->getEventDispatcher().addEventListenerWithSceneGraphPriority(
      listener, director()->getRunningScene());
  // Alt with Return is kept by the platform, press and release alike, while F11 is passed on. The
  // listener therefore hears only the F11 pair.
  pushKey(SDLK_RETURN, SDL_KEYDOWN, KMOD_LALT);
  pushKey(SDLK_RETURN, SDL_KEYUP, KMOD_LALT);
  pushKey(SDLK_F11);
  pushKey(SDLK_F11, SDL_KEYUP);
  ASSERT_TRUE(platform_.pumpEvents(app_));
  const std::string f11 = std::to_string(static_cast<int>(engine::KeyCode::F11));
  EXPECT_EQ(heard, (std::vector<std::string>{"press " + f11, "release " + f11}));
  EXPECT_FALSE(platform_.isFullscreen()) << "no window to make fullscreen";
}

TEST_F(DesktopPlatformTest, MouseDragIsATouchInDesignCoordinates) {
  // No window: mouse positions are frame pixels, y down. The test screen
  // is 1366 x 768, one pixel per design unit.
  auto mouse = [this](Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x;
      event.motion.y = y;
    } else {
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = x;
      event.button.y = y;
    }
    push(event);
  };
  // SDL's y runs down and the engine's up: 768 - 700 = 68 and 768 - 400 = 368, so the drag climbs.
  // Without the turn it would read as down.
  mouse(SDL_MOUSEBUTTONDOWN, 100, 700);
  mouse(SDL_MOUSEMOTION, 100, 400);
  mouse(SDL_MOUSEBUTTONUP, 100, 400);
  ASSERT_TRUE(platform_.pumpEvents(app_));
  EXPECT_EQ(reader_->swipes, std::vector<std::string>{"up"});
}

TEST_F(DesktopPlatformTest, TheWheelTurnsOverThePointerInDesignCoordinates) {
  std::vector<std::pair<PointF, float>> turns;
  auto* listener = engine::EventListenerMouse::create();
  listener->onMouseScroll = [&](const PointF& at, float amount) {
    turns.emplace_back(at, amount);
    return true;
  };
  director()->getEventDispatcher().addEventListenerWithSceneGraphPriority(
      listener, director()->getRunningScene());
  auto wheel = [this](int y, float precise, Uint32 direction, Uint32 which) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = y;
    event.wheel.preciseY = precise;
    event.wheel.direction = direction;
    event.wheel.which = which;
    event.wheel.mouseX = 200;
    event.wheel.mouseY = 700;
    push(event);
  };
  wheel(1, 1.0f, SDL_MOUSEWHEEL_NORMAL, 0);
  // The precise amount is zero here, so the whole steps stand in for it: -2.0.
  wheel(-2, 0.0f, SDL_MOUSEWHEEL_NORMAL, 0);
  // A flipped wheel reports the opposite sign, so 0.25 is heard as -0.25. The whole steps may be 0
  // while the precise amount is not.
  wheel(0, 0.25f, SDL_MOUSEWHEEL_FLIPPED, 0);
  // SDL marks mouse events made from fingers with this id. They are left out, as is the turn of
  // nothing below.
  wheel(1, 1.0f, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID);
  wheel(0, 0.0f, SDL_MOUSEWHEEL_NORMAL, 0);
  ASSERT_TRUE(platform_.pumpEvents(app_));
  using Turn = std::pair<PointF, float>;
  // The y is turned over, 768 - 700 = 68, and x stays as it was.
  const PointF at(200.0f, 68.0f);
  EXPECT_EQ(turns, (std::vector<Turn>{{at, 1.0f}, {at, -2.0f}, {at, -0.25f}}));
}

TEST_F(DesktopPlatformTest, FingersAreTouchesOfTheirOwn) {
  auto finger = [this](Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    push(event);
  };
  // Positions are fractions of the window, y down.
  finger(SDL_FINGERDOWN, 3, 0.5f, 0.9f);
  // On a height of 768, 0.9 down is 76.8 from the bottom and 0.2 down is 614.4, so the finger
  // moves up.
  finger(SDL_FINGERMOTION, 3, 0.5f, 0.2f);
  finger(SDL_FINGERUP, 3, 0.5f, 0.2f);
  ASSERT_TRUE(platform_.pumpEvents(app_));
  EXPECT_EQ(reader_->swipes, std::vector<std::string>{"up"});
  // The second finger comes down
  // while the first is still held, and each is a touch of its own.
  finger(SDL_FINGERDOWN, 7, 0.1f, 0.9f);
  finger(SDL_FINGERMOTION, 7, 0.4f, 0.9f);
  finger(SDL_FINGERDOWN, 9, 0.9f, 0.1f);
  finger(SDL_FINGERUP, 7, 0.4f, 0.9f);
  ASSERT_TRUE(platform_.pumpEvents(app_));
  // Finger 7 is up and finger 9 still down. The reader keeps one start and one end for all
  // touches, so this part counts touches rather than swipes.
  EXPECT_EQ(director()->getEventDispatcher().getActiveTouchCount(), 1u);
  finger(SDL_FINGERMOTION, 9, 0.9f, 0.5f);
  finger(SDL_FINGERUP, 9, 0.9f, 0.5f);
  ASSERT_TRUE(platform_.pumpEvents(app_));
  EXPECT_EQ(director()->getEventDispatcher().getActiveTouchCount(), 0u);
}

// Opens a window of SDL's offscreen driver on an empty scene, and stops and
// starts the frame loop as the game does when the focus goes and comes.
class WindowedApplication : public CountingApplication {
 public:
  // False reports that the display could not be set; the scene is run only once the display is in
  // place.
  bool applicationDidFinishLaunching() override {
    engine::Director* director = engine::Director::getInstance();
    engine::Display* display = engine::Display::create("paced", SizeF(320.0f, 180.0f));
    display->setDesignResolutionSize(1366.0f, 768.0f, engine::ResolutionPolicy::FixedHeight);
    if (!director->setDisplay(display)) {
      return false;
    }
    director->runWithScene(engine::Scene::create());
    return true;
  }
  void applicationWillTerminate() override { ++closings; }
  int closings = 0;
};

// A browser calls one step for each of its frames and must get the thread
// back at once, even while the game waits in the background for the focus.
TEST(HostPacedPlatformTest, AStoppedLoopHandsBackAtOnceAndTheNextStepsResumeAndQuit) {
  // SDL reads the driver's name when video starts, so this has to come before start(). The
  // variable and the hints belong to the whole process and would carry over to later tests, hence
  // the resets on a skip and at the end.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // Drawn in software: a GL driver loaded for a test only leaks its own.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  engine::DesktopConfig config;
  config.hostPacesFrames = true;
  WindowedApplication app;
  {
    // Lives in an inner block, so the platform is gone before the hints and the variable are put
    // back.
    engine::DesktopPlatform platform(config);
    int status = -1;
    if (!platform.start(app, status)) {
      SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
      SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
      unsetenv("SDL_VIDEODRIVER");
      GTEST_SKIP() << "no offscreen window: status " << status;
    }
    engine::Director* director = engine::Director::getInstance();
    ASSERT_TRUE(platform.step(app));
    const uint64_t played = director->getTotalFrames();
    EXPECT_GE(played, 1u);

    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    // This step takes in the lost focus and stops the loop; the next finds it stopped. Both return
    // true without playing a frame, so the count stays at played. A step that waited for an event
    // would hang, since none is pushed until later.
    ASSERT_TRUE(platform.step(app));
    ASSERT_TRUE(platform.step(app)) << "still stopped, and no wait for the window";
    EXPECT_FALSE(director->isAnimating());
    EXPECT_EQ(director->getTotalFrames(), played);

    event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    // The step that hears of the focus also plays a frame, so the count is played + 1 at once.
    ASSERT_TRUE(platform.step(app));
    EXPECT_EQ(director->getTotalFrames(), played + 1);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    // step() only reports the quit; finish() gives the exit status, and by then the application
    // has heard of its end once.
    EXPECT_FALSE(platform.step(app));
    EXPECT_EQ(platform.finish(app), engine::DesktopPlatform::kExitOk);
    EXPECT_EQ(app.closings, 1);
    EXPECT_EQ(app.backgrounds, 1);
    EXPECT_EQ(app.foregrounds, 1);
  }
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  unsetenv("SDL_VIDEODRIVER");
}

TEST(LetterboxTest, PictureFitsCentredWithItsShape) {
  const struct {
    SizeF window;
    engine::RectF rect;
  } cases[] = {
      {SizeF(1366.0f, 768.0f), engine::RectF(0.0f, 0.0f, 1366.0f, 768.0f)},
      {SizeF(2732.0f, 1536.0f), engine::RectF(0.0f, 0.0f, 2732.0f, 1536.0f)},
      {SizeF(1366.0f, 1000.0f), engine::RectF(0.0f, 116.0f, 1366.0f, 768.0f)},
      {SizeF(1000.0f, 384.0f), engine::RectF(158.5f, 0.0f, 683.0f, 384.0f)},
  };
  for (const auto& c : cases) {
    // The smaller of the two ratios scales the picture and the spare room is halved: 1366 x 1000
    // gives scale 1 and bars of (1000 - 768) / 2 = 116; 1000 x 384 gives scale 0.5, a width of 683
    // and bars of (1000 - 683) / 2 = 158.5.
    const engine::Letterbox box(SizeF(1366.0f, 768.0f), c.window);
    EXPECT_EQ(box.getPictureRect(), c.rect) << c.window.width << "x" << c.window.height;
  }
  const engine::Letterbox bars(SizeF(1366.0f, 768.0f), SizeF(1000.0f, 384.0f));
  EXPECT_EQ(bars.toPicture(PointF(158.5f, 0.0f)), PointF(0.0f, 0.0f));
  // Takes off the bar, then divides by the scale: (500 - 158.5) / 0.5 = 683 and 192 / 0.5 = 384,
  // so the window's centre is the picture's centre.
  EXPECT_EQ(bars.toPicture(PointF(500.0f, 192.0f)), PointF(683.0f, 384.0f));
}

}  // namespace
