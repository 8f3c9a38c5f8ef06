#pragma once

// When the map changes and which kind of region comes next. A run plays a
// map for a drawn number of seconds (its clock); when the clock runs out a
// gate (an entrance region) is built, and the next map is rolled. The
// schedule owns the clock and the three map types the run knows of; it
// never touches the world itself.
class MapSchedule {
 public:
  void reset();
  // The run's first map is the current and the next one; its clock starts.
  void begin(int type);
  // One frame of play; true when the next map is due to be rolled.
  bool advance(float dt);
  // The next map has been rolled: the types move along by one.
  void shift(int rolled);
  void markRolled() { rolled_ = true; }
  // Draws a new length for the map's clock, in whole seconds.
  void generateChangeMapTime();

  // The RegionType that must follow a region of `lastType` (-1 for none).
  int wantedRegionType(bool runStarted, int lastType, bool isPlaying) const;
  // What choosing `wanted` after `lastType` does to the clock: a gate
  // built at the end of the clock restarts it, the end of the tutorial makes
  // the first roll due at once, and a gate is pending after either.
  void regionWanted(int lastType, int wanted);
  // The current map has no region of the wanted type. After a roll the
  // clock restarts, since only a gate would restart it and none may come.
  void regionMissing();
  // True once after the gate region was asked for.
  bool takePendingGate();

  int getPrevMapType() const { return prev_; }
  int getCurrentMapType() const { return current_; }
  int getNextMapType() const { return next_; }
  float getChangeMapTime() const { return time_; }

 private:
  void restartClock();

  int prev_ = -1;
  int current_ = -1;
  int next_ = -1;
  float timer_ = 0.0f;
  float time_ = 0.0f;
  // The roll of this clock's period is done.
  bool rolled_ = false;
  bool gatePending_ = false;
};
