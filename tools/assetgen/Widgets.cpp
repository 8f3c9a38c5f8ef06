/*
 * Draws the interface's buttons, popups and screen backgrounds from a few flat and toon-shaded
 * shapes. The two pill buttons share pillBody and pillLabel: the first paints the pill and returns
 * its final colour, from which the second derives the word's outline. A pressed look is made by
 * darkening the body and moving it down over a shadow that stays still, so everything drawn on the
 * body must add the same sink.
 */
#include "Widgets.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace widgets {

// Disabled ignores the base, so buttons of different colours all turn the same grey.
Color pressed(const Color& base, Press press) {
  if (press == Press::Selected)
    return base.darker(0.18);
  if (press == Press::Disabled)
    return Color::hex(0x9e9e9e);
  return base;
}

namespace {
// A pill's drop shadow, body and shine, filling the canvas but `inset` units from its top and
// bottom; returns the body's colour.
Color pillBody(Canvas& c, const Color& base, Press press, double inset) {
  double w = c.width(), h = c.height() - inset * 2;
  double sink = press == Press::Selected ? 4 : 0;
  Color body = pressed(base, press);
  // The shadow does not take the sink. On an 80 unit canvas without inset it ends at 78 while the
  // body ends at 69 at rest and 73 pressed, so the visible lip shrinks from 9 to 5. Radii of half
  // the height make the ends semicircles.
  c.roundRect(4, inset + 8, w - 8, h - 10, (h - 10) / 2);
  c.fillFlat(body.darker(0.45));
  c.roundRect(4, inset + 3 + sink, w - 8, h - 14, (h - 14) / 2);
  c.fillToon(body, 4, 0.3);
  c.roundRect(h * 0.3, inset + 8 + sink, w - h * 0.6, (h - 14) * 0.32, (h - 14) * 0.16);
  c.fillFlat(ink::white().withAlpha(0.28));
  return body;
}

// A word centred on (cx, cy), as large as `size` unless that would overflow `room`.
void pillLabel(Canvas& c, const std::string& label, double cx, double cy, double size, double room,
               const Color& body, Press press) {
  // Width is measured at size 1 and taken to grow in step with size. With a room of 202, a word 6
  // wide at size 1 may be at most 33.7, so 40 is cut to that. The floor of 1 prevents a division
  // by zero for an empty label.
  size = std::min(size, room / std::max(1.0, c.textWidth(label, 1.0)));
  Color words = press == Press::Disabled ? Color::hex(0xeeeeee) : ink::white();
  c.text(label, cx, cy, size, words, body.darker(0.6), size * 0.16);
}
}  // namespace

void pillButton(Canvas& c, const Color& base, const std::string& label, Press press,
                double fontSize) {
  double w = c.width(), h = c.height();
  Color body = pillBody(c, base, press, 0);
  if (label.empty())
    return;
  double sink = press == Press::Selected ? 4 : 0;
  double size = fontSize > 0 ? fontSize : h * 0.5;
  pillLabel(c, label, w / 2, h / 2 - 3 + sink, size, w - h * 0.6, body, press);
}

void symbolPillButton(Canvas& c, const Color& base, const std::string& label, Symbol symbol,
                      Press press, double inset) {
  double w = c.width(), h = c.height() - inset * 2;
  Color body = pillBody(c, base, press, inset);
  double sink = press == Press::Selected ? 4 : 0;
  double cy = inset + h / 2 - 3 + sink;
  // The disc shares its centre with the pill's round left end and is 5 units smaller. For h = 56
  // the end's radius is 21 and the disc's 16, so it stops at 41 and the word's room starts at 46.
  double r = (h - 14) / 2 - 5;
  c.circle(4 + (h - 14) / 2, cy, r);
  c.fillToon(body.darker(0.25), 3, 0.2);
  drawSymbol(c, symbol, 4 + (h - 14) / 2, cy, r * 0.68);
  double left = h - 10, right = w - h * 0.35;
  pillLabel(c, label, (left + right) / 2, cy, h * 0.44, right - left, body, press);
}

void roundButton(Canvas& c, const Color& base, Symbol symbol, Press press, bool crossed) {
  double w = c.width(), h = c.height();
  double r = std::min(w, h) / 2 - 4;
  double sink = press == Press::Selected ? 3 : 0;
  Color body = pressed(base, press);
  c.circle(w / 2, h / 2 + 3, r);
  c.fillFlat(body.darker(0.45));
  c.circle(w / 2, h / 2 - 1 + sink, r - 1);
  c.fillToon(body, 4, 0.3);
  c.ellipse(w / 2, h / 2 - r * 0.5 + sink, r * 0.6, r * 0.25);
  c.fillFlat(ink::white().withAlpha(0.25));
  drawSymbol(c, symbol, w / 2, h / 2 + sink, r * 0.62);
  if (!crossed)
    return;
  c.line(w / 2 - r * 0.55, h / 2 + r * 0.55, w / 2 + r * 0.55, h / 2 - r * 0.55,
         Color::hex(0xd32f2f), r * 0.16);
}

void panel(Canvas& c, double x, double y, double w, double h, const Color& base,
           const std::string& title, Well well) {
  c.roundRect(x + 4, y + 8, w - 8, h - 8, 28);
  c.fillFlat(ink::shadow());
  c.roundRect(x + 2, y + 2, w - 8, h - 10, 28);
  c.fillToon(base, 5, 0.25);
  c.roundRect(x + 18, y + 18, w - 40, h - 42, 18);
  if (well == Well::Dark)
    c.fillVertical(base.darker(0.62), base.darker(0.72), y + 18, y + h - 24);
  else
    c.fillVertical(ink::cream(), ink::cream().darker(0.08), y + 18, y + h - 24);
  if (title.empty())
    return;
  // The title is measured at 40 but drawn at 36, which leaves slack beside it. The tab begins 6
  // units above y, so the panel needs that much canvas over it.
  double tw = std::min(w * 0.7, c.textWidth(title, 40) + 70);
  c.roundRect(x + (w - tw) / 2, y - 6, tw, 56, 28);
  c.fillToon(base.darker(0.1), 4, 0.35);
  c.text(title, x + w / 2, y + 22, 36, ink::white(), base.darker(0.6), 6);
}

void screenBackdrop(Canvas& c, const Color& top, const Color& bottom, unsigned seed) {
  double w = c.width(), h = c.height();
  cairo_rectangle(c.cr(), 0, 0, w, h);
  c.fillVertical(top, bottom, 0, h);
  unsigned s = seed;
  auto next = [&s]() {
    // Unsigned wraparound makes this repeatable: one seed gives one picture. The low 8 bits are
    // dropped because they repeat soonest in such a generator. Adding or reordering a draw changes
    // everything painted after it.
    s = s * 1103515245u + 12345u;
    return ((s >> 8) & 0xffff) / 65535.0;
  };
  for (int i = 0; i < 14; ++i) {
    double x = next() * w, y = next() * h, r = 40 + next() * 120;
    c.glow(x, y, r, ink::white().withAlpha(0.08 + 0.06 * next()));
  }
  for (int i = 0; i < 7; ++i) {
    // One circle falls in each seventh of the width, so the row has no large bare stretch. Centred
    // 40 below the edge with radii from 160 to 250, they rise 120 to 210 units into view.
    double x = w * (i + next()) / 7.0;
    c.circle(x, h + 40, 160 + next() * 90);
    c.fillFlat(bottom.darker(0.18).withAlpha(0.55));
  }
}

}  // namespace widgets
}  // namespace assetgen
