#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/desktop/SdlEffectPlayer.h"
#include "engine/desktop/SdlMixer.h"
#include "engine/desktop/SdlMusicPlayer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using engine::EffectPlayer;

namespace {

// Half a second of 8-bit mono silence.
void writeWav(const std::string& path) {
  // One byte a sample and one channel, so the rate is also the bytes a second: 22050 / 2 gives
  // 11025 samples and as many bytes.
  const uint32_t rate = 22050;
  const uint32_t samples = rate / 2;
  std::ofstream out(path, std::ios::binary);
  // Writes the value's bytes as they lie in memory; WAV fields are little-endian, so this relies
  // on a little-endian host.
  auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size counts what follows it: 4 for "WAVE", 24 for the format chunk and 8 for the data
  // header, then the samples, here 11061.
  u32(36 + samples);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate);
  u16(1);
  u16(8);
  out.write("data", 4);
  u32(samples);
  // 8-bit WAV samples are unsigned, so silence is the midpoint 0x80 and not zero.
  out << std::string(samples, static_cast<char>(0x80));
}

// The SDL_mixer players on SDL's dummy audio device, which plays into the
// void at the pace of a real one.
class SdlEffectPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    mixer_ = engine::SdlMixer::open();
    ASSERT_NE(mixer_, nullptr);
    // SDL_mixer stamps a paused channel with SDL's clock and takes a stamp
    // of 0 for "not paused": in the first millisecond after SDL starts, as
    // when this is the first test of its process, a pause would not hold.
    while (SDL_GetTicks() == 0) {
      SDL_Delay(1);
    }
    files_.setResourceRoot(dir_.path());
    writeWav(dir_.path() + "/beep.wav");
    player_ = std::make_unique<engine::SdlEffectPlayer>(mixer_, files_);
  }
  void TearDown() override {
    player_.reset();
    mixer_.reset();
    unsetenv("SDL_AUDIODRIVER");
  }

  TempDir dir_;
  engine::FileUtils files_;
  std::shared_ptr<engine::SdlMixer> mixer_;
  std::unique_ptr<engine::SdlEffectPlayer> player_;
};

TEST_F(SdlEffectPlayerTest, PlaysGiveFreshIdsAndStaleIdsStopNothing) {
  // Looped, so that the half-second sound cannot end by itself between the checks.
  const int first = player_->play("beep.wav", true, 1.0f);
  ASSERT_NE(first, EffectPlayer::kInvalidId);
  player_->stop(first);
  // The next sound may take the same channel; the old id must not reach it.
  const int second = player_->play("beep.wav", true, 1.0f);
  ASSERT_NE(second, EffectPlayer::kInvalidId);
  EXPECT_NE(second, first);
  player_->stop(first);
  player_->stop(12345);
  // Channel -1 asks for the count over all channels: neither the stale id nor the one never handed
  // out stopped the second sound.
  EXPECT_EQ(Mix_Playing(-1), 1);
  player_->stop(second);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlEffectPlayerTest, PauseAllAndTheBackgroundHoldAreSeparate) {
  engine::SdlMusicPlayer music(mixer_, files_);
  const int loop = player_->play("beep.wav", true, 1.0f);
  ASSERT_NE(loop, EffectPlayer::kInvalidId);
  player_->pauseAll();
  EXPECT_EQ(Mix_Paused(-1), 1);
  // Going to the background and back keeps the game's own pause.
  music.pauseAllEffects();
  music.resumeAllEffects();
  EXPECT_EQ(Mix_Paused(-1), 1);
  player_->resumeAll();
  EXPECT_EQ(Mix_Paused(-1), 0);
  // With the player's own pause lifted, the background hold alone pauses the loop, and its release
  // alone lets it go on.
  music.pauseAllEffects();
  EXPECT_EQ(Mix_Paused(-1), 1);
  music.resumeAllEffects();
  EXPECT_EQ(Mix_Paused(-1), 0);
  player_->stopAll();
  EXPECT_EQ(Mix_Playing(-1), 0);
  // The loop has already been ended by stopAll, so its id is stale here and stopping it again has
  // to be harmless.
  player_->stop(loop);
}

TEST_F(SdlEffectPlayerTest, EffectsVolumeScalesEverySound) {
  engine::SdlMusicPlayer music(mixer_, files_);
  ASSERT_NE(player_->play("beep.wav", true, 0.5f), EffectPlayer::kInvalidId);
  // play() returns an id, not a channel, so the channel is searched for. One sound is playing, so
  // the first busy channel is its own.
  int channel = 0;
  while (channel < engine::SdlMixer::kChannels && Mix_Playing(channel) == 0) {
    ++channel;
  }
  ASSERT_LT(channel, engine::SdlMixer::kChannels);
  // A volume of -1 queries without changing anything. The sound's 0.5 times full effects volume
  // gives 64 of 128.
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
  // Switching the effects off silences the loops already playing too.
  music.setEffectsVolume(0.0f);
  EXPECT_EQ(Mix_Volume(channel, -1), 0);
  EXPECT_EQ(music.getEffectsVolume(), 0.0f);
  music.setEffectsVolume(1.0f);
  // Coming back to half shows that the sound's own 0.5 outlived the zero; a stored product alone
  // could not be undone.
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
}

TEST_F(SdlEffectPlayerTest, MissingFilesGiveInvalidIdsAndAreReportedOnce) {
  LogCapture log;
  EXPECT_EQ(player_->play("sounds/none.ogg", false, 1.0f), EffectPlayer::kInvalidId);
  EXPECT_EQ(player_->play("sounds/none.ogg", false, 1.0f), EffectPlayer::kInvalidId);
  EXPECT_EQ(log.lines(),
            std::vector<std::string>{"audio: cannot load the sound \"sounds/none.ogg\""});
}

TEST_F(SdlEffectPlayerTest, MusicPlaysTheGamesOggTracks) {
  engine::FileUtils resources;
  resources.setResourceRoot(KOVA_RESOURCES_DIR);
  if (resources.fullPathForFilename("sounds/bm_main.ogg").empty()) {
    GTEST_SKIP() << "the generated sounds are not built";
  }
  engine::SdlMusicPlayer music(mixer_, resources);
  music.playMusic("sounds/bm_main.ogg", true);
  EXPECT_TRUE(music.isMusicPlaying());
  music.pauseMusic();
  // SDL_mixer itself counts paused music as playing, so the player has to take the pause into
  // account.
  EXPECT_FALSE(music.isMusicPlaying());
  music.resumeMusic();
  music.stopMusic();
  EXPECT_FALSE(music.isMusicPlaying());
  engine::SdlEffectPlayer effects(mixer_, resources);
  EXPECT_NE(effects.play("sounds/click.ogg", false, 1.0f), EffectPlayer::kInvalidId);
}

TEST(SdlMixerTest, NoDeviceMeansSilenceReportedOnce) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  LogCapture log;
  EXPECT_EQ(engine::SdlMixer::open(), nullptr);
  // The second attempt fails as well but adds no line to the log.
  EXPECT_EQ(engine::SdlMixer::open(), nullptr);
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_EQ(log.lines().size(), 1u);
  // Searching backwards from position 0 can match at the start alone, so this is a prefix test
  // that leaves the rest of the message open.
  EXPECT_EQ(log.lines()[0].rfind("audio: no audio device", 0), 0u);
}

}  // namespace
