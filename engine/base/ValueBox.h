#pragma once

#include "engine/base/RefCounted.h"

namespace engine {

// A shared boxed value, used where an event payload must be a shared object.
template <typename T>
class ValueBox : public RefCounted {
 public:
  static ValueBox* create(T value) { return createWithSetUp<ValueBox>(value); }

  bool setUp(T value) {
    value_ = value;
    return true;
  }
  T getValue() const { return value_; }
  void setValue(T value) { value_ = value; }

 private:
  T value_{};
};

using IntBox = ValueBox<int>;
using FloatBox = ValueBox<float>;
using BoolBox = ValueBox<bool>;

}  // namespace engine
