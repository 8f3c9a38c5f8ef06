/*
 * Draws each pictogram as a short stack of vector shapes and looks symbols up by their content
 * name. A request enters at drawSymbol, which handles part of the enum and passes the rest to
 * creatureShape, which in turn passes what it doesn't know to simpleShape. The helpers keep no
 * state: they paint on the canvas under its current transform, so a caller may translate, rotate
 * or scale first. Lengths are fractions of r, outline widths included, so a symbol keeps its
 * proportions at any size. Smaller y is higher, and later shapes cover earlier ones, so the order
 * of the fills matters.
 */
#include "Symbols.h"

#include <cmath>

namespace assetgen {

namespace {
constexpr double kPi = 3.14159265358979323846;
using Pts = std::vector<std::pair<double, double>>;

void shield(Canvas& c, double x, double y, double r) {
  c.smoothPolygon({{x, y - r},
                   {x + r * 0.85, y - r * 0.6},
                   {x + r * 0.7, y + r * 0.3},
                   {x, y + r},
                   {x - r * 0.7, y + r * 0.3},
                   {x - r * 0.85, y - r * 0.6}});
  c.fillToon(Color::hex(0x4fc3f7), r * 0.09);
  c.star(x, y - r * 0.05, r * 0.42, r * 0.2, 5);
  c.fillToon(ink::white(), r * 0.05);
}

void twice(Canvas& c, double x, double y, double r) {
  c.circle(x, y, r * 0.9);
  c.fillToon(Color::hex(0xffca28), r * 0.09);
  c.text("x2", x, y + r * 0.02, r * 1.0, ink::white(), Color::hex(0x8a5a00), r * 0.14);
}

// One closed outline makes both body and hem. Along the bottom the points alternate between about
// 0.85r and 0.6r below the centre, which smoothPolygon turns into a wavy edge; evening out those
// heights would flatten it.
void ghost(Canvas& c, double x, double y, double r) {
  Pts p{{x - r * 0.7, y + r * 0.85}, {x - r * 0.75, y - r * 0.2}, {x - r * 0.45, y - r * 0.8},
        {x, y - r * 0.95},           {x + r * 0.45, y - r * 0.8}, {x + r * 0.75, y - r * 0.2},
        {x + r * 0.7, y + r * 0.85}, {x + r * 0.35, y + r * 0.6}, {x, y + r * 0.88},
        {x - r * 0.35, y + r * 0.6}};
  c.smoothPolygon(p);
  c.fillToon(Color::hex(0xe1d5ff), r * 0.09);
  c.ellipse(x - r * 0.28, y - r * 0.2, r * 0.13, r * 0.2);
  c.fillFlat(Color::hex(0x3b2a6a));
  c.ellipse(x + r * 0.28, y - r * 0.2, r * 0.13, r * 0.2);
  c.fillFlat(Color::hex(0x3b2a6a));
}

void magnet(Canvas& c, double x, double y, double r) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  // The outer bend has to pass below the centre. Cairo angles grow from +x towards +y, so going
  // backwards from pi to 0 passes pi/2, the bottom; plain cairo_arc with these angles would run
  // over the top instead.
  cairo_arc_negative(cr, x, y, r * 0.62, kPi, 0);
  cairo_line_to(cr, x + r * 0.62, y - r * 0.75);
  cairo_line_to(cr, x + r * 0.22, y - r * 0.75);
  cairo_line_to(cr, x + r * 0.22, y);
  // The inner bend returns from right to left through the bottom, now with rising angles. Cairo
  // joins each arc to the point before it with a straight line, so the legs and both bends form a
  // single outline 0.4r thick.
  cairo_arc(cr, x, y, r * 0.22, 0, kPi);
  cairo_line_to(cr, x - r * 0.22, y - r * 0.75);
  cairo_line_to(cr, x - r * 0.62, y - r * 0.75);
  cairo_close_path(cr);
  c.fillToon(Color::hex(0xef5350), r * 0.09);
  // The pale tips go on after the red body to cover the leg ends. The left leg spans x - 0.62r to
  // x - 0.22r and its tip x - 0.64r to x - 0.2r, so it overhangs by 0.02r on each side and
  // overlaps the leg by 0.1r in height.
  c.roundRect(x - r * 0.64, y - r * 0.95, r * 0.44, r * 0.3, r * 0.05);
  c.fillToon(Color::hex(0xeceff1), r * 0.07);
  c.roundRect(x + r * 0.2, y - r * 0.95, r * 0.44, r * 0.3, r * 0.05);
  c.fillToon(Color::hex(0xeceff1), r * 0.07);
}

void wave(Canvas& c, double x, double y, double r) {
  // The outline runs up the back to the crest, out to the lip at x + 0.85r, then doubles back to x
  // + 0.05r before dropping to the base. That return under the lip is what makes the wave curl
  // over.
  Pts p{{x - r * 0.9, y + r * 0.7},   {x - r * 0.8, y - r * 0.1},   {x - r * 0.3, y - r * 0.8},
        {x + r * 0.4, y - r * 0.85},  {x + r * 0.85, y - r * 0.45}, {x + r * 0.35, y - r * 0.45},
        {x + r * 0.05, y - r * 0.05}, {x + r * 0.9, y + r * 0.7}};
  c.smoothPolygon(p);
  c.fillToon(Color::hex(0x29b6f6), r * 0.09);
  c.circle(x + r * 0.45, y - r * 0.55, r * 0.12);
  c.fillFlat(ink::white().withAlpha(0.9));
}

void soul(Canvas& c, double x, double y, double r) {
  // The glow goes down first so that the drop stays crisp on top of it. Its radius is the full r
  // while the drop ends at 0.85r above and 0.7r below, leaving light visible all round.
  c.glow(x, y, r, Color::hex(0x9be7ff, 0.8));
  Pts p{{x, y - r * 0.85}, {x + r * 0.45, y - r * 0.1}, {x + r * 0.5, y + r * 0.35},
        {x, y + r * 0.7},  {x - r * 0.5, y + r * 0.35}, {x - r * 0.45, y - r * 0.1}};
  c.smoothPolygon(p);
  c.fillToon(Color::hex(0x7fdcff), r * 0.08, 0.6);
  c.ellipse(x - r * 0.12, y + r * 0.05, r * 0.14, r * 0.22);
  c.fillFlat(ink::white().withAlpha(0.9));
}

void arrow(Canvas& c, double x, double y, double r, bool left) {
  // Mirrors the arrow by flipping the x offsets only: with r = 100 the tip lies at x + 75 for
  // right and x - 75 for left. The points then run round the other way, which doesn't change the
  // filled area.
  double d = left ? -1 : 1;
  c.polygon({{x + d * r * 0.75, y},
             {x - d * r * 0.1, y - r * 0.7},
             {x - d * r * 0.1, y - r * 0.28},
             {x - d * r * 0.75, y - r * 0.28},
             {x - d * r * 0.75, y + r * 0.28},
             {x - d * r * 0.1, y + r * 0.28},
             {x - d * r * 0.1, y + r * 0.7}});
  c.fillToon(ink::white(), r * 0.1, 0.0);
}

void trophy(Canvas& c, double x, double y, double r) {
  Color gold = Color::hex(0xffc107);
  // Built from the bottom up so each piece hides the joint below it: the stem reaches 0.05r into
  // the base, and the cup, drawn last, covers the top 0.1r of the stem.
  c.roundRect(x - r * 0.45, y + r * 0.55, r * 0.9, r * 0.3, r * 0.08);
  c.fillToon(Color::hex(0x8d6e63), r * 0.08);
  c.roundRect(x - r * 0.12, y + r * 0.2, r * 0.24, r * 0.4, r * 0.05);
  c.fillToon(gold, r * 0.08);
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, x - r * 0.6, y - r * 0.75);
  cairo_line_to(cr, x + r * 0.6, y - r * 0.75);
  cairo_curve_to(cr, x + r * 0.6, y + r * 0.1, x + r * 0.3, y + r * 0.3, x, y + r * 0.3);
  // Mirrors the previous curve about the vertical through x, with its control points in reverse
  // order. Change both together or the cup turns lopsided.
  cairo_curve_to(cr, x - r * 0.3, y + r * 0.3, x - r * 0.6, y + r * 0.1, x - r * 0.6, y - r * 0.75);
  cairo_close_path(cr);
  c.fillToon(gold, r * 0.09, 0.5);
  c.star(x, y - r * 0.25, r * 0.25, r * 0.11, 5);
  c.fillFlat(ink::white().withAlpha(0.85));
}

