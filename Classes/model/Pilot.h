#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/RefCounted.h"
#include "engine/base/RefPtr.h"

class GameEvent;
class GameEventListener;
class GameObject;
class MainModel;
class Player;

// A stand-in for the player: it watches the world ahead of the beast and
// swipes to a form that survives, and it answers tutorial prompts, through
// the same swipe events a touch fires. Like a person it acts only a
// reaction time after it sees what to do. Used by tests, the simulation
// command and autoplay; it listens to the model from attach to detach.
class Pilot : public engine::RefCounted {
 public:
  using SwipeSink = std::function<void(int32_t swipeCode)>;

  static constexpr float kDefaultReactionSeconds = 0.25f;
  // How far ahead, in seconds of scrolling, threats are weighed, beyond
  // what the reaction time already needs.
  static constexpr float kLookAheadSeconds = 0.6f;

  static Pilot* create(MainModel* model, float reactionSeconds, SwipeSink sink);
  ~Pilot() override;

  bool setUp(MainModel* model, float reactionSeconds, SwipeSink sink);
  // Starts listening to the model's tutorial prompts; detach before the
  // pilot or the model goes away.
  void attach();
  void detach();
  // Called once per frame, after the model's step.
  void step(float dt);
  void processEvent(GameEvent* event);

  // The form that stays clear of fatal objects longest from where the
  // world stands now; the current form wins ties.
  int chooseForm() const;
  static int32_t swipeCodeFor(int form);
  float getReactionSeconds() const { return reactionSeconds_; }

 private:
  // Units from the beast to the first object that would kill it in `form`;
  // a very large number when none lies within `lookAhead`.
  float clearDistance(int form, float lookAhead) const;
  bool isFatal(const GameObject* object, int form) const;
  // Counts `dt` towards the reaction; true once the reaction time is up.
  bool hasReacted(float dt);
  void swipe(int form);

  engine::RefPtr<MainModel> model_;
  float reactionSeconds_ = kDefaultReactionSeconds;
  SwipeSink sink_;
  engine::RefPtr<GameEventListener> listener_;
  // One beast per form, for its boxes and resting height.
  engine::RefPtr<Player> forms_[3];
  int promptForm_ = 0;
  // Set while the beast should change form; the reaction time runs from
  // when it was set.
  bool changeWanted_ = false;
  float waited_ = 0.0f;
};
