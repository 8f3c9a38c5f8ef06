#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades the target to fully opaque.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration) { return createWithSetUp<FadeIn>(duration); }
  bool setUp(float duration) { return FadeTo::setUp(duration, 255); }
};

}  // namespace engine
