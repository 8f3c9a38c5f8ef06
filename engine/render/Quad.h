#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/ColorRGBA.h"
#include "engine/base/RectF.h"
#include "engine/render/Renderer.h"

namespace engine {

// The corners of an upright rectangle of a node, for Renderer::drawQuad:
// `local` in the node's space (y up), `texture` the part of the texture it
// shows (0 to 1, v down from the top row), every corner in `tint`.
inline void makeQuad(const RectF& local, const RectF& texture, const AffineTransform& transform,
                     const ColorRGBA& tint, Vertex corners[4]) {
  const float x[2] = {local.getMinX(), local.getMaxX()};
  const float y[2] = {local.getMinY(), local.getMaxY()};
  const float u[2] = {texture.getMinX(), texture.getMaxX()};
  const float v[2] = {texture.getMaxY(), texture.getMinY()};
  for (int i = 0; i < 4; ++i) {
    corners[i].position = transform.apply(PointF(x[i % 2], y[i / 2]));
    corners[i].texCoord = PointF(u[i % 2], v[i / 2]);
    corners[i].color = tint;
  }
}

}  // namespace engine
