#include "desktop/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "engine/core/Director.h"
#include "engine/nodes/Node.h"

FrameStats::~FrameStats() {
  stop();
}

void FrameStats::start() {
  started_ = true;
  engine::Director::getInstance()->getScheduler().scheduleStep(this, kStepPriority,
                                                               [this](float) { sample(); });
}

void FrameStats::stop() {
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
    frameMs_.push_back(std::chrono::duration<double, std::milli>(now - last_).count());
  }
  last_ = now;
  haveLast_ = true;
  ++frames_;
  texturePeak_ =
      std::max(texturePeak_, engine::Director::getInstance()->getTextureCache().getTotalBytes());
  nodePeak_ = std::max(nodePeak_, engine::Node::getLiveCount());
}

double FrameStats::percentile99(std::vector<double> frameMs) {
  if (frameMs.empty()) {
    return 0.0;
  }
  const size_t rank =
      static_cast<size_t>(std::ceil(0.99 * static_cast<double>(frameMs.size()))) - 1;
  std::nth_element(frameMs.begin(), frameMs.begin() + static_cast<std::ptrdiff_t>(rank),
                   frameMs.end());
  return frameMs[rank];
}

FrameStats::Summary FrameStats::summarize() const {
  Summary summary;
  summary.frames = frames_;
  if (!frameMs_.empty()) {
    summary.meanMs = std::accumulate(frameMs_.begin(), frameMs_.end(), 0.0) /
                     static_cast<double>(frameMs_.size());
    summary.p99Ms = percentile99(frameMs_);
    summary.maxMs = *std::max_element(frameMs_.begin(), frameMs_.end());
  }
  if (engine::Director* director = engine::Director::getInstanceIfAlive()) {
    summary.textureBytes = director->getTextureCache().getTotalBytes();
  }
  summary.liveNodes = engine::Node::getLiveCount();
  summary.texturePeak = std::max(texturePeak_, summary.textureBytes);
  summary.nodePeak = std::max(nodePeak_, summary.liveNodes);
  return summary;
}

std::string FrameStats::describe(const Summary& s) {
  char line[256];
  std::snprintf(line, sizeof line,
                "frames %llu, frame time mean %.2f ms, p99 %.2f ms, max %.2f ms, texture bytes "
                "%zu now, %zu peak, live nodes %zu now, %zu peak",
                static_cast<unsigned long long>(s.frames), s.meanMs, s.p99Ms, s.maxMs,
                s.textureBytes, s.texturePeak, s.liveNodes, s.nodePeak);
  return line;
}
