#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The figures of --stats: how long the frames of a played game took on the
// clock, and how much texture memory, how many nodes and how much resident
// memory it held, now and at their peak, and its heap in use. Samples once a frame, first thing
// in the frame, and hands the figures to an observer each time a run has
// ended and its game over screen has come on stage, the same moment of
// every run, so that a long game shows whether anything grows run by run.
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
    // The process's resident set, as the kernel counts it.
    size_t residentKb = 0;
    size_t residentPeakKb = 0;
    // What the program's allocations hold, which the allocator's own
    // reserves (a sanitizer's above all) do not blur.
    size_t heapKb = 0;
  };
  // The number of the run that ended (1 for the first) and the figures then.
  using RunEndObserver = std::function<void(int run, const Summary& summary)>;

  FrameStats() = default;
  FrameStats(const FrameStats&) = delete;
  FrameStats& operator=(const FrameStats&) = delete;
  ~FrameStats();
  void start();
  void stop();
  void setRunEndObserver(RunEndObserver observer) { runEndObserver_ = std::move(observer); }
  // One frame begins: the time since the last one is a frame's time.
  void sample();
  // One frame took `ms` on the clock.
  void addFrameTime(double ms);
  Summary summarize() const;
  // "frames 600, frame time mean 0.42 ms, p99 1.10 ms, max 3.20 ms,
  // texture bytes 123 now, 456 peak, live nodes 78 now, 90 peak,
  // resident 51200 kB now, 52000 kB peak, heap 12000 kB in use"
  static std::string describe(const Summary& summary);
  // Reads VmRSS and VmHWM from the text of /proc/<pid>/status into the
  // summary; false, leaving it as it was, when either is missing.
  static bool readResident(const std::string& status, Summary& summary);

 private:
  // Frame times are counted in steps that print as the times themselves
  // do, 0.01 ms up to 100 ms and 1 ms from there to 10 s (longer ones count
  // as 10 s), so that an hour of frames takes no more memory than a minute.
  static constexpr size_t kFineSteps = 10001;
  static constexpr size_t kCoarseSteps = 9900;
  static size_t stepOf(double ms);
  static double stepMs(size_t step);
  // The 99th percentile of the frame times (nearest rank); 0 for none.
  double percentile99() const;

  bool started_ = false;
  bool haveLast_ = false;
  std::chrono::steady_clock::time_point last_;
  std::vector<uint32_t> stepCounts_;
  uint64_t timedFrames_ = 0;
  double totalMs_ = 0.0;
  double maxMs_ = 0.0;
  uint64_t frames_ = 0;
  size_t texturePeak_ = 0;
  size_t nodePeak_ = 0;
  // Not retained: only compared with the scene on stage.
  const void* scene_ = nullptr;
  int runsEnded_ = 0;
  RunEndObserver runEndObserver_;
};
