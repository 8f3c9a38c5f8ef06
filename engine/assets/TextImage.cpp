/*
 * Turns a string and a style into one picture of straight-alpha RGBA pixels. The text is first
 * broken into lines measured with the font, then each line is drawn by SDL_ttf and laid into a
 * block, the outline beneath the fill. When a shadow is wanted, the finished block is blurred into
 * a recoloured copy, and both are put into a larger picture that has room for the offset and the
 * blur. The outline has to be the same amount in the font and in the style, since the style's
 * number alone sets the spacing here. The font handles belong to the caller.
 */
#include "engine/assets/TextImage.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Width in pixels as SDL_ttf measures it. Empty text and a failed measurement both count as 0, so
// a failure never forces a line break.
int textWidth(TTF_Font* font, const std::string& text) {
  int width = 0;
  int height = 0;
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) {
    return 0;
  }
  return width;
}

// Greedy wrapping: words join the current line while the joined text still fits. With 10-pixel
// characters and a limit of 50, "aa bb cc" gives "aa bb" (exactly 50 fits) and then "cc". The
// whole joined line is measured each time, not a sum of word widths, so kerning and spaces count.
void wrapParagraph(TTF_Font* font, const std::string& paragraph, int maxWidth,
                   std::vector<std::string>& lines) {
  std::string line;
  size_t start = 0;
  // The bound is <= so that an empty paragraph passes once and still yields one empty line, which
  // keeps blank lines in the text.
  while (start <= paragraph.size()) {
    size_t end = paragraph.find(' ', start);
    if (end == std::string::npos) {
      end = paragraph.size();
    }
    const std::string word = paragraph.substr(start, end - start);
    const std::string joined = line.empty() ? word : line + " " + word;
    // A line that holds nothing yet takes the word whatever its width; otherwise a word over the
    // limit would push empty lines. It also means that spaces at the start of a paragraph are
    // dropped.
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

// One pixel of straight-alpha "over".
void blendPixel(const uint8_t* s, uint8_t* d) {
  if (d[3] == 0) {
    // Over nothing the result is the top pixel itself, as the sums below
    // give it; most of a text's pixels land on nothing.
    if (s[3] != 0) {
      std::copy(s, s + 4, d);
    }
    return;
  }
  const float sa = s[3] / 255.0f;
  const float da = d[3] / 255.0f;
  const float outA = sa + da * (1.0f - sa);
  if (outA <= 0.0f) {
    return;
  }
  for (int c = 0; c < 3; ++c) {
    // Colours are stored unmultiplied, so the weighted sum is divided by the resulting alpha. Red
    // 255 at alpha 128 over red 0 at alpha 128 gives alpha 192 and red 170.
    d[c] = static_cast<uint8_t>(std::lround((s[c] * sa + d[c] * da * (1.0f - sa)) / outA));
  }
  d[3] = static_cast<uint8_t>(std::lround(outA * 255.0f));
}

// Straight-alpha "over": `top` drawn onto `base` at (x, y), clipped.
void blendOver(Image& base, const Image& top, int x, int y) {
  // Rows and columns count within `top`. With y = -3 the first three rows of `top` lie above
  // `base`, so drawing starts at row 3.
  const int firstRow = std::max(0, -y);
  const int lastRow = std::min(top.height, base.height - y);
  const int firstCol = std::max(0, -x);
  const int lastCol = std::min(top.width, base.width - x);
  // The column test sits in the loop condition because, with no columns shared, the pixel
  // addresses below could lie outside the pictures.
  for (int row = firstRow; row < lastRow && firstCol < lastCol; ++row) {
    const uint8_t* s = &top.pixels[(static_cast<size_t>(row) * top.width + firstCol) * 4];
    uint8_t* d = &base.pixels[(static_cast<size_t>(y + row) * base.width + x + firstCol) * 4];
    for (int col = firstCol; col < lastCol; ++col, s += 4, d += 4) {
      blendPixel(s, d);
    }
  }
}

bool renderLine(TTF_Font* font, const std::string& line, const ColorRGBA& color, Image& out) {
  // The glyphs are drawn opaque; the colour's own alpha is applied to the finished pixels further
  // down.
  const SDL_Color sdlColor{color.r, color.g, color.b, 255};
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.c_str(), sdlColor);
  if (glyphs == nullptr) {
    logWarning("Label: cannot draw \"%s\": %s", line.c_str(), TTF_GetError());
    return false;
  }
  out.width = glyphs->w;
  out.height = glyphs->h;
  // The caller may pass a picture used for an earlier line. Leftover pixels do no harm, because
  // each one is overwritten by the conversion.
  out.pixels.resize(static_cast<size_t>(out.width) * out.height * 4);
  // Straight into the picture, one pass: by hand for the format SDL_ttf
  // draws in, through SDL for any other.
  bool converted = true;
  if (glyphs->format->format == SDL_PIXELFORMAT_ARGB8888) {
    uint8_t* target = out.pixels.data();
    for (int row = 0; row < out.height; ++row) {
      // Rows are stepped by pitch, since a surface row may be padded beyond width * 4 bytes.
      const auto* source = reinterpret_cast<const uint32_t*>(
          static_cast<const uint8_t*>(glyphs->pixels) + row * glyphs->pitch);
      for (int col = 0; col < out.width; ++col, target += 4) {
        // The format is defined on the 32-bit value, so shifting gives the right channels on
        // either byte order.
        const uint32_t argb = source[col];
        target[0] = static_cast<uint8_t>(argb >> 16);
        target[1] = static_cast<uint8_t>(argb >> 8);
        target[2] = static_cast<uint8_t>(argb);
        target[3] = static_cast<uint8_t>(argb >> 24);
      }
    }
  } else {
    converted = SDL_ConvertPixels(glyphs->w, glyphs->h, glyphs->format->format, glyphs->pixels,
                                  glyphs->pitch, SDL_PIXELFORMAT_RGBA32, out.pixels.data(),
                                  out.width * 4) == 0;
  }
  // Freed before the result is checked, so the failure return does not leak the surface.
  SDL_FreeSurface(glyphs);
  if (!converted) {
    logWarning("Label: cannot convert \"%s\": %s", line.c_str(), SDL_GetError());
    return false;
  }
  if (color.a != 255) {
    for (size_t i = 3; i < out.pixels.size(); i += 4) {
      // Scales glyph coverage by the colour's alpha, rounding down: coverage 200 with alpha 128
      // gives 100.
      out.pixels[i] = static_cast<uint8_t>(out.pixels[i] * color.a / 255u);
    }
  }
  return true;
}

// renderLine and blendOver onto `block` at (x, y) in one pass, for a block
// that is still clear there: blended over nothing a pixel is itself, and a
// clear one leaves nothing.
bool drawLineOnClear(TTF_Font* font, const std::string& line, const ColorRGBA& color, int x, int y,
                     Image& block) {
  const SDL_Color sdlColor{color.r, color.g, color.b, 255};
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.c_str(), sdlColor);
  if (glyphs == nullptr) {
    logWarning("Label: cannot draw \"%s\": %s", line.c_str(), TTF_GetError());
    return false;
  }
  if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
    // The surface is of no use here, as renderLine draws the text again and converts it through
    // SDL.
    SDL_FreeSurface(glyphs);
    Image pixels;
    if (!renderLine(font, line, color, pixels)) {
      return false;
    }
    blendOver(block, pixels, x, y);
    return true;
  }
  const int firstRow = std::max(0, -y);
  const int lastRow = std::min(glyphs->h, block.height - y);
  const int firstCol = std::max(0, -x);
  const int lastCol = std::min(glyphs->w, block.width - x);
  for (int row = firstRow; row < lastRow && firstCol < lastCol; ++row) {
    const auto* source = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(glyphs->pixels) + row * glyphs->pitch);
    uint8_t* d = &block.pixels[(static_cast<size_t>(y + row) * block.width + x + firstCol) * 4];
    for (int col = firstCol; col < lastCol; ++col, d += 4) {
      const uint32_t argb = source[col];
      const auto alpha = static_cast<uint8_t>((argb >> 24) * color.a / 255u);
      // Fully transparent pixels are left as the zeros the block was filled with.
      if (alpha != 0) {
        d[0] = static_cast<uint8_t>(argb >> 16);
        d[1] = static_cast<uint8_t>(argb >> 8);
        d[2] = static_cast<uint8_t>(argb);
        d[3] = alpha;
      }
    }
  }
  SDL_FreeSurface(glyphs);
  return true;
}

