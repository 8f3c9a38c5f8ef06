#include "model/RunSpeed.h"

namespace {

// Ten percent more, worked out in double as the speeds always were.
float raised(float speed) {
  return static_cast<float>(static_cast<double>(speed) + speed * 0.1);
}

}  // namespace

void RunSpeed::reset() {
  *this = RunSpeed();
}

void RunSpeed::raise() {
  if (isInvisible()) {
    temp_ = raised(temp_);
  } else {
    current_ = raised(current_);
  }
}

void RunSpeed::startInvisible() {
  if (!isInvisible()) {
    temp_ = current_;
    current_ = kInvisible;
  }
}