void crown(Canvas& c, double x, double y, double r) {
  c.polygon({{x - r * 0.8, y + r * 0.5},
             {x - r * 0.85, y - r * 0.45},
             {x - r * 0.4, y},
             {x, y - r * 0.7},
             {x + r * 0.4, y},
             {x + r * 0.85, y - r * 0.45},
             {x + r * 0.8, y + r * 0.5}});
  c.fillToon(Color::hex(0xffc107), r * 0.09, 0.5);
  // Three jewels 0.42r apart on the band: i = 0 is the red one in the middle, -1 and 1 are the
  // blue ones beside it.
  for (int i = -1; i <= 1; ++i) {
    c.circle(x + i * r * 0.42, y + r * 0.25, r * 0.1);
    c.fillFlat(i == 0 ? Color::hex(0xe53935) : Color::hex(0x1e88e5));
  }
}

void note(Canvas& c, double x, double y, double r) {
  c.ellipse(x - r * 0.35, y + r * 0.5, r * 0.3, r * 0.22);
  c.fillToon(ink::white(), r * 0.08, 0);
  c.ellipse(x + r * 0.45, y + r * 0.35, r * 0.3, r * 0.22);
  c.fillToon(ink::white(), r * 0.08, 0);
  // Both stems and the slanted beam are one polygon, so no outline cuts across where they meet.
  // Each stem is 0.14r wide and ends at the height of its head's centre, overlapping the head
  // drawn before it.
  c.polygon({{x - r * 0.1, y + r * 0.5},
             {x - r * 0.1, y - r * 0.6},
             {x + r * 0.7, y - r * 0.8},
             {x + r * 0.7, y + r * 0.35},
             {x + r * 0.56, y + r * 0.35},
             {x + r * 0.56, y - r * 0.45},
             {x + r * 0.04, y - r * 0.3},
             {x + r * 0.04, y + r * 0.5}});
  c.fillToon(ink::white(), r * 0.08, 0);
}

