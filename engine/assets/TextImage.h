#pragma once

#include <string>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/base/ColorRGBA.h"
#include "engine/base/PointF.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class TextHAlignment { Left, Center, Right };

// How a block of text looks; all sizes in pixels.
struct TextStyle {
  ColorRGBA color;
  TextHAlignment alignment = TextHAlignment::Left;
  // Longer lines wrap at word boundaries; 0 never wraps.
  int maxLineWidth = 0;
  bool shadow = false;
  ColorRGBA shadowColor = ColorRGBA(0, 0, 0, 128);
  // y up, like the scene.
  PointF shadowOffset = PointF(2.0f, -2.0f);
  int shadowBlur = 0;
  int outline = 0;
  ColorRGBA outlineColor = ColorRGBA::black();

  bool operator==(const TextStyle& o) const;
  bool operator!=(const TextStyle& o) const { return !(*this == o); }
};

// Text drawn into pixels: the picture holds the shadow too, so the text's
// own block (the label's content) is a rectangle inside it.
struct TextImage {
  Image image;
  int contentLeft = 0;
  int contentTop = 0;
  int contentWidth = 0;
  int contentHeight = 0;

  // Lays out and draws `text` ("\n" breaks lines) in `font`, whose outline
  // is none; a style with an outline draws it in `outlineFont`, the same
  // font at the same size with that outline set. An empty text gives an
  // empty picture and block; false (logged) when SDL_ttf fails.
  static bool render(TTF_Font* font, TTF_Font* outlineFont, const std::string& text,
                     const TextStyle& style, TextImage& out);
  // The lines `text` breaks into under `maxLineWidth` pixels (0: only at
  // "\n"). A word wider than the limit keeps a line of its own.
  static std::vector<std::string> wrapLines(TTF_Font* font, const std::string& text,
                                            int maxLineWidth);
};

}  // namespace engine
