#include "action/FxCountDown.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "action/AppHelper.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"

namespace {

// The engine's assertion format: message, then the source file and line.
void report(const char* message, int line) {
  const char* slash = std::strrchr(__FILE__, '/');
  engine::logError("Assert failed: %s (%s:%d)", message, slash != nullptr ? slash + 1 : __FILE__,
                   line);
}

}  // namespace

FxCountDown* FxCountDown::create(float duration, int from, int to, int steps, std::string suffix) {
  FxCountDown* count = engine::createWithSetUp<FxCountDown>();
  if (count != nullptr) {
    count->initWithDuration(duration, from, to, steps, std::move(suffix));
  }
  return count;
}

bool FxCountDown::initWithDuration(float duration, int from, int to, int steps,
                                   std::string suffix) {
  if (!setUpInterval(duration)) {
    return false;
  }
  // Kept even when refused, so that the count still ends on its end value.
  to_ = to;
  suffix_ = std::move(suffix);
  // Without a step there is no tick interval: dividing by zero would give
  // endless ticks of an endless size.
  if (from == to || steps < 1) {
    report("params not valid in FxCountDown", __LINE__);
    valid_ = false;
    return false;
  }
  from_ = from;
  current_ = static_cast<float>(from);
  tickInterval_ = duration / static_cast<float>(steps);
  perTick_ = static_cast<float>(std::abs(static_cast<long>(to) - from)) / static_cast<float>(steps);
  valid_ = true;
  return true;
}

void FxCountDown::startWithTarget(engine::Node* target) {
  ActionInterval::startWithTarget(target);
  current_ = static_cast<float>(from_);
  ticksDone_ = 0;
  label_ = dynamic_cast<engine::Label*>(target);
  if (label_ == nullptr) {
    report("target not supported in FxCountDown", __LINE__);
  }
}

std::string FxCountDown::textOf(int value) const {
  const std::string number = AppHelper::ConvertNumberToString(value);
  return suffix_.empty() ? number : number + " " + suffix_;
}

void FxCountDown::update(float progress) {
  if (label_ == nullptr || !valid_) {
    return;
  }
  // Ticks fall every tick interval of the action's own time.
  const double now = static_cast<double>(progress) * getDuration();
  if (now + kTimeTolerance < static_cast<double>(ticksDone_) * tickInterval_) {
    return;
  }
  current_ += to_ > from_ ? perTick_ : -perTick_;
  ++ticksDone_;
  const float oldWidth = label_->getContentSize().width;
  label_->setString(textOf(static_cast<int>(current_)));
  const float newWidth = label_->getContentSize().width;
  label_->setPositionX(label_->getPositionX() + (oldWidth - newWidth) * 0.5f);
}

void FxCountDown::stop() {
  if (label_ != nullptr) {
    label_->setString(textOf(to_));
  }
  label_ = nullptr;
  ActionInterval::stop();
}

engine::Action* FxCountDown::reverse() const {
  report("reverse() not supported in FxCountDown", __LINE__);
  return nullptr;
}

engine::Action* FxCountDown::clone() const {
  report("clone() not supported in FxCountDown", __LINE__);
  return nullptr;
}