void speaker(Canvas& c, double x, double y, double r) {
  c.polygon({{x - r * 0.75, y - r * 0.25},
             {x - r * 0.35, y - r * 0.25},
             {x + r * 0.1, y - r * 0.7},
             {x + r * 0.1, y + r * 0.7},
             {x - r * 0.35, y + r * 0.25},
             {x - r * 0.75, y + r * 0.25}});
  c.fillToon(ink::white(), r * 0.08, 0);
  cairo_t* cr = c.cr();
  for (int i = 1; i <= 2; ++i) {
    // Needed on each pass: cairo_arc draws a line from the current point if there is one, which
    // would tie the second sound wave to the first. The radii are 0.3r and 0.6r, each arc opening
    // 0.9 radians above and below the axis.
    cairo_new_path(cr);
    cairo_arc(cr, x + r * 0.1, y, r * 0.3 * i, -0.9, 0.9);
    c.stroke(ink::white(), r * 0.12);
  }
}

void lock(Canvas& c, double x, double y, double r) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  // From pi to 2 pi the arc passes over the top, giving the shackle. Its ends lie at y - 0.2r,
  // exactly the top edge of the body, which is painted afterwards and covers the lower part of the
  // stroke's ends.
  cairo_arc(cr, x, y - r * 0.2, r * 0.38, kPi, 2 * kPi);
  c.stroke(Color::hex(0x90a4ae), r * 0.16);
  c.roundRect(x - r * 0.6, y - r * 0.2, r * 1.2, r * 0.95, r * 0.15);
  c.fillToon(Color::hex(0xffb300), r * 0.09);
  c.circle(x, y + r * 0.2, r * 0.12);
  c.fillFlat(ink::outline());
}

