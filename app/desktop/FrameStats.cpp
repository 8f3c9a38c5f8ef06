#include "desktop/FrameStats.h"

#include <malloc.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/heap.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/Director.h"
#include "engine/nodes/Node.h"
#include "scene/menu/GameOverScene.h"

// Defined only when a sanitizer's allocator serves the program, whichever
// compiler built it.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {

// What the program's allocations hold now, without what the allocator
// keeps aside.
size_t heapInUse() {
  if (__sanitizer_get_current_allocated_bytes != nullptr) {
    return __sanitizer_get_current_allocated_bytes();
  }
#ifdef __EMSCRIPTEN__
  const struct mallinfo info = ::mallinfo();
  return static_cast<size_t>(info.uordblks);
#else
  const struct mallinfo2 info = ::mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

// Hands what the allocator keeps of freed blocks back to the system, so the
// resident figure is what the game holds, not what it once did. A page's
// memory never shrinks, so there is nothing to hand back there.
void releaseFreedMemory() {
#ifndef __EMSCRIPTEN__
  ::malloc_trim(0);
#endif
}

// The figure of a "Name:   123 kB" line of a status text.
bool statusField(const std::string& status, const char* name, size_t& kilobytes) {
  // The line break before the name lets it match only at the start of a line; the text gets one in
  // front as well, so that its first line can match.
  const std::string key = std::string("\n") + name + ":";
  const size_t at = ("\n" + status).find(key);
  if (at == std::string::npos) {
    return false;
  }
  unsigned long long value = 0;
  // The position counts the added line break, which the text itself lacks, hence the 1 taken off.
  // For "VmRSS: 12 kB" at the very start, at is 0 and the key has 7 characters, so reading begins
  // at offset 6, just past the colon.
  if (std::sscanf(status.c_str() + at + key.size() - 1, "%llu kB", &value) != 1) {
    return false;
  }
  kilobytes = static_cast<size_t>(value);
  return true;
}

}  // namespace

FrameStats::~FrameStats() {
  stop();
}

void FrameStats::start() {
  started_ = true;
  engine::Director::getInstance()->getScheduler().scheduleStep(this, kStepPriority,
                                                               [this](float) { sample(); });
}

void FrameStats::stop() {
  // The destructor stops too, so a second call has to do nothing.
  if (!started_) {
    return;
  }
  started_ = false;
  if (engine::Director* director = engine::Director::getInstanceIfAlive()) {
    director->getScheduler().unscheduleStep(this);
  }
}

void FrameStats::sample() {
  const auto now = std::chrono::steady_clock::now();
  if (haveLast_) {
    addFrameTime(std::chrono::duration<double, std::milli>(now - last_).count());
  }
  last_ = now;
  haveLast_ = true;
  ++frames_;
  texturePeak_ =
      std::max(texturePeak_, engine::Director::getInstance()->getTextureCache().getTotalBytes());
  nodePeak_ = std::max(nodePeak_, engine::Node::getLiveCount());
  engine::Scene* running = engine::Director::getInstance()->getRunningScene();
  if (running != scene_) {
    scene_ = running;
    if (runEndObserver_ && dynamic_cast<GameOverScene*>(running) != nullptr) {
      // The allocator keeps what the run scene freed; handed back first.
      releaseFreedMemory();
      runEndObserver_(++runsEnded_, summarize());
    }
  }
}

bool FrameStats::readResident(const std::string& status, Summary& summary) {
  size_t now = 0;
  size_t peak = 0;
  if (!statusField(status, "VmRSS", now) || !statusField(status, "VmHWM", peak)) {
    return false;
  }
  summary.residentKb = now;
  summary.residentPeakKb = peak;
  return true;
}

void FrameStats::addFrameTime(double ms) {
  if (stepCounts_.empty()) {
    stepCounts_.assign(kFineSteps + kCoarseSteps, 0);
  }
  ++stepCounts_[stepOf(ms)];
  ++timedFrames_;
  totalMs_ += ms;
  maxMs_ = std::max(maxMs_, ms);
}

size_t FrameStats::stepOf(double ms) {
  // A time of 0.42 ms lands in step 42. One of 250.4 ms is past the fine steps: 150 whole
  // milliseconds beyond 100 ms make step 10150, which stepMs() turns back into 250 ms.
  const double fine = std::round(std::max(ms, 0.0) * 100.0);
  if (fine < static_cast<double>(kFineSteps)) {
    return static_cast<size_t>(fine);
  }
  const double coarse = std::round(ms - stepMs(kFineSteps - 1));
  // The cap leads to step 19900, the last of the 19901 counters, so no time can index past the
  // table.
  return kFineSteps - 1 + static_cast<size_t>(std::min(coarse, static_cast<double>(kCoarseSteps)));
}

double FrameStats::stepMs(size_t step) {
  if (step < kFineSteps) {
    return static_cast<double>(step) / 100.0;
  }
  return static_cast<double>(kFineSteps - 1) / 100.0 + static_cast<double>(step - (kFineSteps - 1));
}

double FrameStats::percentile99() const {
  if (timedFrames_ == 0) {
    return 0.0;
  }
  // With 250 frames the rank is 248 (247.5 rounded up), and the first step whose running count
  // reaches 248 gives the answer.
  const auto rank = static_cast<uint64_t>(std::ceil(0.99 * static_cast<double>(timedFrames_)));
  uint64_t counted = 0;
  for (size_t step = 0; step < stepCounts_.size(); ++step) {
    counted += stepCounts_[step];
    if (counted >= rank) {
      return stepMs(step);
    }
  }
  return maxMs_;
}

FrameStats::Summary FrameStats::summarize() const {
  Summary summary;
  summary.frames = frames_;
  if (timedFrames_ > 0) {
    summary.meanMs = totalMs_ / static_cast<double>(timedFrames_);
    summary.p99Ms = percentile99();
    summary.maxMs = maxMs_;
  }
  if (engine::Director* director = engine::Director::getInstanceIfAlive()) {
    summary.textureBytes = director->getTextureCache().getTotalBytes();
  }
  summary.liveNodes = engine::Node::getLiveCount();
  summary.texturePeak = std::max(texturePeak_, summary.textureBytes);
  summary.nodePeak = std::max(nodePeak_, summary.liveNodes);
#ifdef __EMSCRIPTEN__
  // A page holds its whole memory from the moment it grew to it: what is
  // resident now is also its peak.
  summary.residentKb = emscripten_get_heap_size() / 1024;
  summary.residentPeakKb = summary.residentKb;
#else
  std::ostringstream status;
  status << std::ifstream("/proc/self/status").rdbuf();
  readResident(status.str(), summary);
#endif
  summary.heapKb = heapInUse() / 1024;
  return summary;
}

std::string FrameStats::describe(const Summary& s) {
  char line[320];
  std::snprintf(
      line, sizeof line,
      "frames %llu, frame time mean %.2f ms, p99 %.2f ms, max %.2f ms, texture bytes "
      "%zu now, %zu peak, live nodes %zu now, %zu peak, resident %zu kB now, %zu kB peak, "
      "heap %zu kB in use",
      static_cast<unsigned long long>(s.frames), s.meanMs, s.p99Ms, s.maxMs, s.textureBytes,
      s.texturePeak, s.liveNodes, s.nodePeak, s.residentKb, s.residentPeakKb, s.heapKb);
  return line;
}
