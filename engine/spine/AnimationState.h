#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/spine/SkeletonData.h"
#include "engine/spine/TrackEntry.h"

namespace engine::spine {

class Skeleton;

// Numbered tracks, each playing one animation of the skeleton data. Tracks
// are applied in number order, so a higher track overrides what a lower one
// keyed. Setting an animation on a track replaces what it played at once,
// starting from the beginning.
class AnimationState {
 public:
  explicit AnimationState(SkeletonData* data) : data_(data) {}

  // Null, logged, for an unknown name or a negative track; the tracks then
  // stay as they were.
  TrackEntry* setAnimation(int track, const std::string& name, bool loop);
  TrackEntry* setAnimation(int track, const Animation& animation, bool loop);
  // Null when the track plays nothing.
  TrackEntry* getCurrent(int track) const;
  void clearTracks();

  // Speed of every track.
  float getTimeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale; }

  // Advances every track by `dt` seconds times the time scales.
  void update(float dt);
  // Poses the skeleton with every track, lowest first.
  void apply(Skeleton& skeleton) const;

 private:
  RefPtr<SkeletonData> data_;
  std::map<int, std::unique_ptr<TrackEntry>> tracks_;
  float timeScale_ = 1.0f;
};

}  // namespace engine::spine
