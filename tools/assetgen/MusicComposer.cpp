/*
 * Composes a looping-style backing track from a name: the name selects a mood, and a melody and an
 * accompaniment are written from it into one synth, whose levelled samples are returned. Both
 * parts read the same chord for a bar, which keeps them in harmony.
 */
#include "MusicComposer.h"

#include <cstdint>

#include "Synth.h"

namespace assetgen {

namespace {
struct Mood {
  double bpm;
  int root;  // midi note of the key
  bool minor;
  // Shorter than the track in most moods, so the parts wrap round it: 12 bars over 8 chords end on
  // the first four again.
  std::vector<int> chords;  // scale degrees of the progression, one per bar
  Wave lead;
  bool drums;
  uint32_t seed;
  int bars;
};

Mood moodFor(const std::string& track) {
  if (track == "bm_main")
    return {100, 60, false, {0, 5, 3, 4, 0, 5, 3, 4}, Wave::Triangle, false, 11, 12};
  if (track == "bm_in_game_01")
    return {132, 62, false, {0, 4, 5, 3, 0, 4, 3, 4}, Wave::Square, true, 23, 16};
  if (track == "bm_in_game_02")
    return {140, 64, true, {0, 5, 6, 4, 0, 5, 3, 4}, Wave::Square, true, 37, 16};
  if (track == "bm_in_game_03")
    return {124, 57, true, {0, 6, 5, 4, 0, 3, 5, 4}, Wave::Saw, true, 41, 16};
  if (track == "bm_in_game_04")
    return {128, 65, false, {0, 3, 4, 0, 5, 3, 4, 4}, Wave::Square, true, 53, 16};
  // Any other name gets this slow minor mood instead of an error.
  return {72, 57, true, {0, 5, 3, 4}, Wave::Triangle, false, 67, 8};
}

int degreeToMidi(const Mood& m, int degree) {
  static const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
  static const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
  const int* scale = m.minor ? kMinor : kMajor;
  // Rounds down for negative degrees too, keeping idx within 0 to 6. Degree -1 gives octave -1 and
  // idx 6, the seventh just below the root.
  int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
  int idx = degree - octave * 7;
  return m.root + octave * 12 + scale[idx];
}

// Two-bar motifs repeat with a variation, which makes the tune easy to remember.
void melody(Synth& s, const Mood& m, double beat) {
  // A fixed seed per mood gives the same tune each time. The high bits are used because the low
  // bits of such a generator repeat quickly.
  uint32_t seed = m.seed;
  auto rnd = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<uint32_t>(n));
  };
  std::vector<int> motif;
  for (int i = 0; i < 8; ++i)
    motif.push_back(rnd(5) - 1);
  for (int bar = 0; bar < m.bars; ++bar) {
    int chord = m.chords[static_cast<size_t>(bar) % m.chords.size()];
    bool variant = (bar / 2) % 2 == 1;
    for (int i = 0; i < 4; ++i) {
      int step = motif[static_cast<size_t>((bar % 2) * 4 + i)] + (variant && i == 3 ? 2 : 0);
      // Beats one and three take the chord's root and third, the others the motif; 7 degrees lift
      // it all an octave.
      int degree = chord + (i % 2 == 0 ? (i == 0 ? 0 : 2) : step) + 7;
      double start = (bar * 4 + i) * beat;
      double len = (i == 3 && bar % 2 == 1) ? beat * 1.6 : beat * 0.8;
      // Leaves the last beat silent; a note of 1.6 beats there would run past the end.
      if (bar == m.bars - 1 && i == 3)
        continue;
      s.note(start, len, midiToHz(degreeToMidi(m, degree)), m.lead, 0.22, 0.08);
    }
  }
}

void accompaniment(Synth& s, const Mood& m, double beat) {
  for (int bar = 0; bar < m.bars; ++bar) {
    int chord = m.chords[static_cast<size_t>(bar) % m.chords.size()];
    for (int i = 0; i < 4; ++i) {
      double t = (bar * 4 + i) * beat;
      s.note(t, beat * 0.9, midiToHz(degreeToMidi(m, chord) - 24), Wave::Triangle, 0.3);
      // Every second scale degree from the chord's root makes a triad, played off the beat.
      for (int k : {0, 2, 4}) {
        s.note(t + beat * 0.5, beat * 0.4, midiToHz(degreeToMidi(m, chord + k) - 12), Wave::Sine,
               0.06);
      }
      if (!m.drums)
        continue;
      if (i % 2 == 0)
        s.kick(t, 0.5);
      if (i % 2 == 1)
        s.snare(t, 0.35);
      s.hat(t + beat * 0.5, 0.3);
    }
  }
}
}  // namespace

std::vector<float> composeMusic(const std::string& track, int rate) {
  Mood m = moodFor(track);
  double beat = 60.0 / m.bpm;
  // Four beats to a bar: 12 bars at 100 bpm last 48 * 0.6 = 28.8 seconds.
  Synth s(m.bars * 4 * beat, rate, true);
  melody(s, m, beat);
  accompaniment(s, m, beat);
  s.normalize(0.8);
  return s.samples();
}

}  // namespace assetgen
