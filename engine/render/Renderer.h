#pragma once

#include "engine/base/ColorRGBA.h"
#include "engine/base/SizeF.h"

namespace engine {

// Where a frame is drawn. The director brackets every frame with
// beginFrame and endFrame and visits the running scene in between.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // `designToPixels` maps design units to the target's pixels.
  virtual void beginFrame(const ColorRGBA& clearColor, float designToPixels) = 0;
  virtual void endFrame() = 0;
};

}  // namespace engine
