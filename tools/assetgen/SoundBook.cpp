/*
 * Turns a sound's file name into samples. effects() gathers three tables of recipes into one map
 * on first use; makeSound cuts the stem out of the name, looks it up there, plays the recipe into
 * a Synth of the stated length and levels the result. A stem that is not in the map goes to
 * composeMusic instead. soundFileNames builds its names in the very form makeSound takes apart,
 * effects first and music after.
 */
#include "SoundBook.h"

#include <functional>
#include <map>

#include "MusicComposer.h"
#include "Synth.h"

namespace assetgen {

namespace {
constexpr int kRate = 44100;
using Recipe = std::function<void(Synth&)>;

// The recipe adds to a buffer already sized from `seconds`. With `looping` set, what runs past the
// end wraps round to the start; otherwise it is dropped.
struct Effect {
  double seconds;
  bool looping;
  Recipe recipe;
};

void arpeggio(Synth& s, const std::vector<int>& notes, double step, Wave w, double gain) {
  for (size_t i = 0; i < notes.size(); ++i)
    s.note(i * step, step * 1.5, midiToHz(notes[i]), w, gain);
}

void footsteps(Synth& s, double step, double pitch, double gain) {
  // The bound sits just below the one-second length of the clips that use this, so a rounded sum
  // can't add a beat at 1.0, which would wrap onto the first one. Step 0.25 gives four beats,
  // 0.125 gives eight.
  for (double t = 0; t < 0.999; t += step) {
    s.tone(t, 0.06, pitch, pitch * 0.6, Wave::Sine, gain, 0.002, 0.05);
    s.noise(t, 0.05, 3000, 800, gain * 0.5);
  }
}

// Buttons, purchases and counters of the menus and the shop: short and bright.
void addMenuEffects(std::map<std::string, Effect>& out) {
  out.insert({
      {"click",
       {0.08, false,
        [](Synth& s) { s.tone(0, 0.06, 1400, 900, Wave::Triangle, 0.8, 0.001, 0.04); }}},
      {"choose_item",
       {0.2, false,
        [](Synth& s) {
          arpeggio(s, {76, 83}, 0.07, Wave::Triangle, 0.6);
        }}},
      {"buy_wings",
       {0.8, false,
        [](Synth& s) {
          arpeggio(s, {79, 84, 88, 91}, 0.1, Wave::Triangle, 0.5);
          s.noise(0, 0.5, 800, 5000, 0.25, 0.2);
        }}},
      {"buy_power",
       {0.8, false,
        [](Synth& s) {
          arpeggio(s, {48, 55, 60, 67}, 0.1, Wave::Saw, 0.5);
          s.kick(0, 0.8);
        }}},
      {"buy_tiny",
       {0.6, false,
        [](Synth& s) {
          arpeggio(s, {84, 88, 91, 96, 100}, 0.06, Wave::Square, 0.3);
        }}},
      {"claim_achievement",
       {1.0, false,
        [](Synth& s) {
          arpeggio(s, {72, 76, 79, 84}, 0.09, Wave::Triangle, 0.5);
          s.note(0.4, 0.5, midiToHz(88), Wave::Sine, 0.4, 0.2);
        }}},
      {"counting_soul",
       {0.08, false, [](Synth& s) { s.tone(0, 0.07, 2000, 2400, Wave::Sine, 0.5, 0.001, 0.05); }}},
      {"decrease_increase_soul",
       {0.25, false, [](Synth& s) { s.tone(0, 0.22, 600, 1400, Wave::Triangle, 0.6); }}},
      {"not_enough_soul",
       {0.4, false,
        [](Synth& s) {
          s.note(0, 0.12, midiToHz(52), Wave::Square, 0.4);
          s.note(0.16, 0.2, midiToHz(49), Wave::Square, 0.4);
        }}},
      {"upgrade_item",
       {0.6, false,
        [](Synth& s) {
          arpeggio(s, {67, 71, 74, 79}, 0.08, Wave::Square, 0.35);
        }}},
  });
}

// The beast, its souls and its items in a run; the loops join without a seam.
void addBeastEffects(std::map<std::string, Effect>& out) {
  out.insert({
      {"bonus",
       {0.6, false,
        [](Synth& s) {
          arpeggio(s, {72, 76, 79, 84, 88}, 0.08, Wave::Square, 0.35);
        }}},
      {"destroy_soul",
       {0.3, false,
        [](Synth& s) {
          s.note(0, 0.08, midiToHz(91), Wave::Sine, 0.5);
          s.note(0.06, 0.15, midiToHz(96), Wave::Sine, 0.5);
        }}},
      {"die",
       {1.0, false,
        [](Synth& s) {
          s.tone(0, 0.9, 500, 90, Wave::Saw, 0.5, 0.005, 0.3);
          s.noise(0, 0.4, 3000, 400, 0.5);
        }}},
      {"item_destroyed",
       {0.7, false,
        [](Synth& s) {
          arpeggio(s, {67, 74, 79, 86}, 0.07, Wave::Triangle, 0.5);
        }}},
      {"item_invisible",
       {2.0, true,
        [](Synth& s) {
          // Two overlapping swells half a loop apart keep the level steady across the seam.
          for (double start : {0.0, 1.0}) {
            // The swell that starts at 1.0 runs to 3.0 in a two-second clip, so its second half
            // lands on the first second. This needs `looping` to be true; without it that half is
            // lost.
            s.noise(start, 2.0, 1500, 3500, 0.35, 0.8);
            s.tone(start, 2.0, start == 0 ? 600 : 900, start == 0 ? 600 : 900, Wave::Sine, 0.2, 0.8,
                   0.8);
          }
        }}},
      {"item_protect",
       {2.0, true,
        [](Synth& s) {
          for (double start : {0.0, 1.0}) {
            s.tone(start, 2.0, start == 0 ? 220 : 330, start == 0 ? 220 : 330, Wave::Triangle, 0.4,
                   0.8, 0.8);
            s.tone(start, 2.0, 880, 880, Wave::Sine, 0.08, 0.8, 0.8);
          }
        }}},
      {"revival",
       {1.2, false,
        [](Synth& s) {
          arpeggio(s, {60, 64, 67, 72, 76, 79, 84}, 0.09, Wave::Triangle, 0.45);
          s.noise(0, 1.0, 1000, 9000, 0.15, 0.4);
        }}},
      {"running_wings",
       {1.0, true,
        [](Synth& s) {
          // Five bursts, at 0 to 0.8; the last ends at 0.96, before the loop point.
          for (double t = 0; t < 1; t += 0.2)
            s.noise(t, 0.16, 600, 1800, 0.5, 0.05);
        }}},
      {"running_power", {1.0, true, [](Synth& s) { footsteps(s, 0.25, 110, 0.8); }}},
      {"running_tiny", {1.0, true, [](Synth& s) { footsteps(s, 0.125, 320, 0.5); }}},
      {"transform",
       {0.5, false,
        [](Synth& s) {
          s.noise(0, 0.4, 500, 7000, 0.5, 0.05);
          s.tone(0.05, 0.35, 300, 1500, Wave::Triangle, 0.3);
        }}},
  });
}

// Obstacles breaking and the tsunami: thuds and noise.
void addWorldEffects(std::map<std::string, Effect>& out) {
  out.insert({
      {"destroy_obstacle",
       {0.5, false,
        [](Synth& s) {
          s.kick(0, 0.9);
          s.noise(0, 0.45, 4000, 300, 0.8);
        }}},
      {"tsunami_cinematic",
       {3.0, false,
        [](Synth& s) {
          s.noise(0, 2.9, 200, 1400, 0.9, 1.2);
          s.tone(0, 2.8, 55, 40, Wave::Sine, 0.5, 0.6, 0.8);
        }}},
      {"tsunami_freezed",
       {1.0, false,
        [](Synth& s) {
          arpeggio(s, {96, 91, 88, 84}, 0.06, Wave::Sine, 0.4);
          s.noise(0, 0.6, 9000, 4000, 0.3);
        }}},
      {"tsunami_in_game",
       {2.0, true,
        [](Synth& s) {
          s.noise(0, 2.0, 300, 500, 0.9, 0.5);
          // Half a loop late and wrapped, this layer is sounding at the seam, where the first one
          // has faded out.
          s.noise(1.0, 2.0, 300, 500, 0.9, 0.5);
          s.tone(0, 2.0, 50, 50, Wave::Sine, 0.3, 0.5, 0.5);
        }}},
      {"tsunami_warning",
       {1.2, true,
        [](Synth& s) {
          for (int i = 0; i < 3; ++i)
            s.tone(i * 0.4, 0.3, 880, 660, Wave::Square, 0.35, 0.01, 0.1);
        }}},
  });
}

const std::map<std::string, Effect>& effects() {
  // Built once, on the first call, and shared afterwards. insert keeps the entry already present,
  // so a name repeated in a later table is silently ignored.
  static const std::map<std::string, Effect> kEffects = [] {
    std::map<std::string, Effect> all;
    addMenuEffects(all);
    addBeastEffects(all);
    addWorldEffects(all);
    return all;
  }();
  return kEffects;
}

// Only soundFileNames reads this list. A new piece needs an entry here to be listed, and
// composeMusic has to know its stem.
const char* const kMusic[] = {"bm_main",       "bm_in_game_01", "bm_in_game_02",
                              "bm_in_game_03", "bm_in_game_04", "bm_game_over"};
}  // namespace

std::vector<std::string> soundFileNames() {
  std::vector<std::string> out;
  for (const auto& e : effects())
    out.push_back("sounds/" + e.first + ".ogg");
  for (const char* m : kMusic)
    out.push_back(std::string("sounds/") + m + ".ogg");
  return out;
}

SoundClip makeSound(const std::string& file) {
  // Drops the 7 characters of "sounds/" and the 4 of ".ogg": "sounds/click.ogg" has 16, so 5 are
  // kept from position 7, "click". The prefix and ending are not checked, so pass only names in
  // that form.
  std::string stem = file.substr(7, file.size() - 11);
  SoundClip clip{file, {}, kRate};
  auto it = effects().find(stem);
  if (it != effects().end()) {
    Synth s(it->second.seconds, kRate, it->second.looping);
    it->second.recipe(s);
    // Every effect ends with the same peak, so gains in a recipe only balance its own layers;
    // raising all of them together changes nothing. Music skips this step and keeps the level
    // composeMusic gave it.
    s.normalize(0.7);
    clip.samples = s.samples();
    return clip;
  }
  clip.samples = composeMusic(stem, kRate);
  return clip;
}

}  // namespace assetgen
