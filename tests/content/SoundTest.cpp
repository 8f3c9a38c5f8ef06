/*
 * Decodes the effect and music files with vorbisfile and checks their loudness, their length and,
 * for those that loop, how the end joins the start. decode() turns a name into samples and a rate,
 * which peak() and expectCleanLoop() then measure. A test must see Decoded::ok before it uses the
 * rest, because a failed decode can leave no samples or only some of them.
 */
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "SceneSheets.h"

namespace content {
namespace {

const char* const kEffects[] = {"bonus",
                                "buy_power",
                                "buy_tiny",
                                "buy_wings",
                                "choose_item",
                                "claim_achievement",
                                "click",
                                "counting_soul",
                                "decrease_increase_soul",
                                "destroy_obstacle",
                                "destroy_soul",
                                "die",
                                "item_destroyed",
                                "item_invisible",
                                "item_protect",
                                "not_enough_soul",
                                "revival",
                                "running_power",
                                "running_tiny",
                                "running_wings",
                                "transform",
                                "tsunami_cinematic",
                                "tsunami_freezed",
                                "tsunami_in_game",
                                "tsunami_warning",
                                "upgrade_item"};
const char* const kMusic[] = {"bm_main",       "bm_in_game_01", "bm_in_game_02",
                              "bm_in_game_03", "bm_in_game_04", "bm_game_over"};
// The effects the sound handler plays looping.
const std::set<std::string> kLoopingEffects = {
    "tsunami_in_game", "tsunami_warning", "running_wings", "running_power",
    "running_tiny",    "item_protect",    "item_invisible"};

// ok becomes true only when the file was read to its end and gave at least one sample; a read
// error midway leaves it false beside the samples gathered so far.
struct Decoded {
  bool ok = false;
  int rate = 0;
  std::vector<float> samples;  // the first channel
};

Decoded decode(const std::string& name) {
  Decoded out;
  OggVorbis_File vf;
  std::string path = resourcePath("sounds/" + name + ".ogg");
  if (ov_fopen(path.c_str(), &vf) != 0)
    return out;
  out.rate = static_cast<int>(ov_info(&vf, -1)->rate);
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    // The result is a count of samples per channel, 0 at the end and negative on an error. The
    // buffer belongs to the library, so its samples are copied out before the next read.
    long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n < 0) {
      ov_clear(&vf);
      return out;
    }
    if (n == 0)
      break;
    out.samples.insert(out.samples.end(), pcm[0], pcm[0] + n);
  }
  ov_clear(&vf);
  out.ok = !out.samples.empty();
  return out;
}

float peak(const std::vector<float>& s) {
  float p = 0;
  for (float v : s)
    p = std::max(p, std::fabs(v));
  return p;
}

// The jump a listener hears when the end of the file runs into its start, against the
// largest step between neighbouring samples inside the file.
void expectCleanLoop(const std::string& name, const Decoded& d) {
  // Stays 0 for a single sample, whose seam is 0 too. An empty vector must not get here, as
  // front() and back() need a sample.
  float inside = 0;
  for (size_t i = 1; i < d.samples.size(); ++i)
    inside = std::max(inside, std::fabs(d.samples[i] - d.samples[i - 1]));
  float seam = std::fabs(d.samples.front() - d.samples.back());
  // With a largest inner step of 0.1 the seam may reach 0.1 * 1.5 + 0.01 = 0.16; the fixed 0.01
  // leaves room for very smooth sounds.
  EXPECT_LE(seam, inside * 1.5f + 0.01f) << name << " clicks where it loops";
}

TEST(SoundTest, EveryEffectDecodesWithoutClipping) {
  for (const char* name : kEffects) {
    Decoded d = decode(name);
    ASSERT_TRUE(d.ok) << name;
    EXPECT_GT(peak(d.samples), 0.05f) << name << " is silent";
    EXPECT_LT(peak(d.samples), 0.99f) << name << " clips";
    // The samples are of one channel, so their count over the rate is the time: 88200 samples at
    // 44100 Hz last 2 seconds.
    double seconds = static_cast<double>(d.samples.size()) / d.rate;
    EXPECT_LE(seconds, 4.0) << name;
    // An effect that plays once may end far from its first sample, so only the looping ones have
    // to join.
    if (kLoopingEffects.count(name))
      expectCleanLoop(name, d);
  }
}

TEST(SoundTest, MusicLoopsLastTwentyToFortySecondsAndJoinCleanly) {
  for (const char* name : kMusic) {
    Decoded d = decode(name);
    ASSERT_TRUE(d.ok) << name;
    double seconds = static_cast<double>(d.samples.size()) / d.rate;
    EXPECT_GE(seconds, 20.0) << name;
    EXPECT_LE(seconds, 40.0) << name;
    EXPECT_LT(peak(d.samples), 0.99f) << name << " clips";
    expectCleanLoop(name, d);
  }
}

}  // namespace
}  // namespace content
