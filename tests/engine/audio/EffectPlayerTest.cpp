/*
 * Drives the recording effect and music players directly and checks what they remember. Sounds are
 * looked up by the id that play returned, even after they have stopped, while music is checked
 * through its list of calls and its loaded and current tracks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/RecordingEffectPlayer.h"
#include "engine/audio/RecordingMusicPlayer.h"

using engine::EffectPlayer;
using engine::RecordingEffectPlayer;
using State = engine::RecordingEffectPlayer::State;

namespace {

TEST(RecordingEffectPlayerTest, IdsLoopsPausesAndStops) {
  RecordingEffectPlayer player;
  player.setUnplayable("sounds/missing.ogg");
  const int roar = player.play("sounds/tsunami.ogg", true, 1.0f);
  const int click = player.play("sounds/click.ogg", false, 0.5f);
  EXPECT_EQ(player.play("sounds/missing.ogg", false, 1.0f), EffectPlayer::kInvalidId);
  EXPECT_EQ(player.play("", false, 1.0f), EffectPlayer::kInvalidId);
  EXPECT_EQ(roar, 0);
  EXPECT_EQ(click, 1);
  EXPECT_TRUE(player.findSound(roar)->loop);
  EXPECT_FLOAT_EQ(player.findSound(click)->volume, 0.5f);

  player.stop(click);
  // Neither 42 nor the invalid id belongs to a sound, so both calls must change nothing. Had one
  // of them stopped the roar, it could not show as paused below.
  player.stop(42);
  player.stop(EffectPlayer::kInvalidId);
  player.pauseAll();
  EXPECT_EQ(player.findSound(roar)->state, State::Paused);
  EXPECT_EQ(player.findSound(click)->state, State::Stopped) << "a stopped sound stays stopped";
  player.resumeAll();
  EXPECT_EQ(player.findSound(roar)->state, State::Playing);
  player.stopAll();
  EXPECT_EQ(player.countActive(), 0u);
  // Four plays were asked for but the two refused ones leave no entry.
  EXPECT_EQ(player.getPlayedFiles(),
            (std::vector<std::string>{"sounds/tsunami.ogg", "sounds/click.ogg"}));
}

TEST(RecordingMusicPlayerTest, StopKeepsTheTrackLoaded) {
  engine::RecordingMusicPlayer music;
  music.preloadMusic("sounds/a.ogg");
  music.playMusic("sounds/b.ogg", true);
  music.pauseMusic();
  EXPECT_FALSE(music.isMusicPlaying());
  music.resumeMusic();
  EXPECT_TRUE(music.isMusicPlaying());
  music.stopMusic();
  EXPECT_FALSE(music.isMusicPlaying());
  EXPECT_EQ(music.getCurrentTrack(), "sounds/b.ogg");
  // Playing a track that was not preloaded loads it too, so a and b both count, and stopping drops
  // neither.
  EXPECT_EQ(music.getLoadedTracks().size(), 2u);
  EXPECT_EQ(music.getCalls(),
            (std::vector<std::string>{"preload sounds/a.ogg", "play sounds/b.ogg loop", "pause",
                                      "resume", "stop"}));
}

}  // namespace