// A blurred copy of the text's alpha in the shadow colour (box blur, run
// once across and once down).
Image shadowOf(const Image& text, const ColorRGBA& color, int blur) {
  Image shadow = text;
  std::vector<float> alpha(static_cast<size_t>(text.width) * text.height);
  for (size_t i = 0; i < alpha.size(); ++i) {
    // Kept in floats through both passes, so rounding happens once, at the end.
    alpha[i] = text.pixels[i * 4 + 3] * (color.a / 255.0f);
  }
  // One direction of the blur, (1, 0) across or (0, 1) down. It reads `alpha` and writes `next`,
  // because averaging in place would feed already blurred values into their neighbours.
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
        // Always divided by the full window, so places beyond the edge count as transparent. With
        // blur 1, a lone pixel of 255 becomes 85 on three pixels after the first pass and about 28
        // on nine after the second.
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
    // Float sums can land slightly above 255, which would not fit the byte.
    shadow.pixels[i * 4 + 3] = static_cast<uint8_t>(std::min(255.0f, alpha[i]));
  }
  return shadow;
}

// Where a line `width` wide starts in the block.
int lineLeft(const TextStyle& style, int blockWidth, int width) {
  if (style.alignment == TextHAlignment::Center) {
    return (blockWidth - width) / 2;
  }
  if (style.alignment == TextHAlignment::Right) {
    return blockWidth - width;
  }
  return 0;
}

