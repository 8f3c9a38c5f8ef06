#pragma once

#include "engine/base/RefCounted.h"

namespace engine {

class Node;

// Something a node does over time. The action manager retains both the
// action and its target while the action runs; the action itself only
// points at its target.
class Action : public RefCounted {
 public:
  static constexpr int kInvalidTag = -1;

  // Called once by the action manager (or a composite) before the first step.
  virtual void startWithTarget(Node* target);
  // Called when the action ends or is removed; the target is forgotten.
  virtual void stop();
  virtual bool isDone() const = 0;
  // Advances by dt seconds.
  virtual void step(float dt) = 0;
  // Applies the state at `progress`, 0 at the start and 1 at the end.
  virtual void update(float progress) = 0;
  // A new action that runs backwards, or a fresh copy; null (the default)
  // for actions that cannot.
  virtual Action* reverse() const { return nullptr; }
  virtual Action* clone() const { return nullptr; }

  Node* getTarget() const { return target_; }
  bool isRunning() const { return target_ != nullptr; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Action() = default;

  Node* target_ = nullptr;

 private:
  int tag_ = kInvalidTag;
};

// An action with a known duration in seconds.
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }

 protected:
  void setDuration(float duration) { duration_ = duration; }

 private:
  float duration_ = 0.0f;
};

}  // namespace engine
