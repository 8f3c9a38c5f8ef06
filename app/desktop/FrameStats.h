#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The figures of --stats: how long the frames of a played game took on the
// clock, and how much texture memory and how many nodes it held, now and
// at their peak. Samples once a frame, first thing in the frame.
class FrameStats {
 public:
  // Runs before every other step of a frame.
  static constexpr int kStepPriority = -1000000;

  struct Summary {
    uint64_t frames = 0;
    double meanMs = 0.0;
    double p99Ms = 0.0;
    double maxMs = 0.0;
    size_t textureBytes = 0;
    size_t texturePeak = 0;
    size_t liveNodes = 0;
    size_t nodePeak = 0;
  };

  ~FrameStats();
  void start();
  void stop();
  // One frame begins: the time since the last one is a frame's time.
  void sample();
  Summary summarize() const;
  // "frames 600, frame time mean 0.42 ms, p99 1.10 ms, max 3.20 ms,
  // texture bytes 123 now, 456 peak, live nodes 78 now, 90 peak"
  static std::string describe(const Summary& summary);
  // The 99th percentile of the frame times (nearest rank); 0 for none.
  static double percentile99(std::vector<double> frameMs);

 private:
  bool started_ = false;
  bool haveLast_ = false;
  std::chrono::steady_clock::time_point last_;
  std::vector<double> frameMs_;
  uint64_t frames_ = 0;
  size_t texturePeak_ = 0;
  size_t nodePeak_ = 0;
};
