#pragma once

#include <vector>

#include "engine/base/ColorRGBA.h"
#include "engine/base/PointF.h"
#include "engine/base/RectF.h"
#include "engine/base/SizeF.h"

namespace engine {

class Texture;

// How a triangle's colour meets what is already drawn.
enum class BlendMode {
  // Straight alpha over the destination.
  Normal,
  // Source times its alpha added to the destination (glows, fire).
  Additive,
  // Destination times source, faded by the source's alpha (shadows).
  Multiply,
  // One minus the product of the inverses (light that never oversaturates).
  Screen,
};

// One corner of a drawn triangle. Position is in design space (the scene's
// world space, y up); texture coordinates run 0 to 1 across the texture,
// v downwards from its top row; the colour multiplies the texel and carries
// the node's tint and opacity.
struct Vertex {
  PointF position;
  PointF texCoord;
  ColorRGBA color;
};

// Where a frame is drawn. The director brackets every frame with
// beginFrame and endFrame and visits the running scene in between; nodes
// draw through drawTriangles and drawQuad. Triangles that share a texture
// and blend mode are drawn together, so callers need not group them.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // `designToPixels` maps design units to the target's pixels. Clears the
  // target and resets the scissor stack.
  virtual void beginFrame(const ColorRGBA& clearColor, float designToPixels) = 0;
  virtual void endFrame() = 0;

  // Draws `indexCount / 3` triangles whose corners index `vertices`. A null
  // texture draws the vertex colours alone.
  virtual void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount, BlendMode blend) = 0;
  void drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                     const std::vector<int>& indices, BlendMode blend) {
    drawTriangles(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                  static_cast<int>(indices.size()), blend);
  }
  // A quadrilateral from its corners in the order bottom-left, bottom-right,
  // top-left, top-right (as seen before any mirroring).
  virtual void drawQuad(const Texture* texture, const Vertex corners[4], BlendMode blend) = 0;

  // Clips every later draw to `designRect` (design space), intersected with
  // the clip already in force, until the matching popScissor.
  virtual void pushScissor(const RectF& designRect) = 0;
  virtual void popScissor() = 0;
};

}  // namespace engine
