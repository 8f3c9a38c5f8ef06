#include "SoulPainter.h"

#include <cmath>
#include <string>

#include "Symbols.h"

namespace assetgen {

namespace {
void soulFrame(Canvas& c, double phase) {
  double s = std::sin(phase * 2 * M_PI);
  double cx = c.width() / 2, cy = c.height() / 2 + s * 2.5;
  // A deep blue shade around the light glow: a pale soul on a pale sky still stands out, and
  // the shade vanishes into the cave's dark where the glow alone does the work.
  c.glow(cx, cy, 22, Color::hex(0x0d47a1, 0.8));
  c.glow(cx, cy, 16 + s * 2, Color::hex(0xe1f8ff, 0.8));
  c.save();
  c.translate(cx, cy);
  c.rotate(s * 8);
  drawSymbol(c, Symbol::Soul, 0, 0, 17);
  c.restore();
  double sparkA = phase * 2 * M_PI;
  c.star(cx + 15 * std::cos(sparkA), cy + 15 * std::sin(sparkA), 4, 1.5, 4, 0);
  c.fillFlat(ink::white().withAlpha(0.9));
}

// The burst after pickup: the soul swells and fades while a ring and sparks fly out. The
// second variant, for double souls, is golden and throws twice the sparks.
void burstFrame(Canvas& c, double t, bool golden) {
  double cx = c.width() / 2, cy = c.height() / 2;
  Color tint = golden ? Color::hex(0xffd54f) : Color::hex(0x9be7ff);
  double fade = 1 - t;
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 10 + 36 * t, 0, 2 * M_PI);
  c.stroke(tint.withAlpha(0.9 * fade), 6 * fade + 1);
  int sparks = golden ? 12 : 6;
  for (int i = 0; i < sparks; ++i) {
    double a = i * 2 * M_PI / sparks + 0.3;
    double d = 8 + 38 * t;
    c.star(cx + d * std::cos(a), cy + d * std::sin(a), 6 * fade + 1, 2.5 * fade + 0.5, 4, 0);
    c.fillFlat(ink::white().mix(tint, 0.4).withAlpha(fade));
  }
  if (t < 0.6) {
    c.save();
    c.translate(cx, cy);
    c.scale(1 + t, 1 + t);
    cairo_push_group(cr);
    drawSymbol(c, Symbol::Soul, 0, 0, 17);
    if (golden) {
      c.circle(0, 0, 20);
      c.fillFlat(Color::hex(0xffc107, 0.35));
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 1 - t / 0.6);
    c.restore();
  }
}

void pickup(Canvas& c, const Color& colour, Symbol symbol) {
  double r = kPickupSize / 2;
  c.glow(r, r, r, colour.lighter(0.5).withAlpha(0.8));
  c.circle(r, r, r * 0.72);
  c.fillToon(colour, 4, 0.45);
  c.ellipse(r - r * 0.2, r - r * 0.35, r * 0.3, r * 0.16);
  c.fillFlat(ink::white().withAlpha(0.4));
  drawSymbol(c, symbol, r, r, r * 0.48);
}
}  // namespace

void addSoulPictures(PictureBook& book, const std::vector<ItemArt>& items) {
  for (int i = 0; i < 17; ++i) {
    book.add("soul_idle_" + std::to_string(i) + ".png", kSoulSize, kSoulSize,
             [=](Canvas& c) { soulFrame(c, i / 17.0); });
  }
  for (int i = 0; i < 9; ++i) {
    book.add("soul_destroyed_01_" + std::to_string(i) + ".png", 96, 96,
             [=](Canvas& c) { burstFrame(c, i / 8.0, false); });
    book.add("soul_destroyed_02_" + std::to_string(i) + ".png", 96, 96,
             [=](Canvas& c) { burstFrame(c, i / 8.0, true); });
  }
  for (const ItemArt& item : items) {
    if (item.pickup) {
      const Color colour = item.colour;
      const Symbol symbol = item.symbol;
      book.add("item_" + item.code + ".png", kPickupSize, kPickupSize,
               [=](Canvas& c) { pickup(c, colour, symbol); });
    }
  }
}

}  // namespace assetgen
