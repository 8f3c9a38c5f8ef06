#pragma once

#include <functional>

#include "framework/GameHandler.h"
#include "scene/SceneTable.h"

class MainModel;

// Turns a scene's request into a model command or a change of scene. It is
// the controller's first handler, so it acts before the sound handler.
// Every change of scene but the first goes through a loading scene; while
// a change is pending (the director has a next scene), requests to change
// scene are ignored, so a double tap cannot start two transitions or run a
// model command twice.
class MainHandler : public GameHandler {
 public:
  static MainHandler* create();
  virtual bool setUp();
  void processEvent(GameEvent* event) override;

  // Whether `code` changes the scene (and is therefore ignored while a
  // change is pending).
  static bool changesScene(int code);

  // Event 4 then starts at the loading scene of `target` (a row of the
  // scene table) instead of the splash, as the way there would (a new run
  // for the run scene); the sign-in of the launch still starts. 0 keeps the
  // splash.
  void setStartTarget(int target) { startTarget_ = target; }

  // Where the scene of a loading target comes from: the factory of its row
  // of the scene table unless a test puts its own scenes behind the targets.
  using SceneLookup = std::function<SceneFactory(int target)>;
  void setSceneLookup(SceneLookup lookup) { lookup_ = std::move(lookup); }

 private:
  MainModel* model() const;
  void processCommand(int code, GameEvent* event);
  void processSceneChange(int code, GameEvent* event);
  // The controller listens to every scene shown.
  void attach(View* scene);
  // The one order of every scene-changing row: build the loading scene of
  // `target`, let the controller listen to it, run the model command, then
  // replace the running scene with it; the command's model events thus
  // reach the old scene, still the running one.
  // `first`: there is no running scene yet; the loading scene enters at once.
  void showLoading(int target, const std::function<void(MainModel* model)>& command = nullptr,
                   bool first = false);
  void startAt(int target);
  // The way to the scene of `row`: the interstitial preloaded where the row
  // says so, then the loading scene, with a new run prepared for the run
  // scene before `command`.
  void goTo(const SceneRow& row, const std::function<void(MainModel* model)>& command,
            bool first = false);
  // What an intent asks of the model on its way to another scene, beside a
  // new run; null for nothing.
  static std::function<void(MainModel* model)> commandOnTheWay(int code);
  // Event 400: the target scene replaces the loading scene.
  void showTargetScene(int target);
  // A swipe for a form: during play when the form may be taken, during the
  // tutorial when it is the awaited one.
  void swipe(int type);

  SceneLookup lookup_ = [](int target) -> SceneFactory {
    const SceneRow* row = SceneTable::find(target);
    return row != nullptr ? row->factory : nullptr;
  };
  int startTarget_ = 0;
};
