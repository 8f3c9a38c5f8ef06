/*
 * Draws a rectangular part of a sprite's frame, sized by a percentage. The setters clamp what they
 * are given, shownPart() turns percentage, midpoint and change rate into a rectangle in 0 to 1
 * content space, and draw() cuts the frame's quad to it, moving positions and texture coordinates
 * together so the picture is cropped, not squeezed. The sprite is held but not added as a child;
 * it supplies the size, quad, texture and blend mode.
 */
#include "engine/nodes/ProgressTimer.h"

#include <algorithm>

namespace engine {

namespace {

float clamp01(float value) {
  return std::min(1.0f, std::max(0.0f, value));
}

// The shown span along one axis: `fraction` of the whole, centred on the
// midpoint and pushed back inside 0 to 1.
void span(float midpoint, float fraction, float& low, float& high) {
  low = midpoint - fraction * 0.5f;
  high = midpoint + fraction * 0.5f;
  // A span that sticks out is shifted, not cut, so it keeps its length: midpoint 0 with fraction
  // 0.4 gives -0.2 to 0.2, then 0 to 0.4. That is how a bar with its midpoint at an edge fills
  // from that edge.
  if (low < 0.0f) {
    high -= low;
    low = 0.0f;
  }
  if (high > 1.0f) {
    low -= high - 1.0f;
    high = 1.0f;
  }
  low = clamp01(low);
}

Vertex lerp(const Vertex& a, const Vertex& b, float t) {
  Vertex out = a;
  out.position = PointF(a.position.x + (b.position.x - a.position.x) * t,
                        a.position.y + (b.position.y - a.position.y) * t);
  out.texCoord = PointF(a.texCoord.x + (b.texCoord.x - a.texCoord.x) * t,
                        a.texCoord.y + (b.texCoord.y - a.texCoord.y) * t);
  return out;
}

// The point at (s, t) of a quad in drawQuad order.
Vertex at(const Vertex quad[4], float s, float t) {
  return lerp(lerp(quad[0], quad[1], s), lerp(quad[2], quad[3], s), t);
}

float across(float value, float low, float high) {
  // An empty interval yields 0 instead of a division by zero.
  return high > low ? clamp01((value - low) / (high - low)) : 0.0f;
}

}  // namespace

bool ProgressTimer::setUp(Sprite* sprite) {
  if (sprite == nullptr || !Node::setUp()) {
    return false;
  }
  sprite_ = sprite;
  setAnchorPoint(PointF(0.5f, 0.5f));
  setContentSize(sprite->getContentSize());
  return true;
}

void ProgressTimer::setMidpoint(const PointF& midpoint) {
  midpoint_ = PointF(clamp01(midpoint.x), clamp01(midpoint.y));
}

void ProgressTimer::setBarChangeRate(const PointF& rate) {
  changeRate_ = PointF(clamp01(rate.x), clamp01(rate.y));
}

void ProgressTimer::setPercentage(float percentage) {
  percentage_ = std::min(100.0f, std::max(0.0f, percentage));
}

RectF ProgressTimer::shownPart() const {
  const float alpha = percentage_ / 100.0f;
  float x0 = 0.0f;
  float x1 = 0.0f;
  float y0 = 0.0f;
  float y1 = 0.0f;
  // The rate blends between a whole axis and one that follows the percentage: at 40 % a rate of 1
  // shows 0.4, a rate of 0 shows 1, and a rate of 0.5 shows 0.7.
  span(midpoint_.x, 1.0f - changeRate_.x + alpha * changeRate_.x, x0, x1);
  span(midpoint_.y, 1.0f - changeRate_.y + alpha * changeRate_.y, y0, y1);
  return RectF(x0, y0, x1 - x0, y1 - y0);
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
                         const ColorRGBA& color) {
  Vertex quad[4];
  if (opacity == 0 || percentage_ <= 0.0f || !sprite_->getFrameQuad(quad)) {
    return;
  }
  const RectF part = shownPart();
  const SizeF& size = getContentSize();
  // The frame may be trimmed: map the shown part of the content onto it.
  const float left = quad[0].position.x;
  const float right = quad[1].position.x;
  const float bottom = quad[0].position.y;
  const float top = quad[2].position.y;
  // For a frame covering 20 to 80 of a content 100 wide, a part ending at 50 gives (50 - 20) / 60
  // = 0.5. A part ending at 10 clamps to 0 at both ends, and the check below skips the draw.
  const float s0 = across(part.getMinX() * size.width, left, right);
  const float s1 = across(part.getMaxX() * size.width, left, right);
  const float t0 = across(part.getMinY() * size.height, bottom, top);
  const float t1 = across(part.getMaxY() * size.height, bottom, top);
  if (s1 <= s0 || t1 <= t0) {
    return;
  }
  Vertex corners[4] = {at(quad, s0, t0), at(quad, s1, t0), at(quad, s0, t1), at(quad, s1, t1)};
  const ColorRGBA tint(color.r, color.g, color.b, opacity);
  for (Vertex& corner : corners) {
    corner.position = transform.apply(corner.position);
    corner.color = tint;
  }
  renderer.drawQuad(sprite_->getTexture(), corners, sprite_->getBlendMode());
}

}  // namespace engine
