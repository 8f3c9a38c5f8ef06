#pragma once

class GameEvent;
class MainModel;

// The effects the sound handler keeps looping, one id each.
namespace SoundLoop {
enum : int {
  Tsunami,
  TsunamiWarning,
  RunningWings,
  RunningPower,
  RunningTiny,
  ItemProtect,
  ItemInvisible,
  Count,
};
}

enum class SoundOp {
  // Music: load a track ahead of its first play.
  PreloadMusic,
  // Music: stop the track and play the file looping. The file becomes the
  // wanted track; with music off only the stop runs.
  PlayMusic,
  // Music: start the wanted track unless it is the one playing; nothing
  // with music off.
  PlayWantedMusic,
  // Music: nothing with music off, which keeps the volume at 0.
  MusicVolume,
  // Effects.
  PlayOnce,
  // Loops into its id whatever the id held before.
  PlayLoop,
  // Stops the id and keeps it.
  StopLoop,
  // Starts only while the id is -1.
  StartGuardedLoop,
  // Stops only while the id is not -1, and sets it to -1.
  StopGuardedLoop,
  PauseAll,
  ResumeAll,
  // Stops every effect and forgets every loop id.
  StopAll,
};

// Picks the file of a step from the event or the model; null skips the step.
using SoundFileChooser = const char* (*)(const GameEvent& event, const MainModel& model);

// One sound command an event asks for.
struct SoundStep {
  SoundOp op;
  const char* file = nullptr;
  // Used when `file` is null.
  SoundFileChooser chooseFile = nullptr;
  int loop = -1;
  float volume = 1.0f;

  bool isMusic() const {
    return op == SoundOp::PreloadMusic || op == SoundOp::PlayMusic ||
           op == SoundOp::PlayWantedMusic || op == SoundOp::MusicVolume;
  }
  // An effect that begins a sound: what the effects switch leaves out
  // when it is off. Stops, pauses and resumes always run, so nothing
  // started earlier plays on unheard or comes back later.
  bool isStart() const {
    return op == SoundOp::PlayOnce || op == SoundOp::PlayLoop || op == SoundOp::StartGuardedLoop;
  }
};
