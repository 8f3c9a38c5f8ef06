/*
 * Runs a small application headless through the desktop platform's loop for a set number of frames
 * and checks the picture it leaves on disk. A scheduled step moves a square by one unit a frame,
 * so the square's place in the picture tells how many frames ran before it was taken. The same
 * step notes which renderer the director holds. A second run, given a path in a folder that does
 * not exist, checks the exit status instead.
 */
#include <gtest/gtest.h>

#include "engine/assets/Image.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/render/NullRenderer.h"
#include "support/DrawTest.h"
#include "support/TempDir.h"

namespace {

using engine::ColorRGBA;

// Shows a red square that moves right by one unit a frame.
class MovingSquare : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override {
    engine::Director* director = engine::Director::getInstance();
    engine::Display* display = engine::Display::create("shot", engine::SizeF(1024.0f, 768.0f));
    display->setDesignResolutionSize(1024.0f, 768.0f, engine::ResolutionPolicy::FixedHeight);
    if (!director->setDisplay(display)) {
      return false;
    }
    engine::Scene* scene = engine::Scene::create();
    square_ = spriteOf(solidImage(10, 10, ColorRGBA(255, 0, 0)));
    square_->setAnchorPoint(engine::PointF(0.0f, 0.0f));
    scene->addChild(square_);
    director->getScheduler().scheduleStep(this, 0, [this](float) {
      square_->setPositionX(square_->getPositionX() + 1.0f);
      // Starts true and stays false after a single frame with another renderer. It would also stay
      // true if no step ran, which the square's position rules out.
      nullBackend_ &= dynamic_cast<engine::NullRenderer*>(
                          engine::Director::getInstance()->getRenderer()) != nullptr;
    });
    director->runWithScene(scene);
    return true;
  }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}

  engine::Sprite* square_ = nullptr;
  bool nullBackend_ = true;
};

// Runs the program loop on the application.
int runHeadless(const engine::DesktopConfig& config, MovingSquare& app) {
  engine::DesktopPlatform platform(config);
  const int status = platform.run(app);
  // The director is a singleton and outlives the application, while the step's lambda holds a
  // pointer to it, so the step has to go before the caller's local does.
  engine::Director::getInstance()->getScheduler().unscheduleStep(&app);
  return status;
}

TEST(ScreenshotTest, HeadlessRunWritesTheNthFrameThroughTheSoftwareBackend) {
  TempDir out;
  engine::DesktopConfig config;
  config.headless = true;
  config.maxFrames = 30;
  config.screenshotPath = out.file("shot.png");
  MovingSquare app;
  EXPECT_EQ(runHeadless(config, app), engine::DesktopPlatform::kExitOk);
  EXPECT_TRUE(app.nullBackend_);
  const std::string bytes = out.read("shot.png");
  engine::Image image;
  ASSERT_TRUE(
      engine::decodeImage(std::vector<uint8_t>(bytes.begin(), bytes.end()), "shot.png", image));
  ASSERT_EQ(image.width, 1024);
  // After 30 frames the square spans x 30..40 at the bottom.
  auto red = [&](int x, int yFromTop) {
    // Four bytes a pixel with red first, rows from the top. The square covers rows 758 to 767, so
    // 763 lies inside it.
    return image.pixels[(static_cast<size_t>(yFromTop) * 1024 + x) * 4] == 255;
  };
  EXPECT_TRUE(red(31, 763));
  EXPECT_TRUE(red(39, 767));
  EXPECT_FALSE(red(29, 763));
  EXPECT_FALSE(red(41, 763));
}

TEST(ScreenshotTest, AnUnwritablePathFailsTheRun) {
  engine::DesktopConfig config;
  config.headless = true;
  config.maxFrames = 1;
  config.screenshotPath = "/nonexistent-folder/shot.png";
  MovingSquare app;
  EXPECT_EQ(runHeadless(config, app), engine::DesktopPlatform::kExitScreenshotFailed);
}

}  // namespace
