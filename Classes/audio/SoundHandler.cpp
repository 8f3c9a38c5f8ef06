/*
 * Carries out the sound table's steps for each event on the music and effect players. An event
 * passes through up to three rounds, each in table order: preloads, then effect steps, then music
 * steps. The last two need a user, whose switches set the volumes and decide what may start. The
 * wanted and playing track names and the array of loop ids carry state from one event to the next.
 */
#include "audio/SoundHandler.h"

#include "audio/SoundTable.h"
#include "engine/audio/EffectPlayer.h"
#include "engine/audio/MusicPlayer.h"
#include "framework/Controller.h"
#include "framework/GameEvent.h"
#include "model/MainModel.h"

namespace {

// A fixed file wins over the chooser. The result is null when the step has neither or when the
// chooser finds nothing.
const char* fileOf(const SoundStep& step, const GameEvent& event, const MainModel& model) {
  if (step.file != nullptr) {
    return step.file;
  }
  return step.chooseFile != nullptr ? step.chooseFile(event, model) : nullptr;
}

// Ops that hand a file to a player. PlayWantedMusic is not among them, because it takes its file
// from wantedTrack_.
bool needsFile(SoundOp op) {
  return op == SoundOp::PlayMusic || op == SoundOp::PlayOnce || op == SoundOp::PlayLoop ||
         op == SoundOp::StartGuardedLoop;
}

}  // namespace

SoundHandler* SoundHandler::create(engine::MusicPlayer& music, engine::EffectPlayer& effects) {
  return engine::createWithSetUp<SoundHandler>(music, effects);
}

// The id array has no initializer, so it is filled here before a guarded start or stop can read
// it.
SoundHandler::SoundHandler() {
  forgetLoops();
}

bool SoundHandler::setUp(engine::MusicPlayer& music, engine::EffectPlayer& effects) {
  music_ = &music;
  effects_ = &effects;
  return true;
}

void SoundHandler::processEvent(GameEvent* event) {
  // Preloads run before the user is looked up, so they happen even without one and whatever the
  // music switch says.
  for (const SoundStep& step : SoundTable::stepsFor(event->getEventCode())) {
    if (step.op == SoundOp::PreloadMusic) {
      music_->preloadMusic(step.file);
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
  // Effects run before music even if a row lists them the other way round.
  music_->setEffectsVolume(effectsOn ? 1.0f : 0.0f);
  processSteps(event, *model, false, effectsOn);
  // Set before the music steps, so a MusicVolume step of the same event, such as 0.5, has the last
  // word.
  music_->setMusicVolume(musicOn ? 1.0f : 0.0f);
  processSteps(event, *model, true, musicOn);
}

void SoundHandler::processSteps(GameEvent* event, const MainModel& model, bool music, bool on) {
  for (const SoundStep& step : SoundTable::stepsFor(event->getEventCode())) {
    // With effects off, PowerFormCue still stops the other two running loops but starts neither
    // its transform sound nor its own loop. Music steps are not filtered by their switch here,
    // since PlayMusic has work to do with music off.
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
      // Remembered before the switch is tested, so that PlayWantedMusic can find it later.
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
      // If the track did not change while music was off, both names still match and it simply goes
      // on. If it did change, stopTrack cleared playingTrack_, so the wanted track starts now.
      if (musicOn && !wantedTrack_.empty() && playingTrack_ != wantedTrack_) {
        playTrack(wantedTrack_);
      }
      break;
    case SoundOp::MusicVolume:
      if (musicOn) {
        music_->setMusicVolume(step.volume);
      }
      break;
    default:
      break;
  }
}

void SoundHandler::runEffectStep(const SoundStep& step, const char* file) {
  engine::EffectPlayer& effects = *effects_;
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
        // If play returns kInvalidId, the slot still counts as free and the next cue tries again.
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
      // A guarded loop whose old id stayed here would count as running and could not start again.
      forgetLoops();
      break;
    default:
      break;
  }
}

// Does not compare with the current track, so a PlayMusic step for the same file stops it and
// plays it again.
void SoundHandler::playTrack(const std::string& file) {
  music_->stopMusic();
  music_->playMusic(file, true);
  playingTrack_ = file;
}

void SoundHandler::stopTrack() {
  if (!playingTrack_.empty()) {
    music_->stopMusic();
    playingTrack_.clear();
  }
}

void SoundHandler::forgetLoops() {
  effectIds_.fill(engine::EffectPlayer::kInvalidId);
}
