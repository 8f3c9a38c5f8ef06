#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades the target to fully transparent.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration) { return createWithSetUp<FadeOut>(duration); }
  bool setUp(float duration) { return FadeTo::setUp(duration, 0); }
};

}  // namespace engine
