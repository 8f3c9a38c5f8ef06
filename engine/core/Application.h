#pragma once

namespace engine {

// What the platform calls on the game: once at launch, and whenever the
// program goes to the background or comes back.
class Application {
 public:
  virtual ~Application() = default;

  // False ends the program with a failure.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
