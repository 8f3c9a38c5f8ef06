/*
 * Logs each command and forwards it to player_, which it owns and uses without a null check. The
 * line comes before the forwarded call, except in play.
 */
#include "engine/audio/TracingEffectPlayer.h"

#include "engine/base/Log.h"

namespace engine {

TracingEffectPlayer::TracingEffectPlayer(std::unique_ptr<EffectPlayer> player)
    : player_(std::move(player)) {}

int TracingEffectPlayer::play(const std::string& file, bool loop, float volume) {
  // Plays first because the line needs the id; a refused play is logged too, ending in -1.
  const int id = player_->play(file, loop, volume);
  log("effect play %s%s -> %d", file.c_str(), loop ? " loop" : "", id);
  return id;
}

void TracingEffectPlayer::stop(int id) {
  log("effect stop %d", id);
  player_->stop(id);
}

void TracingEffectPlayer::pauseAll() {
  log("effect pause-all");
  player_->pauseAll();
}

void TracingEffectPlayer::resumeAll() {
  log("effect resume-all");
  player_->resumeAll();
}

void TracingEffectPlayer::stopAll() {
  log("effect stop-all");
  player_->stopAll();
}

}  // namespace engine
