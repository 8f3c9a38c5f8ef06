#pragma once

#include <string>
#include <vector>

#include "engine/base/RefCounted.h"
#include "engine/base/RefPtr.h"
#include "framework/Controller.h"
#include "framework/GameEventListener.h"
#include "model/Pilot.h"

class MainModel;

// What one simulated run came to.
struct SimulatedRun {
  int metres = 0;
  int souls = 0;
  // "impediment type N", "terrain", or kTimeLimit for a run that never died.
  std::string cause;
  // The map types entered, in order.
  std::vector<int> maps;
  float seconds = 0.0f;
};

// Plays whole runs headless through the model and a pilot, as a player who
// skips the item shop and gives up at the first death: the run is prepared
// and started, the opening cut scene and the tutorial (when the save asks
// for it) are played through, the frames run until the beast dies, and the
// run is settled and saved as a real one is. The swipes reach the model
// through the controller, as a touch's do.
class RunSimulator : public engine::RefCounted {
 public:
  static constexpr float kTick = 0.01f;
  // A run that lives this long is ended, so that a simulation always ends.
  static constexpr float kMaxRunSeconds = 3600.0f;
  static constexpr int kPilotPriority = 2;
  static constexpr const char* kTimeLimit = "time limit";

  static RunSimulator* create(Controller* controller, float reactionSeconds);
  ~RunSimulator() override;

  bool setUp(Controller* controller, float reactionSeconds);
  SimulatedRun playRun();
  void processEvent(GameEvent* event);

  // "run 3: 1234 m, 56 souls, impediment type 2, maps 1>2"
  static std::string describe(int number, const SimulatedRun& run);
  // Mean, median and 90th percentile distance, then deaths by cause, then
  // how many runs lived to the time limit when any did: those are no deaths.
  static std::vector<std::string> summarize(const std::vector<SimulatedRun>& runs);
  // What the beast touches that kills it, as the world stands at its death.
  static std::string findCauseOfDeath(const MainModel* model);

 private:
  engine::RefPtr<Controller> controller_;
  MainModel* model_ = nullptr;
  engine::RefPtr<Pilot> pilot_;
  engine::RefPtr<GameEventListener> listener_;
  SimulatedRun current_;
};
