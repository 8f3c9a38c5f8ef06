/*
 * Adds tones, notes and filtered noise into one buffer of samples. Each generator computes a
 * waveform times an envelope and passes it to mix, which sums the layers and decides what happens
 * outside the buffer. Sums may exceed full scale, so normalize belongs after the last layer.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
constexpr double kTau = 6.283185307179586;

double osc(Wave w, double phase, double noise) {
  // Only the fraction counts, so callers may let phase grow without limit.
  double p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine:
      return std::sin(kTau * p);
    case Wave::Triangle:
      return 4 * std::abs(p - 0.5) - 1;
    case Wave::Square:
      return p < 0.5 ? 0.7 : -0.7;
    case Wave::Saw:
      return (2 * p - 1) * 0.7;
    case Wave::Noise:
      return noise;
  }
  return 0;
}
}  // namespace

double midiToHz(double midi) {
  // Note 69 is 440 Hz and 12 notes double it, so 81 gives 880.
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Synth::Synth(double seconds, int rate, bool looping)
    : data_(static_cast<size_t>(seconds * rate), 0.0f), rate_(rate), looping_(looping) {}

double Synth::random() {
  // Every draw advances seed_. tone draws once per sample for any wave, so adding a tone also
  // changes later noise.
  seed_ = seed_ * 1664525u + 1013904223u;
  return (seed_ >> 8) / 8388608.0 - 1.0;
}

void Synth::mix(long index, double value) {
  long n = static_cast<long>(data_.size());
  // The double modulo also brings negative indices into range: with n = 88200, 90000 becomes 1800
  // and -1 becomes 88199. A looping clip must hold at least one sample.
  if (looping_)
    index = ((index % n) + n) % n;
  if (index < 0 || index >= n)
    return;
  data_[static_cast<size_t>(index)] += static_cast<float>(value);
}

void Synth::tone(double start, double length, double f0, double f1, Wave wave, double gain,
                 double attack, double release) {
  long s0 = static_cast<long>(start * rate_), count = static_cast<long>(length * rate_);
  double phase = 0, k = std::log(f1 / f0);
  for (long i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / rate_;
    // The pitch glides by equal ratios, so both frequencies must be positive; 1400 to 900 passes
    // about 1122 halfway. Summing phase keeps the wave continuous meanwhile.
    double f = f0 * std::exp(k * i / count);
    phase += f / rate_;
    double env = std::min(1.0, t / attack) * std::min(1.0, (length - t) / release);
    mix(s0 + i, gain * env * osc(wave, phase, random()));
  }
}

void Synth::note(double start, double length, double freq, Wave wave, double gain, double vibrato) {
  long s0 = static_cast<long>(start * rate_), count = static_cast<long>((length + 0.15) * rate_);
  double phase = 0;
  for (long i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / rate_;
    double f = freq * std::pow(2.0, vibrato * std::sin(kTau * 5.5 * t) / 12.0);
    phase += f / rate_;
    // The decay reaches exp(-2.2), about 0.11, at `length`; the extra 0.15 s then fades it to zero
    // without a click.
    double env = std::min(1.0, t / 0.01) * std::exp(-t * 2.2 / std::max(length, 0.05));
    if (t > length)
      env *= std::max(0.0, 1 - (t - length) / 0.15);
    double v = osc(wave, phase, 0) + 0.3 * osc(Wave::Sine, phase * 2, 0);
    mix(s0 + i, gain * env * v);
  }
}

void Synth::noise(double start, double length, double c0, double c1, double gain, double attack) {
  long s0 = static_cast<long>(start * rate_), count = static_cast<long>(length * rate_);
  double low = 0;
  for (long i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / rate_;
    double cutoff = c0 + (c1 - c0) * t / length;
    // One-pole low-pass coefficient, recomputed as the cutoff moves; 800 Hz at rate 44100 gives
    // about 0.108.
    double a = 1 - std::exp(-kTau * cutoff / rate_);
    low += a * (random() - low);
    double env = std::min(1.0, t / attack) * std::pow(1 - t / length, 1.5);
    mix(s0 + i, gain * env * low * 2);
  }
}

void Synth::kick(double start, double gain) {
  tone(start, 0.22, 150, 45, Wave::Sine, gain, 0.002, 0.18);
}

void Synth::snare(double start, double gain) {
  noise(start, 0.16, 6000, 2500, gain * 0.7);
  tone(start, 0.08, 220, 180, Wave::Triangle, gain * 0.4, 0.001, 0.06);
}

void Synth::hat(double start, double gain) {
  noise(start, 0.05, 12000, 9000, gain * 0.35);
}

void Synth::normalize(double peak) {
  float top = 0;
  for (float v : data_)
    top = std::max(top, std::abs(v));
  // A silent buffer would divide by zero.
  if (top <= 0)
    return;
  float k = static_cast<float>(peak / top);
  for (float& v : data_)
    v *= k;
}

}  // namespace assetgen
