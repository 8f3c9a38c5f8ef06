#pragma once

#include <string>

#include "engine/assets/TextImage.h"
#include "engine/assets/Texture.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"

namespace engine {

// Text in a TrueType font. The content size is the size of the text block
// in design units (the shadow draws outside it). The text is drawn into a
// texture of the label's own, rebuilt only when the text or its style
// changes; the node's colour and opacity tint that texture when drawn.
class Label : public Node {
 public:
  // `fontSize` and `dimensions` in design units; a dimensions width above 0
  // is the maximum line width.
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                              const SizeF& dimensions = SizeF(),
                              TextHAlignment alignment = TextHAlignment::Left) {
    return createWithSetUp<Label>(text, fontFile, fontSize, dimensions, alignment);
  }
  bool setUp(const std::string& text, const std::string& fontFile, float fontSize,
             const SizeF& dimensions, TextHAlignment alignment);

  const std::string& getString() const { return text_; }
  void setString(const std::string& text);
  const std::string& getFontFile() const { return fontFile_; }
  float getFontSize() const { return fontSize_; }

  const ColorRGBA& getTextColor() const { return style_.color; }
  void setTextColor(const ColorRGBA& color);
  TextHAlignment getAlignment() const { return style_.alignment; }
  void setAlignment(TextHAlignment alignment);
  // Design units; 0 never wraps.
  float getMaxLineWidth() const { return maxLineWidth_; }
  void setMaxLineWidth(float width);
  // Offset in design units, y up; blur in design units.
  void enableShadow(const ColorRGBA& color, const SizeF& offset, float blur);
  void disableShadow();
  void enableOutline(const ColorRGBA& color, float size);
  void disableOutline();

  // Null while the text is empty or no font could be opened.
  Texture* getTexture() const { return texture_.get(); }

  void draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
            const ColorRGBA& color) override;

 private:
  void setStyle(const TextStyle& style);
  TextStyle pixelStyle() const;
  void rebuild();

  std::string text_;
  std::string fontFile_;
  float fontSize_ = 12.0f;
  float maxLineWidth_ = 0.0f;
  float shadowBlur_ = 0.0f;
  float outline_ = 0.0f;
  PointF shadowOffset_;
  // Colours and switches as set; sizes are kept in design units above and
  // turned into pixels when the text is drawn.
  TextStyle style_;
  RefPtr<Texture> texture_;
  RectF textureRect_;
};

}  // namespace engine
