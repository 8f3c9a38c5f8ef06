/*
 * Turns play time into two decisions: when the next map is rolled and which region type follows
 * the last one. Frames feed the timer through advance, which keeps answering true until the roll
 * is marked done. Whoever builds regions asks wantedRegionType and reports the choice through
 * regionWanted, which can restart the clock.
 */
#include "model/MapSchedule.h"

#include <cstdlib>

#include "world/MapRegion.h"

void MapSchedule::reset() {
  *this = MapSchedule();
}

void MapSchedule::begin(int type) {
  current_ = type;
  next_ = type;
  generateChangeMapTime();
}

bool MapSchedule::advance(float dt) {
  timer_ += dt;
  return !rolled_ && timer_ >= time_;
}

void MapSchedule::shift(int rolled) {
  prev_ = current_;
  current_ = next_;
  next_ = rolled;
}

void MapSchedule::generateChangeMapTime() {
  // lrand48 is never negative, so the remainder of 0 to 25 gives 25 to 50 seconds.
  time_ = static_cast<float>(25 + lrand48() % 26);
}

void MapSchedule::restartClock() {
  timer_ = 0.0f;
  generateChangeMapTime();
  rolled_ = false;
}

int MapSchedule::wantedRegionType(bool runStarted, int lastType, bool isPlaying) const {
  if (!runStarted) {
    return RegionType::Opening;
  }
  const bool clockRunning = timer_ < time_;
  switch (lastType) {
    case RegionType::Entrance:
      if (!isPlaying) {
        return RegionType::Tutorial;
      }
      return clockRunning ? RegionType::Plain : RegionType::Entrance;
    case RegionType::Plain:
      return clockRunning ? RegionType::Plain : RegionType::Entrance;
    default:
      return RegionType::Entrance;
  }
}

void MapSchedule::regionWanted(int lastType, int wanted) {
  if (wanted != RegionType::Entrance) {
    return;
  }
  switch (lastType) {
    case RegionType::Entrance:
      restartClock();
      break;
    case RegionType::Tutorial:
      // The timer has already reached a length of zero, so advance answers true unless the roll is
      // marked done.
      time_ = 0.0f;
      gatePending_ = true;
      break;
    case RegionType::Plain:
      gatePending_ = true;
      break;
    default:
      break;
  }
}

void MapSchedule::regionMissing() {
  if (rolled_) {
    restartClock();
  }
}

bool MapSchedule::takePendingGate() {
  const bool pending = gatePending_;
  gatePending_ = false;
  return pending;
}
