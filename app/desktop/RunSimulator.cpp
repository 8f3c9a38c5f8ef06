/*
 * Plays runs on a fixed time step with no player at hand, and turns the results into lines of
 * text. After setUp has joined a pilot and a listener to the controller's model, playRun starts
 * the model and ticks the director. During those ticks the pilot's swipes go in through the
 * controller, and the model's events come back to processEvent, which notes maps and cause in
 * current_, the record playRun is filling. playRun uses model_ unchecked, so setUp must have
 * returned true first.
 */
#include "desktop/RunSimulator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/Director.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "model/MainModel.h"
#include "world/Impediment.h"

RunSimulator* RunSimulator::create(Controller* controller, float reactionSeconds) {
  return engine::createWithSetUp<RunSimulator>(controller, reactionSeconds);
}

RunSimulator::~RunSimulator() {
  // At teardown the director may already be gone, and then there is no schedule to leave.
  if (engine::Director* director = engine::Director::getInstanceIfAlive()) {
    director->getScheduler().unscheduleStep(pilot_.get());
  }
  // setUp can stop halfway, so model_, listener_ and pilot_ are each tested before they are
  // undone.
  if (model_ != nullptr && listener_) {
    model_->removeEventListener(listener_.get());
  }
  if (pilot_) {
    pilot_->detach();
  }
}

bool RunSimulator::setUp(Controller* controller, float reactionSeconds) {
  // The cast gives null for a controller whose model is of another type, so that fails here just
  // as a null controller does.
  model_ = controller != nullptr ? dynamic_cast<MainModel*>(controller->getModel()) : nullptr;
  if (model_ == nullptr) {
    return false;
  }
  controller_ = controller;
  // The pilot's callback captures the bare controller pointer, and controller_ holds the reference
  // to it.
  Controller* sink = controller;
  pilot_ = Pilot::create(model_, reactionSeconds, [sink](int32_t code) {
    if (GameEvent* event = GameEvent::create(code)) {
      sink->processEvent(event);
    }
  });
  listener_ = GameEventListener::create(this, &RunSimulator::processEvent);
  if (!pilot_ || !listener_) {
    return false;
  }
  pilot_->attach();
  model_->addEventListener(listener_.get());
  engine::Director::getInstance()->getScheduler().scheduleStep(pilot_.get(), kPilotPriority);
  return true;
}

SimulatedRun RunSimulator::playRun() {
  current_ = SimulatedRun();
  // The cause and maps of the last run must be cleared before this, since events from the model
  // add to current_.
  model_->reset();
  model_->prepare();
  model_->start();
  model_->cutScene();
  model_->startGame();
  engine::Director* director = engine::Director::getInstance();
  // Time here is the sum of the ticks, not the clock: the hour's limit is roughly 360,000 ticks,
  // however fast they are computed.
  while (model_->getGameState() != GameState::Stopped && current_.seconds < kMaxRunSeconds) {
    director->mainLoop(kTick);
    current_.seconds += kTick;
  }
  // No PlayerDied event came during the loop, so the cause is still empty.
  if (current_.cause.empty()) {
    current_.cause = kTimeLimit;
  }
  // The cast drops the fraction: a distance of 12399 gives 123 metres.
  current_.metres = static_cast<int>(model_->getDistanceAchieved() / 100.0f);
  current_.souls = model_->getSoulSum();
  model_->giveup();
  model_->stop();
  return current_;
}

void RunSimulator::processEvent(GameEvent* event) {
  switch (event->getEventCode()) {
    case EventCode::MapChanged: {
      const int type = model_->getCurrentMapType();
      // Repeats in a row are dropped but a return is kept: 1, 1, 2, 1 is recorded as 1, 2, 1.
      if (current_.maps.empty() || current_.maps.back() != type) {
        current_.maps.push_back(type);
      }
      break;
    }
    case EventCode::PlayerDied:
      // The cause is sought while the event is handled, because later ticks could move or remove
      // what the beast touches.
      current_.cause = findCauseOfDeath(model_);
      break;
    default:
      break;
  }
}

// The first touching object in list order that qualifies names the cause, so a map block listed
// ahead of an impediment gives "terrain". Destroyed impediments and the shield's are passed over,
// and the search goes on behind them.
std::string RunSimulator::findCauseOfDeath(const MainModel* model) {
  const PlayerModel* players = model->getPlayerModel();
  // The obstacle that took the shield may still touch the beast, harmlessly.
  const int shieldTag = model->getGameObjectModel()->getImpactTag();
  for (const auto& object : *model->getMapObjectList()) {
    if (!players->isImpact(object.get())) {
      continue;
    }
    if (object->getGameObjectType() == GameObjectType::MapBlock) {
      return "terrain";
    }
    if (object->getGameObjectType() == GameObjectType::Impediment) {
      const auto* impediment = static_cast<const Impediment*>(object.get());
      if (!impediment->getIsDestroyed() && impediment->getTag() != shieldTag) {
        return "impediment type " + std::to_string(impediment->getType());
      }
    }
  }
  return "unknown";
}

std::string RunSimulator::describe(int number, const SimulatedRun& run) {
  std::string maps;
  for (int type : run.maps) {
    maps += (maps.empty() ? "" : ">") + std::to_string(type);
  }
  return "run " + std::to_string(number) + ": " + std::to_string(run.metres) + " m, " +
         std::to_string(run.souls) + " souls, " + run.cause + ", maps " +
         (maps.empty() ? "none" : maps);
}

std::vector<std::string> RunSimulator::summarize(const std::vector<SimulatedRun>& runs) {
  // Without runs the mean would divide by zero and the percentile would index an empty list.
  if (runs.empty()) {
    return {"0 runs"};
  }
  std::vector<int> metres;
  double total = 0.0;
  std::map<std::string, int> causes;
  int unfinished = 0;
  for (const SimulatedRun& run : runs) {
    metres.push_back(run.metres);
    total += run.metres;
    // A run that met the limit still counts in the distances, but not among the deaths.
    if (run.cause == kTimeLimit) {
      ++unfinished;
    } else {
      ++causes[run.cause];
    }
  }
  std::sort(metres.begin(), metres.end());
  const size_t n = metres.size();
  const double median = n % 2 == 1 ? metres[n / 2] : (metres[n / 2 - 1] + metres[n / 2]) / 2.0;
  // The rank counts from 1 and lies between 1 and n, so rank - 1 is a valid index: 10 runs give
  // rank 9, 5 runs give ceil(4.5) = 5, the longest.
  const size_t rank = static_cast<size_t>(std::ceil(0.9 * static_cast<double>(n)));
  char line[160];
  std::snprintf(line, sizeof(line), "%zu runs: mean %.1f m, median %.1f m, 90th percentile %d m", n,
                total / static_cast<double>(n), median, metres[rank - 1]);
  std::vector<std::pair<std::string, int>> byCount(causes.begin(), causes.end());
  // The map hands the causes over in text order and the stable sort keeps that order for equal
  // counts, so the same runs print the same line.
  std::stable_sort(byCount.begin(), byCount.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  std::string deaths = byCount.empty() ? "deaths: none" : "deaths:";
  for (size_t i = 0; i < byCount.size(); ++i) {
    deaths += (i == 0 ? " " : ", ") + byCount[i].first + " " + std::to_string(byCount[i].second);
  }
  std::vector<std::string> lines = {line, deaths};
  if (unfinished > 0) {
    std::snprintf(line, sizeof(line), "alive at the %.0f s time limit: %d", kMaxRunSeconds,
                  unfinished);
    lines.push_back(line);
  }
  return lines;
}
