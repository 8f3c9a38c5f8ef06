#pragma once

// What a run has covered: the distance, the part of it run in each form,
// and the distance milestone reached (0, 500, 1000, 2000, 3000 or 4000
// metres), beside the milestone of the player's best run.
class RunStatistics {
 public:
  void reset();
  // The run moved on by `distance` units in the form `form` (0 for none).
  void add(float distance, int form);
  // True when `milestone` differs from the one reached so far.
  bool changeMilestone(int milestone);
  void setHighScore(int metres);

  // Units; a metre is 100 units.
  float getDistance() const { return distance_; }
  float getFormDistance(int form) const;
  int getMilestone() const { return milestone_; }
  int getHighScoreMilestone() const { return highScoreMilestone_; }

  // The milestone a distance of `metres` has reached.
  static int milestoneOf(float metres);

 private:
  float distance_ = 0.0f;
  float wingsDistance_ = 0.0f;
  float powerDistance_ = 0.0f;
  float tinyDistance_ = 0.0f;
  int milestone_ = 0;
  int highScoreMilestone_ = 0;
};
