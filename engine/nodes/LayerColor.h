#pragma once

#include "engine/nodes/Layer.h"

namespace engine {

// A layer filled with one colour: dimmed backgrounds behind popups. The
// colour's alpha becomes the node's opacity, so fades work on it.
class LayerColor : public Layer {
 public:
  // As large as the visible screen.
  static LayerColor* create(const ColorRGBA& color) {
    return createWithSetUp<LayerColor>(color, SizeF(-1.0f, -1.0f));
  }
  static LayerColor* create(const ColorRGBA& color, float width, float height) {
    return createWithSetUp<LayerColor>(color, SizeF(width, height));
  }
  // A negative size means the visible size.
  bool setUp(const ColorRGBA& color, const SizeF& size);

  void draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
            const ColorRGBA& color) override;
};

}  // namespace engine
