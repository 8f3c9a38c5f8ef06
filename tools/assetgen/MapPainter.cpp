/*
 * Paints the four still backgrounds and the four scrolling foreground strips, and hands a drawing
 * function for each to the picture book. A strip is built from the back forwards, with wavy ridges
 * and a row of objects placed by repeated(). Both follow kPeriod, so the right end of a strip
 * continues at its left. Positions and heights come from loop indices and fixed seeds, so the
 * layout is the same on each run.
 */
#include "MapPainter.h"

#include <cmath>
#include <functional>

#include "Periodic.h"

namespace assetgen {

namespace {
constexpr double kW = 1366, kH = 768;

// The run scene lays the second copy of the strip one unit inside the first, so the strip
// repeats one unit short of its width; everything on it is drawn periodic over that.
constexpr double kPeriod = kForegroundWidth - 1;

// Callers give as reach the distance a drawing extends from x, outlines included; a reach that is
// too small could cut the drawing at the join.
void repeated(double x, double reach, const std::function<void(double)>& draw) {
  drawRepeated(x, reach, kPeriod, kForegroundWidth, draw);
}

// Both waves make a whole number of turns (2 and 5) over kPeriod, so the height at x equals the
// height at x + kPeriod. A fractional count would leave a step at the join. The result stays
// within a1 + a2 of zero.
double ridge(double x, double phase, double a1, double a2) {
  double t = x / kPeriod * 2 * M_PI;
  return a1 * std::sin(t * 2 + phase) + a2 * std::sin(t * 5 + phase * 2);
}

void ridgeFill(Canvas& c, double base, double a1, double a2, double phase, const Color& col) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  // The outline starts and ends outside the strip, so no stroke runs up either edge.
  cairo_move_to(cr, -20, kForegroundHeight + 10);
  for (double x = -20; x < kForegroundWidth + 20; x += 10)
    cairo_line_to(cr, x, base - ridge(x, phase, a1, a2));
  // The loop stops at 1410, so this adds the last point at 1420 before the outline drops below the
  // strip.
  cairo_line_to(cr, kForegroundWidth + 20, base - ridge(kForegroundWidth + 20, phase, a1, a2));
  cairo_line_to(cr, kForegroundWidth + 20, kForegroundHeight + 10);
  cairo_close_path(cr);
  c.fillToon(col, 4, 0.18);
}

void sky(Canvas& c, const Color& top, const Color& bottom) {
  cairo_rectangle(c.cr(), 0, 0, kW, kH);
  c.fillVertical(top, bottom, 0, kH);
}

void clouds(Canvas& c, const Color& col, double y, unsigned seed) {
  for (int i = 0; i < 6; ++i) {
    // Wraps the clouds over a range 200 wider than the picture, then shifts them 100 left, so some
    // hang over an edge. With seed 3 the first lands at 291 - 100 = 191 and the sixth at 1591 -
    // 1566 - 100 = -75.
    double x = std::fmod(seed * 97.0 + i * 260, kW + 200) - 100;
    double yy = y + (i % 3) * 50;
    for (int b = 0; b < 4; ++b) {
      c.ellipse(x + b * 36, yy - (b % 2) * 16, 44, 28);
      c.fillFlat(col);
    }
  }
}

void jungleBackground(Canvas& c, bool dusk) {
  sky(c, dusk ? Color::hex(0x5e35b1) : Color::hex(0x81d4fa),
      dusk ? Color::hex(0xff8a65) : Color::hex(0xe8f5e9));
  c.glow(1080, 160, 220, dusk ? Color::hex(0xffcc80, 0.8) : Color::hex(0xfffde7, 0.9));
  c.circle(1080, 160, 70);
  c.fillFlat(dusk ? Color::hex(0xffab40) : Color::hex(0xfff59d));
  clouds(c, ink::white().withAlpha(dusk ? 0.35 : 0.8), 90, 3);
  for (int layer = 0; layer < 3; ++layer) {
    // The mix amount falls from 0.6 through 0.35 to 0.1, setting each layer apart from the one
    // behind it.
    Color col = Color::hex(0x2e7d32).mix(Color::hex(0xa5d6a7), 0.6 - layer * 0.25);
    if (dusk)
      col = col.mix(Color::hex(0x4a148c), 0.45);
    for (int i = 0; i < 12; ++i) {
      double x = i * 130 + layer * 50, y = 420 + layer * 90;
      c.circle(x, y, 90 + (i % 3) * 20);
      c.fillToon(col, 3, 0.2);
    }
    // Covers everything from 10 units below the circles' centres, so only their upper halves show
    // as treetops. The next layer starts 90 lower and is painted over this one.
    cairo_rectangle(c.cr(), 0, 430 + layer * 90, kW, kH);
    c.fillFlat(col.darker(0.05));
  }
}

void bridgeBackground(Canvas& c) {
  sky(c, Color::hex(0x4fc3f7), Color::hex(0xe1f5fe));
  c.circle(240, 150, 70);
  c.fillFlat(Color::hex(0xfff59d));
  clouds(c, ink::white().withAlpha(0.9), 120, 7);
  for (int i = 0; i < 8; ++i) {
    // Peaks are 260 wide but 200 apart, so neighbours overlap by 60, and the row runs from -40 to
    // 1620, past both edges.
    double x = i * 200 - 40;
    c.polygon({{x, kH}, {x + 120, 360.0 + (i % 3) * 50}, {x + 260, kH}});
    c.fillToon(Color::hex(0x90a4ae).mix(Color::hex(0xcfd8dc), (i % 2) * 0.5), 3, 0.2);
    // The cap repeats the peak's height term so that both share one tip; change them together.
    c.polygon({{x + 92, 400.0 + (i % 3) * 50},
               {x + 120, 360.0 + (i % 3) * 50},
               {x + 148, 400.0 + (i % 3) * 50}});
    c.fillFlat(ink::white());
  }
  // Painted last so that the water hides the feet of the mountains.
  cairo_rectangle(c.cr(), 0, 640, kW, 128);
  c.fillVertical(Color::hex(0x4dd0e1), Color::hex(0x00838f), 640, kH);
}

void caveBackground(Canvas& c) {
  sky(c, Color::hex(0x1a0f2e), Color::hex(0x4a2d6e));
  for (int i = 0; i < 30; ++i) {
    // The wrapped multiples scatter the lights without a random source, with y between 80 and 580.
    // For i = 10, x is 1370 - 1366 = 4 and y is 890 - 500 + 80 = 470.
    double x = std::fmod(i * 137.0, kW), y = std::fmod(i * 89.0, 500) + 80;
    c.glow(x, y, 20 + (i % 4) * 10, Color::hex(i % 2 ? 0x80deea : 0xce93d8, 0.35));
  }
  for (int i = 0; i < 14; ++i) {
    double x = i * 100;
    c.polygon({{x, 0}, {x + 50, 120.0 + (i % 4) * 40}, {x + 100, 0}});
    c.fillToon(Color::hex(0x311b4d), 3, 0.2);
  }
  for (int i = 0; i < 10; ++i) {
    double x = i * 150 + 30;
    c.polygon({{x, kH}, {x + 60, 420.0 + (i % 3) * 60}, {x + 120, kH}});
    c.fillToon(Color::hex(0x3d2463), 3, 0.2);
  }
}

void palm(Canvas& c, double x, double height, bool dusk) {
  // A height of 260 puts the top at 100 and the trunk's end at 440, 20 below the strip, so its
  // rounded foot never shows.
  double top = kForegroundHeight - 60 - height;
  c.roundRect(x - 14, top, 28, height + 80, 12);
  c.fillToon(Color::hex(0x6d4c41), 3, 0.2);
  for (int l = 0; l < 5; ++l) {
    double a = l * 2 * M_PI / 5;
    // Each leaf is a thin triangle from the crown to a point on a 90 by 40 ellipse, with its third
    // corner 0.4 radians further round and closer in.
    c.smoothPolygon({{x, top + 10},
                     {x + 90 * std::cos(a), top + 10 + 40 * std::sin(a)},
                     {x + 40 * std::cos(a + 0.4), top + 10 + 30 * std::sin(a + 0.4)}});
    c.fillToon(dusk ? Color::hex(0x33691e) : Color::hex(0x7cb342), 3, 0.3);
  }
}

void jungleForeground(Canvas& c, bool dusk) {
  Color far = dusk ? Color::hex(0x4e342e) : Color::hex(0x43a047);
  ridgeFill(c, 220, 40, 18, 0.4, far);
  // Seven palms of three heights, spaced so that the join falls in the gap between two crowns.
  for (int i = 0; i < 7; ++i) {
    double height = 260 + (i % 3) * 20;
    repeated(100 + i * kPeriod / 7, 95, [&](double x) { palm(c, x, height, dusk); });
  }
  // Drawn after the palms so that the nearer ridge covers the lower part of their trunks.
  ridgeFill(c, 330, 22, 10, 1.9, dusk ? Color::hex(0x1b5e20) : Color::hex(0x2e7d32));
}

void bridgeForeground(Canvas& c) {
  ridgeFill(c, 300, 30, 10, 0.8, Color::hex(0x78909c));
  const double span = kPeriod / 7;
  for (int i = 0; i < 7; ++i) {
    // The rope hangs a full span to the right of its post, so the reach must count it. The seventh
    // post stands near 1299 and its rope ends near 1499, beyond the strip, so the rest has to
    // appear at the left edge.
    repeated(100 + i * span, span + 12, [&](double x) {
      c.roundRect(x - 12, 140, 24, 300, 10);
      c.fillToon(Color::hex(0x8d6e4e), 3, 0.3);
      cairo_t* cr = c.cr();
      cairo_new_path(cr);
      cairo_move_to(cr, x, 160);
      cairo_curve_to(cr, x + span * 0.35, 230, x + span * 0.65, 230, x + span, 160);
      c.stroke(Color::hex(0x6d4c41), 6);
    });
  }
}

void caveForeground(Canvas& c) {
  ridgeFill(c, 260, 40, 16, 1.2, Color::hex(0x4a2d6e));
  for (int i = 0; i < 10; ++i) {
    // The reach of 52 covers the glow's radius of 50, the widest part. An even number of crystals
    // keeps the two colours alternating across the join.
    repeated(70 + i * kPeriod / 10, 52, [&](double x) {
      c.glow(x, 250, 50, Color::hex(i % 2 ? 0x80deea : 0xf48fb1, 0.45));
      c.polygon({{x - 16, 300}, {x, 220.0 - (i % 3) * 20}, {x + 16, 300}});
      c.fillToon(Color::hex(i % 2 ? 0x4dd0e1 : 0xf06292), 3, 0.5);
    });
  }
  ridgeFill(c, 340, 20, 10, 2.6, Color::hex(0x311b4d));
}
}  // namespace

void addMapPictures(PictureBook& book) {
  book.add("background_01.png", kW, kH, [](Canvas& c) { jungleBackground(c, false); });
  book.add("background_02.png", kW, kH, bridgeBackground);
  book.add("background_03.png", kW, kH, caveBackground);
  book.add("background_04.png", kW, kH, [](Canvas& c) { jungleBackground(c, true); });
  // The strips pass kPeriod (1399) besides their width of 1400; the backgrounds do not scroll and
  // pass none.
  double fw = kForegroundWidth, fh = kForegroundHeight;
  book.add(
      "foreground_01.png", fw, fh, [](Canvas& c) { jungleForeground(c, false); }, kPeriod);
  book.add("foreground_02.png", fw, fh, bridgeForeground, kPeriod);
  book.add("foreground_03.png", fw, fh, caveForeground, kPeriod);
  book.add(
      "foreground_04.png", fw, fh, [](Canvas& c) { jungleForeground(c, true); }, kPeriod);
}

}  // namespace assetgen
