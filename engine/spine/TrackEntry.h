#pragma once

namespace engine::spine {

class Animation;

// One animation playing on a track of an animation state: which, whether
// it loops, its own speed and how long it has played.
class TrackEntry {
 public:
  TrackEntry(const Animation& animation, bool loop) : animation_(&animation), loop_(loop) {}

  const Animation& getAnimation() const { return *animation_; }
  bool getLoop() const { return loop_; }
  float getTimeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale; }
  // Seconds played, after every time scale.
  float getTrackTime() const { return trackTime_; }
  void setTrackTime(float seconds) { trackTime_ = seconds; }
  // Where in the animation the track stands: wrapped over the duration
  // when looping, held at the end once a one-shot animation is over.
  float getAnimationTime() const;
  // A one-shot animation that reached its end, or a loop that went round
  // at least once.
  bool isComplete() const;

 private:
  const Animation* animation_;
  bool loop_;
  float timeScale_ = 1.0f;
  float trackTime_ = 0.0f;
};

}  // namespace engine::spine
