/*
 * Renders text into a texture and shows that texture as a single quad. The setters compare a new
 * value with the kept one and go through rebuild only when something differs, so setting the same
 * text each frame costs no rendering. Sizes stay in design units; pixelStyle multiplies them by
 * the content scale factor for a rebuild, and rebuild divides the picture's pixel sizes by it
 * again for the content size and the quad.
 */
#include "engine/nodes/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FontCache.h"
#include "engine/nodes/NodeServices.h"
#include "engine/render/Quad.h"

namespace engine {

namespace {

// Rounds to the nearest pixel, halves away from zero: 12.5 units at scale 1 give 13, where a plain
// cast would give 12.
int toPixels(float designUnits, float scale) {
  return static_cast<int>(std::lround(designUnits * scale));
}

}  // namespace

bool Label::setUp(const std::string& text, const std::string& fontFile, float fontSize,
                  const SizeF& dimensions, TextHAlignment alignment) {
  if (!Node::setUp()) {
    return false;
  }
  setAnchorPoint(PointF(0.5f, 0.5f));
  // The fields are written directly, not through the setters, so the text is rendered once, with
  // everything in place.
  text_ = text;
  fontFile_ = fontFile;
  fontSize_ = fontSize;
  maxLineWidth_ = dimensions.width > 0.0f ? dimensions.width : 0.0f;
  style_.alignment = alignment;
  rebuild();
  return true;
}

void Label::setString(const std::string& text) {
  if (text != text_) {
    text_ = text;
    rebuild();
  }
}

void Label::setStyle(const TextStyle& style) {
  if (style != style_) {
    style_ = style;
    rebuild();
  }
}

void Label::setTextColor(const ColorRGBA& color) {
  TextStyle style = style_;
  style.color = color;
  setStyle(style);
}

void Label::setAlignment(TextHAlignment alignment) {
  TextStyle style = style_;
  style.alignment = alignment;
  setStyle(style);
}

void Label::setMaxLineWidth(float width) {
  // Clamped before the comparison, so a negative width on a label that does not wrap equals the
  // kept 0 and causes no rebuild.
  width = std::max(0.0f, width);
  if (width != maxLineWidth_) {
    maxLineWidth_ = width;
    rebuild();
  }
}

void Label::enableShadow(const ColorRGBA& color, const SizeF& offset, float blur) {
  TextStyle style = style_;
  style.shadow = true;
  style.shadowColor = color;
  blur = std::max(0.0f, blur);
  // Offset and blur live outside style_, so setStyle would miss a change to them alone; they are
  // compared here.
  if (style == style_ && offset.width == shadowOffset_.x && offset.height == shadowOffset_.y &&
      blur == shadowBlur_) {
    return;
  }
  shadowOffset_ = PointF(offset.width, offset.height);
  shadowBlur_ = blur;
  style_ = style;
  rebuild();
}

void Label::disableShadow() {
  TextStyle style = style_;
  style.shadow = false;
  setStyle(style);
}

void Label::enableOutline(const ColorRGBA& color, float size) {
  TextStyle style = style_;
  // Just a switch here: the width stays in outline_, and pixelStyle puts the pixel width in this
  // field.
  style.outline = 1;
  style.outlineColor = color;
  size = std::max(0.0f, size);
  if (style == style_ && size == outline_) {
    return;
  }
  outline_ = size;
  style_ = style;
  rebuild();
}

void Label::disableOutline() {
  outline_ = 0.0f;
  TextStyle style = style_;
  style.outline = 0;
  setStyle(style);
}

TextStyle Label::pixelStyle() const {
  const float scale = NodeServices::get().getContentScaleFactor();
  TextStyle style = style_;
  style.maxLineWidth = toPixels(maxLineWidth_, scale);
  style.shadowOffset = PointF(shadowOffset_.x * scale, shadowOffset_.y * scale);
  style.shadowBlur = toPixels(shadowBlur_, scale);
  // An outline that is on gets at least one pixel: 0.3 units at scale 1 round to 0 and become 1.
  style.outline = style_.outline > 0 ? std::max(1, toPixels(outline_, scale)) : 0;
  return style;
}

void Label::rebuild() {
  // Dropped first, so a failed render leaves no stale text: the texture stays null, draw skips it
  // and the content size becomes empty.
  texture_.reset();
  const float scale = NodeServices::get().getContentScaleFactor();
  FontCache& fonts = NodeServices::get().getFontCache();
  const int pixelSize = toPixels(fontSize_, scale);
  const TextStyle style = pixelStyle();
  TTF_Font* font = fonts.getFont(fontFile_, pixelSize);
  TTF_Font* outlineFont =
      style.outline > 0 ? fonts.getFont(fontFile_, pixelSize, style.outline) : nullptr;
  TextImage text;
  if (!TextImage::render(font, outlineFont, text_, style, text) || text.image.empty()) {
    setContentSize(SizeF());
    return;
  }
  const float w = static_cast<float>(text.image.width);
  const float h = static_cast<float>(text.image.height);
  // Where the whole picture lies around the text block, in design units.
  const float below = h - static_cast<float>(text.contentTop + text.contentHeight);
  // The origin is the text block's lower left corner, so margins lie at negative coordinates. A
  // picture 60 pixels high with contentTop 4 and contentHeight 50 has 6 below; at scale 2 the quad
  // starts at y -3.
  textureRect_ = RectF(-text.contentLeft / scale, -below / scale, w / scale, h / scale);
  setContentSize(SizeF(text.contentWidth / scale, text.contentHeight / scale));
  texture_ = Texture::create("label:" + text_, std::move(text.image));
}

void Label::draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
                 const ColorRGBA& color) {
  if (!texture_ || opacity == 0) {
    return;
  }
  Vertex corners[4];
  makeQuad(textureRect_, RectF(0.0f, 0.0f, 1.0f, 1.0f), transform,
           ColorRGBA(color.r, color.g, color.b, opacity), corners);
  renderer.drawQuad(texture_.get(), corners, BlendMode::Normal);
}

}  // namespace engine
