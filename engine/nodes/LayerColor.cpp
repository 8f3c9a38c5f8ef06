/*
 * Fills the layer's content rectangle with one colour, splitting its alpha off into the node's
 * opacity at set-up.
 */
#include "engine/nodes/LayerColor.h"

#include "engine/nodes/NodeServices.h"
#include "engine/render/Quad.h"

namespace engine {

bool LayerColor::setUp(const ColorRGBA& color, const SizeF& size) {
  if (!Layer::setUp()) {
    return false;
  }
  // The width alone decides: -1 takes the visible size, while 0 by 0 is kept.
  setContentSize(size.width < 0.0f ? NodeServices::get().getVisibleSize() : size);
  setColor(ColorRGBA(color.r, color.g, color.b));
  setOpacity(color.a);
  return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
                      const ColorRGBA& color) {
  if (opacity == 0) {
    return;
  }
  const SizeF& size = getContentSize();
  Vertex corners[4];
  makeQuad(RectF(0.0f, 0.0f, size.width, size.height), RectF(0.0f, 0.0f, 1.0f, 1.0f), transform,
           ColorRGBA(color.r, color.g, color.b, opacity), corners);
  // No texture: the corner colours alone fill the quad.
  renderer.drawQuad(nullptr, corners, BlendMode::Normal);
}

}  // namespace engine