// The lines drawn with outline and fill into one picture of the block.
bool renderBlock(TTF_Font* font, TTF_Font* outlineFont, const std::vector<std::string>& lines,
                 const TextStyle& style, int blockWidth, Image& block) {
  const int outline = std::max(0, style.outline);
  const int skip = TTF_FontLineSkip(font);
  block.width = blockWidth;
  // The last line needs its full height rather than a line skip: three lines with skip 20, height
  // 18 and outline 2 give 40 + 18 + 4 = 62. `lines` must not be empty.
  block.height = skip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font) + 2 * outline;
  block.pixels.assign(static_cast<size_t>(block.width) * block.height * 4, 0);
  for (size_t i = 0; i < lines.size(); ++i) {
    // An empty line still takes up its skip, but SDL_ttf treats text of zero width as an error,
    // which would fail the whole block.
    if (lines[i].empty()) {
      continue;
    }
    const int x = lineLeft(style, blockWidth, textWidth(font, lines[i]) + 2 * outline);
    const int y = skip * static_cast<int>(i);
    // Only a single line without outline may overwrite pixels directly; neighbouring lines can
    // overlap when glyphs are taller than the skip, and a fill must blend over its outline.
    if (lines.size() == 1 && outline == 0) {
      // Nothing is drawn in the block yet.
      if (!drawLineOnClear(font, lines[i], style.color, x, y, block)) {
        return false;
      }
      continue;
    }
    Image pixels;
    if (outline > 0) {
      if (!renderLine(outlineFont, lines[i], style.outlineColor, pixels)) {
        return false;
      }
      blendOver(block, pixels, x, y);
    }
    if (!renderLine(font, lines[i], style.color, pixels)) {
      return false;
    }
    // The outlined glyphs extend by `outline` on each side, so the fill moves in by that much to
    // sit in their middle.
    blendOver(block, pixels, x + outline, y + outline);
  }
  return true;
}

}  // namespace

// Compares shadow and outline settings even when they are switched off, so styles that draw alike
// can still differ. A new field has to be added here too.
bool TextStyle::operator==(const TextStyle& o) const {
  return color == o.color && alignment == o.alignment && maxLineWidth == o.maxLineWidth &&
         shadow == o.shadow && shadowColor == o.shadowColor && shadowOffset.x == o.shadowOffset.x &&
         shadowOffset.y == o.shadowOffset.y && shadowBlur == o.shadowBlur && outline == o.outline &&
         outlineColor == o.outlineColor;
}

// Returns at least one line, which renderBlock relies on: "" gives one empty line, and "a\n" gives
// "a" and an empty one.
std::vector<std::string> TextImage::wrapLines(TTF_Font* font, const std::string& text,
                                              int maxLineWidth) {
  std::vector<std::string> lines;
  size_t start = 0;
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

bool TextImage::render(TTF_Font* font, TTF_Font* outlineFont, const std::string& text,
                       const TextStyle& style, TextImage& out) {
  out = TextImage();
  const int outline = std::max(0, style.outline);
  if (font == nullptr || (outline > 0 && outlineFont == nullptr) || text.empty()) {
    // Empty text is a success with an empty picture; a missing font is a failure.
    return font != nullptr && (outline == 0 || outlineFont != nullptr);
  }
  const std::vector<std::string> lines = wrapLines(font, text, style.maxLineWidth);
  int widest = 0;
  for (const std::string& line : lines) {
    widest = std::max(widest, textWidth(font, line) + 2 * outline);
  }
  // With a limit the block takes that full width, so alignment works against the limit and not the
  // longest line: limit 200 and widest 150 give 200. An overlong word, or the outline, which
  // wrapping does not count, can make it wider.
  const int blockWidth = style.maxLineWidth > 0 ? std::max(style.maxLineWidth, widest) : widest;
  Image block;
  if (!renderBlock(font, outlineFont, lines, style, blockWidth, block)) {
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
  // The style's y points up and picture rows go down, hence the sign: the default offset (2, -2)
  // becomes 2 right and 2 down.
  const int dy = -static_cast<int>(std::lround(style.shadowOffset.y));
  // A shadow going left or up pushes the text right or down to make room. For a 100 by 20 block
  // with dx = 2, dy = 2 and blur 3, the text sits at (3, 3) in a picture of 108 by 28.
  out.contentLeft = std::max(0, -dx) + blur;
  out.contentTop = std::max(0, -dy) + blur;
  out.image.width = block.width + std::abs(dx) + 2 * blur;
  out.image.height = block.height + std::abs(dy) + 2 * blur;
  out.image.pixels.assign(static_cast<size_t>(out.image.width) * out.image.height * 4, 0);
  Image padded;
  padded.width = block.width + 2 * blur;
  padded.height = block.height + 2 * blur;
  padded.pixels.assign(static_cast<size_t>(padded.width) * padded.height * 4, 0);
  // The clear margin gives the blur somewhere to spread; without it the shadow would be cut off at
  // the block's edges.
  blendOver(padded, block, blur, blur);
  // Taking off `blur` undoes that margin. In the example above the padded shadow, 106 by 26, lands
  // at (2, 2) and just reaches the far edges.
  blendOver(out.image, shadowOf(padded, style.shadowColor, blur), out.contentLeft + dx - blur,
            out.contentTop + dy - blur);
  blendOver(out.image, block, out.contentLeft, out.contentTop);
  return true;
}

}  // namespace engine
