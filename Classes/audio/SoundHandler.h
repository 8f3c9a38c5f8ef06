#pragma once

#include <array>
#include <string>

#include "audio/SoundStep.h"
#include "framework/GameHandler.h"

class MainModel;

namespace engine {
class EffectPlayer;
class MusicPlayer;
}  // namespace engine

// Turns events into music and sound effects, as the sound table lists
// them. It is the controller's second handler, so it sees each event after
// the main handler has acted on it, and the switches it reads already
// reflect a toggle made by that event.
//
// With a switch off, nothing of its kind starts, but stops, pauses and
// resumes still run. The track the game wants is remembered all the same
// and starts when music is switched back on.
//
// It plays through the players it is given, which must outlive it.
class SoundHandler : public GameHandler {
 public:
  static SoundHandler* create(engine::MusicPlayer& music, engine::EffectPlayer& effects);
  SoundHandler();
  virtual bool setUp(engine::MusicPlayer& music, engine::EffectPlayer& effects);
  void processEvent(GameEvent* event) override;

  // The id of a loop (a SoundLoop), -1 while none is held.
  int getLoopId(int loop) const { return effectIds_[loop]; }

 private:
  // The effect steps (music false) or the music steps of the event, with
  // the switch of their kind.
  void processSteps(GameEvent* event, const MainModel& model, bool music, bool on);
  void runMusicStep(const SoundStep& step, const char* file, bool musicOn);
  void runEffectStep(const SoundStep& step, const char* file);
  void playTrack(const std::string& file);
  void stopTrack();
  void forgetLoops();

  engine::MusicPlayer* music_ = nullptr;
  engine::EffectPlayer* effects_ = nullptr;
  // By SoundLoop.
  std::array<int, SoundLoop::Count> effectIds_;
  // The track music plays, or would play if it were on; empty before any.
  std::string wantedTrack_;
  // Empty while no track plays.
  std::string playingTrack_;
};
