#pragma once

namespace engine {

// What the platform calls on the game: once at launch, whenever the
// program goes to the background or comes back, and when the player closes
// it.
class Application {
 public:
  virtual ~Application() = default;

  // False ends the program with a failure.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
  // The player closed the program (the window, or its quit); not called
  // when a frame budget runs out.
  virtual void applicationWillTerminate() {}
};

}  // namespace engine