void infinity(Canvas& c, double x, double y, double r) {
  cairo_t* cr = c.cr();
  // The same figure of eight twice: a wide dark stroke, then the gold on top.
  const auto figure = [&] {
    // Starts afresh on each call, so the second stroke follows exactly the same curve whatever the
    // first one left behind. The curve begins and ends at the centre, right loop first, then left.
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + r * 0.3, y - r * 0.6, x + r * 0.95, y - r * 0.5, x + r * 0.95, y);
    cairo_curve_to(cr, x + r * 0.95, y + r * 0.5, x + r * 0.3, y + r * 0.6, x, y);
    cairo_curve_to(cr, x - r * 0.3, y - r * 0.6, x - r * 0.95, y - r * 0.5, x - r * 0.95, y);
    cairo_curve_to(cr, x - r * 0.95, y + r * 0.5, x - r * 0.3, y + r * 0.6, x, y);
  };
  figure();
  // The dark stroke must come first. At r = 100 it is 42 wide and the gold 24, so 9 of dark
  // remains on each side as the outline.
  c.stroke(ink::outline(), r * 0.42);
  figure();
  c.stroke(Color::hex(0xffeb3b), r * 0.24);
}

void warning(Canvas& c, double x, double y, double r) {
  // Each corner of the triangle gets two or three points close together instead of one, so the
  // rounding by smoothPolygon has a blunt tip to work with.
  c.smoothPolygon({{x, y - r * 0.95},
                   {x + r * 0.12, y - r * 0.9},
                   {x + r * 0.95, y + r * 0.7},
                   {x + r * 0.85, y + r * 0.82},
                   {x - r * 0.85, y + r * 0.82},
                   {x - r * 0.95, y + r * 0.7},
                   {x - r * 0.12, y - r * 0.9}});
  c.fillToon(Color::hex(0xffb300), r * 0.08, 0.4);
  c.text("!", x, y + r * 0.12, r * 1.1, Color::hex(0x3e2723), Color::hex(0x3e2723), 0);
}

