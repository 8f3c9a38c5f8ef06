/*
 * Lays out text with an SDL_ttf font and composes fill, outline and shadow into one RGBA picture.
 * render breaks the text into lines, sizes the block by the widest and lets renderBlock draw it; a
 * shadow then goes beneath the block on a larger picture. Layers are combined by blendOver, on
 * tightly packed rows with straight alpha. The font's outline setting is shared state: lines are
 * measured with it at 0, and it is put back to 0 after each outlined line.
 */
#include "engine/assets/TextImage.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {

// An empty text, or one SDL_ttf cannot measure, counts as 0 wide.
int textWidth(TTF_Font* font, const std::string& text) {
  int width = 0;
  int height = 0;
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) {
    return 0;
  }
  return width;
}

// Fills each line greedily, measuring the whole joined line rather than adding up word widths.
// With a limit of 50, if "aa bb" measures 45 and "aa bb cc" 70, the lines are "aa bb" and "cc".
// Spaces at the start of a line are dropped, since an empty line takes the next word without a
// separator.
void wrapParagraph(TTF_Font* font, const std::string& paragraph, int maxWidth,
                   std::vector<std::string>& lines) {
  std::string line;
  size_t start = 0;
  // Using <= lets an empty paragraph run once, so a blank line in the text stays a line.
  while (start <= paragraph.size()) {
    size_t end = paragraph.find(' ', start);
    if (end == std::string::npos) {
      end = paragraph.size();
    }
    const std::string word = paragraph.substr(start, end - start);
    const std::string joined = line.empty() ? word : line + " " + word;
    if (!line.empty() && textWidth(font, joined) > maxWidth) {
      lines.push_back(line);
      line = word;
    } else {
      line = joined;
    }
    start = end + 1;
  }
  lines.push_back(line);
}

// Straight-alpha "over": `top` drawn onto `base` at (x, y), clipped.
void blendOver(Image& base, const Image& top, int x, int y) {
  for (int row = 0; row < top.height; ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= base.height) {
      continue;
    }
    for (int col = 0; col < top.width; ++col) {
      const int tx = x + col;
      if (tx < 0 || tx >= base.width) {
        continue;
      }
      const uint8_t* s = &top.pixels[(static_cast<size_t>(row) * top.width + col) * 4];
      uint8_t* d = &base.pixels[(static_cast<size_t>(ty) * base.width + tx) * 4];
      const float sa = s[3] / 255.0f;
      const float da = d[3] / 255.0f;
      const float outA = sa + da * (1.0f - sa);
      // Both pixels are fully transparent here; going on would divide by zero.
      if (outA <= 0.0f) {
        continue;
      }
      for (int c = 0; c < 3; ++c) {
        // Dividing by the resulting alpha takes the weighting out again, which keeps the colour
        // straight. White at alpha 128 over opaque black gives 128 grey at alpha 255.
        d[c] = static_cast<uint8_t>(std::lround((s[c] * sa + d[c] * da * (1.0f - sa)) / outA));
      }
      d[3] = static_cast<uint8_t>(std::lround(outA * 255.0f));
    }
  }
}

bool renderLine(TTF_Font* font, const std::string& line, const ColorRGBA& color, Image& out) {
  // The glyphs are drawn opaque and the colour's own alpha is applied to the finished pixels
  // below.
  const SDL_Color sdlColor{color.r, color.g, color.b, 255};
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.c_str(), sdlColor);
  if (glyphs == nullptr) {
    logWarning("Label: cannot draw \"%s\": %s", line.c_str(), TTF_GetError());
    return false;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(glyphs);
  if (rgba == nullptr) {
    logWarning("Label: cannot convert \"%s\": %s", line.c_str(), SDL_GetError());
    return false;
  }
  out.width = rgba->w;
  out.height = rgba->h;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height * 4);
  for (int row = 0; row < out.height; ++row) {
    // Rows are copied one by one because a surface's pitch may be larger than its width times 4,
    // while Image rows have no padding.
    const auto* source = static_cast<const uint8_t*>(rgba->pixels) + row * rgba->pitch;
    std::copy(source, source + out.width * 4,
              &out.pixels[static_cast<size_t>(row) * out.width * 4]);
  }
  for (size_t i = 3; i < out.pixels.size(); i += 4) {
    // Scales the glyph coverage by the colour's alpha, rounding down: coverage 200 at alpha 128
    // becomes 100.
    out.pixels[i] = static_cast<uint8_t>(out.pixels[i] * color.a / 255u);
  }
  SDL_FreeSurface(rgba);
  return true;
}

