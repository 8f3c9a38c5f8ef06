#pragma once

#include "engine/base/RefPtr.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "framework/Controller.h"

class MainModel;

struct GameAppSettings {
  // Prints "event <code>" for every event the controller handles and every
  // event a model fires, followed by the number of a boxed payload
  // ("event 400 1").
  bool traceEvents = false;
  // A loading target to start at instead of the splash; 0 for the splash.
  int startTarget = 0;
  // The parts of the key the shipped pictures are encrypted with; all zero
  // for plain pictures.
  engine::Director::TextureKey textureKey{};
};

// The application object: builds the game's frame at launch and pauses and
// resumes the engine around the background. Lives for the whole process.
class GameApp : public engine::Application {
 public:
  static constexpr float kDesignWidth = 1024.0f;
  static constexpr float kDesignHeight = 768.0f;
  static constexpr float kFrameInterval = 0.01f;
  static constexpr float kSmallScreenHeight = 720.0f;

  explicit GameApp(GameAppSettings settings = GameAppSettings());

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  // Saves the player's progress: closing the program must not lose it.
  void applicationWillTerminate() override;

  // Readies the model for a screen of this many pixels, once the design
  // resolution is set: the picture folder ("sd/" at half scale below
  // kSmallScreenHeight, else "hd/"), the engine's files and store, the
  // content and the save, the visible size, and the services connectModel
  // hands it. The game and the simulation both start from here.
  static void prepareModel(MainModel* model, engine::SizeF screen);
  // "sd/" for a screen below kSmallScreenHeight, else "hd/".
  static const char* pictureFolder(engine::SizeF screen);
  // Hands the model the services it runs on: the director's scheduler for
  // its step (while there is a director), and the platform's callbacks.
  static void connectModel(MainModel* model);

  Controller* getController() const { return controller_.get(); }
  // Retains the new controller before releasing the old one.
  void setController(Controller* controller) { controller_ = controller; }

 private:
  bool openView();
  void traceEvents();

  GameAppSettings settings_;
  engine::RefPtr<Controller> controller_;
};