// Last stop of the chain that starts in drawSymbol. A symbol without a case here paints nothing
// and reports nothing, so a new enumerator needs a case in one of the three switches.
void simpleShape(Canvas& c, Symbol s, double x, double y, double r) {
  switch (s) {
    case Symbol::Play:
      // The box of this triangle is off centre, from x - 0.45r to x + 0.75r, but its centre of
      // mass is at (-0.45 - 0.45 + 0.75) / 3 = -0.05r, so it looks centred on a round button.
      c.smoothPolygon(
          {{x - r * 0.45, y - r * 0.7}, {x + r * 0.75, y}, {x - r * 0.45, y + r * 0.7}});
      c.fillToon(ink::white(), r * 0.1, 0);
      break;
    case Symbol::Pause:
      c.roundRect(x - r * 0.5, y - r * 0.6, r * 0.35, r * 1.2, r * 0.1);
      c.fillToon(ink::white(), r * 0.08, 0);
      c.roundRect(x + r * 0.15, y - r * 0.6, r * 0.35, r * 1.2, r * 0.1);
      c.fillToon(ink::white(), r * 0.08, 0);
      break;
    case Symbol::Gear:
      // Eight teeth make 16 corners, 22.5 degrees apart. Adding 360 / 32 = 11.25 turns the star by
      // half such a step, to -78.75 degrees.
      c.star(x, y, r * 0.85, r * 0.62, 8, -90 + 360.0 / 32.0);
      c.fillToon(ink::white(), r * 0.08, 0);
      c.circle(x, y, r * 0.28);
      c.fillToon(Color::hex(0x546e7a), r * 0.08, 0);
      break;
    case Symbol::Star:
      c.star(x, y, r * 0.9, r * 0.42, 5);
      c.fillToon(Color::hex(0xffd54f), r * 0.08, 0.5);
      break;
    case Symbol::Heart:
      c.smoothPolygon({{x, y - r * 0.35},
                       {x + r * 0.45, y - r * 0.8},
                       {x + r * 0.9, y - r * 0.3},
                       {x, y + r * 0.8},
                       {x - r * 0.9, y - r * 0.3},
                       {x - r * 0.45, y - r * 0.8}});
      c.fillToon(Color::hex(0xf06292), r * 0.08, 0.5);
      break;
    case Symbol::Check:
      c.polygon({{x - r * 0.75, y},
                 {x - r * 0.45, y - r * 0.3},
                 {x - r * 0.15, y + r * 0.05},
                 {x + r * 0.5, y - r * 0.7},
                 {x + r * 0.8, y - r * 0.4},
                 {x - r * 0.15, y + r * 0.65}});
      c.fillToon(Color::hex(0x66bb6a), r * 0.08, 0.4);
      break;
    case Symbol::Gem:
      c.polygon({{x - r * 0.7, y - r * 0.3},
                 {x - r * 0.35, y - r * 0.7},
                 {x + r * 0.35, y - r * 0.7},
                 {x + r * 0.7, y - r * 0.3},
                 {x, y + r * 0.8}});
      c.fillToon(Color::hex(0xba68c8), r * 0.08, 0.5);
      break;
    case Symbol::Clock:
      c.circle(x, y, r * 0.8);
      c.fillToon(ink::cream(), r * 0.09);
      c.line(x, y, x, y - r * 0.55, ink::outline(), r * 0.12);
      c.line(x, y, x + r * 0.4, y, ink::outline(), r * 0.12);
      break;
    default:
      break;
  }
}

void creatureShape(Canvas& c, Symbol s, double x, double y, double r) {
  switch (s) {
    case Symbol::Boot:
      c.smoothPolygon({{x - r * 0.4, y - r * 0.8},
                       {x + r * 0.15, y - r * 0.8},
                       {x + r * 0.15, y + r * 0.1},
                       {x + r * 0.85, y + r * 0.35},
                       {x + r * 0.8, y + r * 0.75},
                       {x - r * 0.45, y + r * 0.75}});
      c.fillToon(Color::hex(0x8d6e63), r * 0.08);
      break;
    case Symbol::Skull:
      c.smoothPolygon({{x - r * 0.7, y - r * 0.1},
                       {x - r * 0.55, y - r * 0.7},
                       {x + r * 0.55, y - r * 0.7},
                       {x + r * 0.7, y - r * 0.1},
                       {x + r * 0.35, y + r * 0.75},
                       {x - r * 0.35, y + r * 0.75}});
      c.fillToon(ink::cream(), r * 0.08);
      c.circle(x - r * 0.27, y - r * 0.1, r * 0.17);
      c.fillFlat(ink::outline());
      c.circle(x + r * 0.27, y - r * 0.1, r * 0.17);
      c.fillFlat(ink::outline());
      break;
    case Symbol::Flag:
      c.line(x - r * 0.5, y + r * 0.85, x - r * 0.5, y - r * 0.85, Color::hex(0x6d4c41), r * 0.14);
      // The cloth starts at x - 0.45r, just inside the pole's right edge at x - 0.43r, so no gap
      // shows between them.
      c.smoothPolygon(
          {{x - r * 0.45, y - r * 0.8}, {x + r * 0.8, y - r * 0.55}, {x - r * 0.45, y - r * 0.05}});
      c.fillToon(Color::hex(0xef5350), r * 0.08);
      break;
    case Symbol::Paw:
      c.ellipse(x, y + r * 0.3, r * 0.42, r * 0.36);
      c.fillToon(Color::hex(0xa1887f), r * 0.08);
      for (int i = 0; i < 4; ++i) {
        // Spreads the four toes evenly over the top of the pad: i = 0 to 3 gives about 207, 249,
        // 291 and 333 degrees, nearly symmetric about 270, which is straight up.
        double a = kPi * (1.15 + i * 0.233);
        c.circle(x + std::cos(a) * r * 0.62, y + r * 0.05 + std::sin(a) * r * 0.62, r * 0.16);
        c.fillToon(Color::hex(0xa1887f), r * 0.07);
      }
      break;
    default:
      simpleShape(c, s, x, y, r);
  }
}
}  // namespace

