/*
 * Wraps each recording player in its tracing player and checks both ends: the log lines the
 * wrapper writes and the calls or sounds that reach the player inside. The wrapper owns the inner
 * player, so the tests keep a plain pointer to look into it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingEffectPlayer.h"
#include "engine/audio/RecordingMusicPlayer.h"
#include "engine/audio/TracingEffectPlayer.h"
#include "engine/audio/TracingMusicPlayer.h"
#include "support/LogCapture.h"

namespace {

using Lines = std::vector<std::string>;

TEST(TracingPlayerTest, MusicCommandsAreTracedAndPassedOn) {
  auto recording = std::make_unique<engine::RecordingMusicPlayer>();
  // Taken before the move below, which leaves the unique_ptr empty.
  engine::RecordingMusicPlayer* inner = recording.get();
  engine::TracingMusicPlayer music(std::move(recording));
  LogCapture log;

  music.preloadMusic("sounds/a.ogg");
  music.playMusic("sounds/a.ogg", true);
  music.playMusic("sounds/b.ogg", false);
  // No line is expected for this call, nor for the second 0.5 further down: of the three music
  // volume calls only the change to 0.5 is logged.
  music.setMusicVolume(1.0f);
  music.setMusicVolume(0.5f);
  music.setMusicVolume(0.5f);
  music.setEffectsVolume(0.0f);
  music.pauseMusic();
  music.resumeMusic();
  music.pauseAllEffects();
  music.resumeAllEffects();
  music.stopMusic();

  EXPECT_EQ(log.lines(), (Lines{"music preload sounds/a.ogg", "music play sounds/a.ogg loop",
                                "music play sounds/b.ogg once", "music volume 0.5",
                                "music effects-volume 0", "music pause", "music resume",
                                "music pause-effects", "music resume-effects", "music stop"}));
  // Twelve commands were sent; the eight that are not volume settings are the ones counted here.
  EXPECT_EQ(inner->getCalls().size(), 8u);
  EXPECT_EQ(inner->getCurrentTrack(), "sounds/b.ogg");
  EXPECT_EQ(music.getMusicVolume(), 0.5f);
  EXPECT_EQ(music.getEffectsVolume(), 0.0f);
  EXPECT_FALSE(music.isMusicPlaying());
}

TEST(TracingPlayerTest, EffectCommandsAreTracedWithTheIdsTheyGot) {
  auto recording = std::make_unique<engine::RecordingEffectPlayer>();
  engine::RecordingEffectPlayer* inner = recording.get();
  inner->setUnplayable("sounds/missing.ogg");
  engine::TracingEffectPlayer effects(std::move(recording));
  LogCapture log;

  const int loop = effects.play("sounds/roar.ogg", true, 1.0f);
  EXPECT_EQ(effects.play("sounds/missing.ogg", false, 1.0f), -1);
  // The refused play before this one used up no id, so the click gets 1, right after the roar's 0.
  effects.play("sounds/click.ogg", false, 1.0f);
  effects.pauseAll();
  effects.resumeAll();
  effects.stop(loop);
  effects.stopAll();

  EXPECT_EQ(log.lines(),
            (Lines{"effect play sounds/roar.ogg loop -> 0", "effect play sounds/missing.ogg -> -1",
                   "effect play sounds/click.ogg -> 1", "effect pause-all", "effect resume-all",
                   "effect stop 0", "effect stop-all"}));
  EXPECT_EQ(inner->countActive(), 0u);
  // Stopped sounds stay in the list, while the refused file never entered it.
  EXPECT_EQ(inner->getSounds().size(), 2u);
}

}  // namespace
