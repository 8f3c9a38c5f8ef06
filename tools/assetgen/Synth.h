#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// A mono sample buffer with the few instruments our sounds are made of. Every voice is mixed
// in with add(); a looping buffer wraps the tails of late notes round to its start so the loop
// joins without a click. normalize() scales the peak below full scale so nothing clips.
class Synth {
 public:
  Synth(double seconds, int rate, bool looping);

  // A tone from f0 to f1 Hz (exponential glide) with an attack/decay envelope.
  void tone(double start, double length, double f0, double f1, Wave wave, double gain,
            double attack = 0.005, double release = 0.05);
  // A plucked/keyed note with a smooth decay; vibrato depth in semitones.
  void note(double start, double length, double freq, Wave wave, double gain, double vibrato = 0);
  // Filtered noise burst; cutoff sweeps from c0 to c1 Hz.
  void noise(double start, double length, double c0, double c1, double gain, double attack = 0.002);
  void kick(double start, double gain);
  void snare(double start, double gain);
  void hat(double start, double gain);
  void normalize(double peak);

  const std::vector<float>& samples() const { return data_; }
  int rate() const { return rate_; }

 private:
  void mix(long index, double value);
  double random();

  std::vector<float> data_;
  int rate_;
  bool looping_;
  uint32_t seed_ = 0x1234567u;
};

double midiToHz(double midi);

}  // namespace assetgen
