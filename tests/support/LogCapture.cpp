/*
 * Swaps in a log sink that stores lines and keeps the old one for later.
 */
#include "support/LogCapture.h"

#include <algorithm>

LogCapture::LogCapture() {
  previous_ = engine::setLogSink([this](const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
  // Must happen before lines_ goes, since the installed sink writes to it.
  engine::setLogSink(std::move(previous_));
}

bool LogCapture::contains(const std::string& text) const {
  return std::any_of(lines_.begin(), lines_.end(), [&text](const std::string& line) {
    return line.find(text) != std::string::npos;
  });
}