// A blurred copy of the text's alpha in the shadow colour (box blur, run
// once across and once down).
Image shadowOf(const Image& text, const ColorRGBA& color, int blur) {
  // The copy supplies the size; its pixels are all overwritten at the end.
  Image shadow = text;
  std::vector<float> alpha(static_cast<size_t>(text.width) * text.height);
  for (size_t i = 0; i < alpha.size(); ++i) {
    alpha[i] = text.pixels[i * 4 + 3] * (color.a / 255.0f);
  }
  auto pass = [&](int dx, int dy) {
    std::vector<float> next(alpha.size(), 0.0f);
    for (int y = 0; y < text.height; ++y) {
      for (int x = 0; x < text.width; ++x) {
        float sum = 0.0f;
        for (int k = -blur; k <= blur; ++k) {
          const int sx = x + k * dx;
          const int sy = y + k * dy;
          if (sx >= 0 && sy >= 0 && sx < text.width && sy < text.height) {
            sum += alpha[static_cast<size_t>(sy) * text.width + sx];
          }
        }
        // The divisor stays the full window at the borders, so whatever lies outside counts as
        // transparent. With blur 1, a lone alpha of 255 becomes three pixels of 85 after the pass
        // across, then nine of about 28 after the pass down.
        next[static_cast<size_t>(y) * text.width + x] = sum / (2 * blur + 1);
      }
    }
    alpha.swap(next);
  };
  if (blur > 0) {
    pass(1, 0);
    pass(0, 1);
  }
  for (size_t i = 0; i < alpha.size(); ++i) {
    shadow.pixels[i * 4 + 0] = color.r;
    shadow.pixels[i * 4 + 1] = color.g;
    shadow.pixels[i * 4 + 2] = color.b;
    shadow.pixels[i * 4 + 3] = static_cast<uint8_t>(std::min(255.0f, alpha[i]));
  }
  return shadow;
}

// The lines drawn with outline and fill into one picture of the block.
bool renderBlock(TTF_Font* font, const std::vector<std::string>& lines, const TextStyle& style,
                 int blockWidth, Image& block) {
  const int outline = std::max(0, style.outline);
  const int skip = TTF_FontLineSkip(font);
  block.width = blockWidth;
  // The last line needs its full height rather than the line skip. Three lines with skip 20,
  // height 18 and outline 2 give 40 + 18 + 4 = 62. wrapLines returns at least one line, so the
  // subtraction does not wrap around.
  block.height = skip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font) + 2 * outline;
  block.pixels.assign(static_cast<size_t>(block.width) * block.height * 4, 0);
  for (size_t i = 0; i < lines.size(); ++i) {
    // A blank line draws nothing but keeps its room, as y comes from the line's index.
    if (lines[i].empty()) {
      continue;
    }
    const int width = textWidth(font, lines[i]) + 2 * outline;
    int x = 0;
    if (style.alignment == TextHAlignment::Center) {
      x = (blockWidth - width) / 2;
    } else if (style.alignment == TextHAlignment::Right) {
      x = blockWidth - width;
    }
    const int y = skip * static_cast<int>(i);
    Image pixels;
    if (outline > 0) {
      TTF_SetFontOutline(font, outline);
      const bool drawn = renderLine(font, lines[i], style.outlineColor, pixels);
      // Reset before the result is checked, so that a failed draw does not leave the font outlined
      // for the next measurement.
      TTF_SetFontOutline(font, 0);
      if (!drawn) {
        return false;
      }
      blendOver(block, pixels, x, y);
    }
    if (!renderLine(font, lines[i], style.color, pixels)) {
      return false;
    }
    // The outlined picture is larger by the outline on each side, so the fill is moved in by that
    // much to sit in its middle. It goes on second to cover the outline's inside.
    blendOver(block, pixels, x + outline, y + outline);
  }
  return true;
}

}  // namespace