// The caller's transform and any open cairo group stay in effect, which is how the soul frames
// tilt the symbol and fade it as a whole.
void drawSymbol(Canvas& c, Symbol s, double cx, double cy, double r) {
  switch (s) {
    case Symbol::Shield:
      return shield(c, cx, cy, r);
    case Symbol::Double:
      return twice(c, cx, cy, r);
    case Symbol::Ghost:
      return ghost(c, cx, cy, r);
    case Symbol::Magnet:
      return magnet(c, cx, cy, r);
    case Symbol::Wave:
      return wave(c, cx, cy, r);
    case Symbol::Soul:
      return soul(c, cx, cy, r);
    case Symbol::ArrowLeft:
      return arrow(c, cx, cy, r, true);
    case Symbol::ArrowRight:
      return arrow(c, cx, cy, r, false);
    case Symbol::Trophy:
      return trophy(c, cx, cy, r);
    case Symbol::Crown:
      return crown(c, cx, cy, r);
    case Symbol::Note:
      return note(c, cx, cy, r);
    case Symbol::Speaker:
      return speaker(c, cx, cy, r);
    case Symbol::Lock:
      return lock(c, cx, cy, r);
    case Symbol::Infinity:
      return infinity(c, cx, cy, r);
    case Symbol::Warning:
      return warning(c, cx, cy, r);
    default:
      return creatureShape(c, s, cx, cy, r);
  }
}

// Compares the whole name, case included, so "Shield" or an empty name fails. On a miss *symbol is
// left untouched, so the result must be checked before using it; on a match the pointer is written
// without a null test. A new symbol needs its own row here to be reachable from content.
bool symbolNamed(const std::string& name, Symbol* symbol) {
  static const std::pair<const char*, Symbol> kNames[] = {
      {"shield", Symbol::Shield},
      {"double", Symbol::Double},
      {"ghost", Symbol::Ghost},
      {"magnet", Symbol::Magnet},
      {"wave", Symbol::Wave},
      {"soul", Symbol::Soul},
      {"play", Symbol::Play},
      {"arrow-left", Symbol::ArrowLeft},
      {"arrow-right", Symbol::ArrowRight},
      {"pause", Symbol::Pause},
      {"trophy", Symbol::Trophy},
      {"crown", Symbol::Crown},
      {"note", Symbol::Note},
      {"speaker", Symbol::Speaker},
      {"star", Symbol::Star},
      {"lock", Symbol::Lock},
      {"infinity", Symbol::Infinity},
      {"warning", Symbol::Warning},
      {"heart", Symbol::Heart},
      {"check", Symbol::Check},
      {"boot", Symbol::Boot},
      {"clock", Symbol::Clock},
      {"gem", Symbol::Gem},
      {"skull", Symbol::Skull},
      {"flag", Symbol::Flag},
      {"paw", Symbol::Paw},
      {"gear", Symbol::Gear},
  };
  for (const auto& entry : kNames) {
    if (name == entry.first) {
      *symbol = entry.second;
      return true;
    }
  }
  return false;
}

}  // namespace assetgen
