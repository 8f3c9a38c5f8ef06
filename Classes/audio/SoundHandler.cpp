/*
 * Looks up the steps of an incoming event and runs them on the engine's players in a fixed order:
 * preloads, then effects, then music. Preloads need no user, while the rest waits until the
 * controller's model has one. Both switches are read afresh on each event and set the volume of
 * their player before the steps of their kind run. Between events only the loop ids and the names
 * of the wanted and playing tracks are kept.
 */
#include "audio/SoundHandler.h"

#include "audio/SoundTable.h"
#include "engine/core/Director.h"
#include "framework/Controller.h"
#include "framework/GameEvent.h"
#include "model/MainModel.h"

namespace {

engine::MusicPlayer& musicPlayer() {
  return engine::Director::getInstance()->getMusicPlayer();
}

engine::EffectPlayer& effectPlayer() {
  return engine::Director::getInstance()->getEffectPlayer();
}

const char* fileOf(const SoundStep& step, const GameEvent& event, const MainModel& model) {
  if (step.file != nullptr) {
    return step.file;
  }
  return step.chooseFile != nullptr ? step.chooseFile(event, model) : nullptr;
}

bool needsFile(SoundOp op) {
  return op == SoundOp::PlayMusic || op == SoundOp::PlayOnce || op == SoundOp::PlayLoop ||
         op == SoundOp::StartGuardedLoop;
}

}  // namespace

SoundHandler* SoundHandler::create() {
  return engine::createWithSetUp<SoundHandler>();
}

SoundHandler::SoundHandler() {
  // The id array has no initial values of its own, and the guarded steps compare ids before any
  // loop has started.
  forgetLoops();
}

bool SoundHandler::setUp() {
  return true;
}

void SoundHandler::processEvent(GameEvent* event) {
  for (const SoundStep& step : SoundTable::stepsFor(event->getEventCode())) {
    if (step.op == SoundOp::PreloadMusic) {
      musicPlayer().preloadMusic(step.file);
    }
  }
  Controller* controller = getController();
  const auto* model =
      controller != nullptr ? dynamic_cast<const MainModel*>(controller->getModel()) : nullptr;
  const User* user = model != nullptr ? model->getUser() : nullptr;
  if (user == nullptr) {
    return;
  }
  const bool musicOn = user->getIsMusicOn();
  const bool effectsOn = user->getIsEffectOn();
  musicPlayer().setEffectsVolume(effectsOn ? 1.0f : 0.0f);
  processSteps(event, *model, false, effectsOn);
  // This comes before the music steps so that a MusicVolume step of the same event has the last
  // word: a pause ends at 0.5, not at 1.
  musicPlayer().setMusicVolume(musicOn ? 1.0f : 0.0f);
  processSteps(event, *model, true, musicOn);
}

void SoundHandler::processSteps(GameEvent* event, const MainModel& model, bool music, bool on) {
  for (const SoundStep& step : SoundTable::stepsFor(event->getEventCode())) {
    // Effect starts are dropped here when effects are off. Music steps pass even with music off,
    // because PlayMusic must still record the wanted track.
    if (step.isMusic() != music || step.op == SoundOp::PreloadMusic ||
        (!music && !on && step.isStart())) {
      continue;
    }
    const char* file = fileOf(step, *event, model);
    if (file == nullptr && needsFile(step.op)) {
      continue;
    }
    if (music) {
      runMusicStep(step, file, on);
    } else {
      runEffectStep(step, file);
    }
  }
}

void SoundHandler::runMusicStep(const SoundStep& step, const char* file, bool musicOn) {
  switch (step.op) {
    case SoundOp::PlayMusic:
      // The file is not null here, since processSteps has dropped a play without one.
      wantedTrack_ = file;
      // The stop half of a play runs with music off too: the old track
      // must not come back when music is switched on.
      if (musicOn) {
        playTrack(wantedTrack_);
      } else {
        stopTrack();
      }
      break;
    case SoundOp::PlayWantedMusic:
      // Switching music off only mutes the track: this step then does nothing and playingTrack_
      // stays. Switching it on again finds both names equal, and the track carries on without a
      // restart. If a PlayMusic came in between, stopTrack has emptied playingTrack_, so the
      // wanted track starts here.
      if (musicOn && !wantedTrack_.empty() && playingTrack_ != wantedTrack_) {
        playTrack(wantedTrack_);
      }
      break;
    case SoundOp::MusicVolume:
      if (musicOn) {
        musicPlayer().setMusicVolume(step.volume);
      }
      break;
    default:
      break;
  }
}

void SoundHandler::runEffectStep(const SoundStep& step, const char* file) {
  engine::EffectPlayer& effects = effectPlayer();
  switch (step.op) {
    case SoundOp::PlayOnce:
      effects.play(file, false, 1.0f);
      break;
    case SoundOp::PlayLoop:
      effectIds_[step.loop] = effects.play(file, true, 1.0f);
      break;
    case SoundOp::StopLoop:
      effects.stop(effectIds_[step.loop]);
      break;
    case SoundOp::StartGuardedLoop:
      if (effectIds_[step.loop] == engine::EffectPlayer::kInvalidId) {
        effectIds_[step.loop] = effects.play(file, true, 1.0f);
      }
      break;
    case SoundOp::StopGuardedLoop:
      if (effectIds_[step.loop] != engine::EffectPlayer::kInvalidId) {
        effects.stop(effectIds_[step.loop]);
        effectIds_[step.loop] = engine::EffectPlayer::kInvalidId;
      }
      break;
    case SoundOp::PauseAll:
      effects.pauseAll();
      break;
    case SoundOp::ResumeAll:
      effects.resumeAll();
      break;
    case SoundOp::StopAll:
      effects.stopAll();
      // A kept id would make the next StartGuardedLoop believe its loop is still running and stay
      // silent.
      forgetLoops();
      break;
    default:
      break;
  }
}

void SoundHandler::playTrack(const std::string& file) {
  musicPlayer().stopMusic();
  musicPlayer().playMusic(file, true);
  playingTrack_ = file;
}

void SoundHandler::stopTrack() {
  if (!playingTrack_.empty()) {
    musicPlayer().stopMusic();
    playingTrack_.clear();
  }
}

void SoundHandler::forgetLoops() {
  effectIds_.fill(engine::EffectPlayer::kInvalidId);
}