// A field added to TextStyle must be compared here too, or styles that look different count as
// equal. Shadow settings count even while the shadow is off.
bool TextStyle::operator==(const TextStyle& o) const {
  return color == o.color && alignment == o.alignment && maxLineWidth == o.maxLineWidth &&
         shadow == o.shadow && shadowColor == o.shadowColor && shadowOffset.x == o.shadowOffset.x &&
         shadowOffset.y == o.shadowOffset.y && shadowBlur == o.shadowBlur && outline == o.outline &&
         outlineColor == o.outlineColor;
}

std::vector<std::string> TextImage::wrapLines(TTF_Font* font, const std::string& text,
                                              int maxLineWidth) {
  std::vector<std::string> lines;
  size_t start = 0;
  // As in wrapParagraph, <= keeps the last empty piece: "a\n" gives "a" and an empty line.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      end = text.size();
    }
    const std::string paragraph = text.substr(start, end - start);
    if (maxLineWidth > 0) {
      wrapParagraph(font, paragraph, maxLineWidth, lines);
    } else {
      lines.push_back(paragraph);
    }
    start = end + 1;
  }
  return lines;
}

bool TextImage::render(TTF_Font* font, const std::string& text, const TextStyle& style,
                       TextImage& out) {
  // Cleared first, so an empty text or a failure leaves an empty picture behind.
  out = TextImage();
  if (font == nullptr || text.empty()) {
    return font != nullptr;
  }
  const int outline = std::max(0, style.outline);
  TTF_SetFontOutline(font, 0);
  const std::vector<std::string> lines = wrapLines(font, text, style.maxLineWidth);
  int widest = 0;
  for (const std::string& line : lines) {
    widest = std::max(widest, textWidth(font, line) + 2 * outline);
  }
  // A line limit sets the least width, which gives alignment a fixed box. Wrapping ignores the
  // outline, so a line can still come out wider than the limit, and the block then grows to hold
  // it.
  const int blockWidth = style.maxLineWidth > 0 ? std::max(style.maxLineWidth, widest) : widest;
  Image block;
  if (!renderBlock(font, lines, style, blockWidth, block)) {
    return false;
  }
  out.contentWidth = block.width;
  out.contentHeight = block.height;
  if (!style.shadow) {
    out.image = std::move(block);
    return true;
  }
  const int blur = std::max(0, style.shadowBlur);
  const int dx = static_cast<int>(std::lround(style.shadowOffset.x));
  // The offset has y up and the picture y down, hence the sign change.
  const int dy = -static_cast<int>(std::lround(style.shadowOffset.y));
  // Leaves room on the left and top only for a shadow that reaches there. A 100 by 20 block with
  // offset (2, -2) and blur 3 sits at (3, 3) in a picture of 108 by 28.
  out.contentLeft = std::max(0, -dx) + blur;
  out.contentTop = std::max(0, -dy) + blur;
  out.image.width = block.width + std::abs(dx) + 2 * blur;
  out.image.height = block.height + std::abs(dy) + 2 * blur;
  out.image.pixels.assign(static_cast<size_t>(out.image.width) * out.image.height * 4, 0);
  // shadowOf keeps the size of its input, so the block first gets a margin for the blur to spread
  // into.
  Image padded;
  padded.width = block.width + 2 * blur;
  padded.height = block.height + 2 * blur;
  padded.pixels.assign(static_cast<size_t>(padded.width) * padded.height * 4, 0);
  blendOver(padded, block, blur, blur);
  // The margin is taken off again so that the shadow's text, not its padding, lands at the offset.
  // The shadow must be drawn before the block to lie beneath it.
  blendOver(out.image, shadowOf(padded, style.shadowColor, blur), out.contentLeft + dx - blur,
            out.contentTop + dy - blur);
  blendOver(out.image, block, out.contentLeft, out.contentTop);
  return true;
}

}  // namespace engine
