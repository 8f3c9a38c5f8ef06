/*
 * Paints the scenery of three worlds, jungle, bridge and cave, and lists it in one table of names,
 * canvas sizes and painters. makeWorldObjectArt only builds the table; a painter does its work
 * when it is called with a canvas, reads the size from it and places its shapes from that size and
 * fixed offsets. Shapes are laid back to front, so the order of calls decides what covers what.
 * The floors differ from the rest in that their details go through floorRepeated, which makes
 * neighbouring pieces join.
 */
#include "WorldArt.h"

#include <cmath>

#include "Periodic.h"

namespace assetgen {

namespace {
using Pts = std::vector<std::pair<double, double>>;

struct Theme {
  Color top, soil, rock, wood;
};
const Theme kJungle{Color::hex(0x7cc43c), Color::hex(0x8d5a32), Color::hex(0x8e9aa6),
                    Color::hex(0x9c6b3c)};
const Theme kBridge{Color::hex(0xc49a6c), Color::hex(0x8d6e4e), Color::hex(0xb0bec5),
                    Color::hex(0xb07a45)};
const Theme kCave{Color::hex(0x9575cd), Color::hex(0x4a2d6e), Color::hex(0x7e6aa8),
                  Color::hex(0x6d5a8a)};

// Floor pieces are laid end to end every kFloorPeriod units and their pictures reach a unit
// past each end, so their scenery repeats over the period, not over the picture's width.
constexpr double kFloorPeriod = 510;

// The callback may be run for more than one x, so it must take every horizontal position from its
// argument and nothing else from it; a height or shade that depended on x would differ between
// copies. The reach has to cover how far the detail extends from x, outline included.
void floorRepeated(Canvas& c, double x, double reach, const std::function<void(double)>& draw) {
  drawRepeated(x, reach, kFloorPeriod, c.width(), draw);
}

void floorJungle(Canvas& c) {
  double w = c.width();
  // Starts 20 units outside the canvas on both sides, so the rounded ends of radius 16 and their
  // outline are cut off and the strip runs straight through the joint.
  c.roundRect(-20, 24, w + 40, 110, 16);
  c.fillToon(kJungle.soil, 4, 0.15);
  // Spacing is the period divided by the count, 510 / 8 = 63.75, so the gap across a joint equals
  // the others: the last spot is at 466.25 and the next piece's first at 530. The height varies
  // with i, not x, to keep copies alike.
  for (int i = 0; i < 8; ++i) {
    floorRepeated(c, 20 + i * kFloorPeriod / 8, 16, [&](double x) {
      c.ellipse(x, 80 + 18 * std::sin(i * 2.4), 14, 9);
      c.fillFlat(kJungle.soil.darker(0.2));
    });
  }
  c.roundRect(-20, 0, w + 40, 34, 16);
  c.fillToon(kJungle.top, 4, 0.35);
  // The tufts start at 30, above the turf's lower edge at 34, and are drawn after it in a darker
  // green so that they seem to grow out of it.
  for (int i = 0; i < 16; ++i) {
    floorRepeated(c, 14 + i * kFloorPeriod / 16, 8, [&](double x) {
      c.smoothPolygon({{x - 6, 30}, {x + 6, 30}, {x, 44}});
      c.fillFlat(kJungle.top.darker(0.1));
    });
  }
}

void floorBridge(Canvas& c) {
  double w = c.width();
  c.line(-10, 10, w + 10, 10, Color::hex(0xd7b98a), 8);
  const double plank = kFloorPeriod / 8;
  for (int i = 0; i < 8; ++i) {
    floorRepeated(c, 4 + i * plank, plank, [&](double x) {
      // Planks are drawn 4 units narrower than their spacing, which leaves the gaps. Three shades
      // over eight planks end on the second shade, so the next piece, starting on the first, still
      // shows a change at the joint.
      c.roundRect(x, 16, plank - 4, 34, 8);
      c.fillToon(kBridge.wood.lighter((i % 3) * 0.05), 4, 0.3);
      c.circle(x + 10, 32, 3);
      c.fillFlat(ink::outline());
      c.circle(x + plank - 14, 32, 3);
      c.fillFlat(ink::outline());
    });
  }
  const double sag = kFloorPeriod / 4;
  cairo_t* cr = c.cr();
  for (int i = 0; i < 4; ++i) {
    floorRepeated(c, i * sag, sag, [&](double x) {
      cairo_new_path(cr);
      cairo_move_to(cr, x, 48);
      // The control points at 110 are not reached: the rope's lowest point is (48 + 3 * 110 + 3 *
      // 110 + 48) / 8 = 94.5, which stays within the 112 unit picture. Both ends lie at 48, on the
      // planks, whose lower edge is at 50.
      cairo_curve_to(cr, x + sag * 0.31, 110, x + sag * 0.69, 110, x + sag, 48);
      c.stroke(Color::hex(0x8d6e4e), 6);
    });
  }
}

void floorCave(Canvas& c) {
  double w = c.width();
  c.roundRect(-20, 10, w + 40, 120, 20);
  c.fillToon(kCave.soil, 4, 0.2);
  c.roundRect(-20, 0, w + 40, 28, 14);
  c.fillToon(kCave.top, 4, 0.4);
  for (int i = 0; i < 6; ++i) {
    floorRepeated(c, 40 + i * kFloorPeriod / 6, 14, [&](double x) {
      c.polygon({{x - 10, 60}, {x, 46}, {x + 10, 60}, {x, 86}});
      c.fillToon(Color::hex(0x80deea), 2, 0.5);
    });
  }
}

void cliff(Canvas& c, const Theme& t, bool crystals) {
  double w = c.width(), h = c.height();
  c.smoothPolygon({{10, h},
                   {4, h * 0.5},
                   {20, 40},
                   {w * 0.5, 20},
                   {w - 20, 40},
                   {w - 4, h * 0.5},
                   {w - 10, h}});
  c.fillToon(t.rock, 5, 0.3);
  for (int i = 0; i < 5; ++i) {
    c.ellipse(w * (0.25 + 0.12 * (i % 3)), h * (0.25 + 0.15 * i), 18, 10);
    c.fillFlat(t.rock.darker(0.18));
  }
  // The cap goes on last because it hides the rock's upper edge, which runs between 20 and 40; it
  // covers 10 to 54.
  c.roundRect(0, 10, w, 44, 22);
  c.fillToon(crystals ? Color::hex(0x80deea) : t.top, 4, 0.4);
}

void tower(Canvas& c) {
  double w = c.width(), h = c.height();
  // Both values must be doubles, hence 20.0, or the braced list has no single type. The second
  // post ends at w - 20, mirroring the first.
  for (double x : {20.0, w - 50}) {
    c.roundRect(x, 40, 30, h - 40, 10);
    c.fillToon(kBridge.wood.darker(0.1), 4, 0.3);
  }
  // Each pair of braces is 80 tall and the step is 110, so 30 units stay open between pairs. At a
  // height of 524 they start at 90, 200, 310 and 420.
  for (double y = 90; y < h; y += 110) {
    c.line(30, y, w - 30, y + 80, kBridge.wood.darker(0.3), 10);
    c.line(w - 30, y, 30, y + 80, kBridge.wood.darker(0.3), 10);
  }
  c.polygon({{0, 60}, {w / 2, 0}, {w, 60}});
  c.fillToon(Color::hex(0xd84315), 4, 0.3);
  c.roundRect(10, 56, w - 20, 30, 8);
  c.fillToon(kBridge.wood, 4, 0.3);
}

void rock(Canvas& c, const Theme& t) {
  double w = c.width(), h = c.height();
  c.smoothPolygon(
      {{8, h}, {4, h * 0.5}, {w * 0.3, 6}, {w * 0.7, 10}, {w - 4, h * 0.55}, {w - 8, h}});
  c.fillToon(t.rock, 4, 0.35);
  c.ellipse(w * 0.35, h * 0.35, w * 0.12, h * 0.08);
  c.fillFlat(ink::white().withAlpha(0.3));
}

void stump(Canvas& c) {
  double w = c.width(), h = c.height();
  c.roundRect(14, 30, w - 28, h - 30, 20);
  c.fillToon(kJungle.wood, 5, 0.3);
  // The cut face is as wide as the trunk and spans 10 to 58, which covers the trunk's rounded
  // upper corners.
  c.ellipse(w / 2, 34, w / 2 - 14, 24);
  c.fillToon(Color::hex(0xd7a86e), 4, 0.3);
  c.ellipse(w / 2, 34, w / 4, 10);
  c.stroke(kJungle.wood.darker(0.3), 3);
  c.smoothPolygon({{w - 20, h * 0.4}, {w + 0, h * 0.3}, {w - 4, h * 0.5}});
  c.fillToon(kJungle.top, 3, 0.3);
  for (double y = 80; y < h - 20; y += 60)
    c.line(w * 0.35, y, w * 0.35, y + 36, kJungle.wood.darker(0.3), 4);
}

void vines(Canvas& c) {
  double w = c.width(), h = c.height();
  for (int i = 0; i < 3; ++i) {
    double x = w * (0.25 + 0.25 * i);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x, 0);
    cairo_curve_to(cr, x - 20, h * 0.3, x + 20, h * 0.6, x, h - 10);
    c.stroke(Color::hex(0x33691e), 16);
    // The same curve is laid again in a lighter green, 9 wide over 16, leaving a dark rim of 3.5
    // on each side. Both copies must keep the same points or the rim turns uneven.
    cairo_new_path(cr);
    cairo_move_to(cr, x, 0);
    cairo_curve_to(cr, x - 20, h * 0.3, x + 20, h * 0.6, x, h - 10);
    c.stroke(Color::hex(0x689f38), 9);
    // Leaves are rooted on the straight line at x although the vine bends. The control points, 20
    // units aside, pull the curve less than 6 units off that line, under the stroke's half width
    // of 8, so each leaf still touches the vine.
    for (double y = 40; y < h; y += 70) {
      c.smoothPolygon({{x, y}, {x + 28, y - 10 + i * 4}, {x + 10, y + 16}});
      c.fillToon(Color::hex(0x8bc34a), 3, 0.3);
    }
  }
  c.roundRect(0, 0, w, 24, 12);
  c.fillToon(Color::hex(0x558b2f), 4, 0.3);
}

void pod(Canvas& c, const Color& col) {
  double w = c.width(), h = c.height();
  c.line(w / 2, 0, w / 2, h * 0.3, Color::hex(0x5d4037), 4);
  c.star(w / 2, h * 0.58, w * 0.46, w * 0.34, 10);
  // The string ends inside this star, which is painted over it, so no loose end shows.
  c.fillToon(col.darker(0.2), 4, 0.3);
  c.circle(w / 2, h * 0.58, w * 0.32);
  c.fillToon(col, 4, 0.4);
  c.circle(w * 0.42, h * 0.52, 6);
  c.fillFlat(ink::outline());
  c.circle(w * 0.6, h * 0.52, 6);
  c.fillFlat(ink::outline());
}

void crates(Canvas& c, const Color& wood) {
  double w = c.width(), h = c.height();
  auto crate = [&](double x, double y, double s) {
    c.roundRect(x, y, s, s, 8);
    c.fillToon(wood, 4, 0.3);
    c.roundRect(x + 8, y + 8, s - 16, s - 16, 4);
    c.stroke(wood.darker(0.35), 4);
    c.line(x + 10, y + 10, x + s - 10, y + s - 10, wood.darker(0.35), 5);
  };
  // Sizes come from the width and positions from the lower edge. The two bottom crates overlap by
  // 8 units, and the third reaches slightly below their tops, so no gap opens between them.
  crate(4, h - w * 0.5, w * 0.5);
  crate(w * 0.5 - 4, h - w * 0.5, w * 0.5);
  crate(w * 0.25, h - w * 0.95, w * 0.48);
}

void mast(Canvas& c) {
  double w = c.width(), h = c.height();
  c.roundRect(w / 2 - 12, 0, 24, h, 10);
  c.fillToon(kBridge.wood, 4, 0.3);
  c.smoothPolygon({{w / 2 + 10, 30}, {w - 4, 120}, {w / 2 + 10, 210}});
  c.fillToon(Color::hex(0xfff8e1), 4, 0.3);
  c.smoothPolygon({{w / 2 - 10, 50}, {4, 140}, {w / 2 - 10, 200}});
  c.fillToon(Color::hex(0xef5350), 4, 0.3);
}

void lantern(Canvas& c) {
  double w = c.width(), h = c.height();
  c.line(w * 0.3, 0, w * 0.3, h - 90, Color::hex(0x8d6e4e), 8);
  c.line(w * 0.7, 0, w * 0.7, h - 130, Color::hex(0x8d6e4e), 8);
  c.glow(w * 0.3, h - 50, 50, Color::hex(0xffe082, 0.7));
  c.roundRect(w * 0.3 - 26, h - 90, 52, 76, 14);
  c.fillToon(Color::hex(0xffca28), 4, 0.5);
  c.roundRect(w * 0.7 - 30, h - 134, 60, 60, 10);
  c.fillToon(kBridge.wood, 4, 0.3);
}

void anchor(Canvas& c) {
  double w = c.width(), h = c.height();
  // Links are 28 tall at steps of 26, so they overlap. At a height of 540 the last begins at 416,
  // past the shank's top at 410, and the shank is drawn over it.
  for (double y = 0; y < h - 120; y += 26) {
    c.ellipse(w / 2, y + 13, 9, 14);
    c.stroke(Color::hex(0x78909c), 6);
  }
  c.roundRect(w / 2 - 12, h - 130, 24, 110, 10);
  c.fillToon(Color::hex(0x607d8b), 4, 0.3);
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  // Cairo's angles grow towards positive y, so going backwards from pi to 0 passes pi / 2, the
  // lowest point, and gives the bottom half of the circle. The second, thinner pass leaves a dark
  // rim of 5 units.
  cairo_arc_negative(cr, w / 2, h - 70, w / 2 - 16, M_PI, 0);
  c.stroke(Color::hex(0x37474f), 26);
  cairo_new_path(cr);
  cairo_arc_negative(cr, w / 2, h - 70, w / 2 - 16, M_PI, 0);
  c.stroke(Color::hex(0x90a4ae), 16);
}

void kite(Canvas& c) {
  double w = c.width(), h = c.height();
  c.polygon({{w / 2, 4}, {w - 6, h * 0.45}, {w / 2, h - 20}, {6, h * 0.45}});
  c.fillToon(Color::hex(0xff7043), 4, 0.35);
  // The sticks join the corners of the polygon above, so their coordinates have to change together
  // with it.
  c.line(w / 2, 4, w / 2, h - 20, Color::hex(0x5d4037), 3);
  c.line(6, h * 0.45, w - 6, h * 0.45, Color::hex(0x5d4037), 3);
}

void spike(Canvas& c, bool hanging, const Color& col) {
  double w = c.width(), h = c.height();
  // Either way the wide end sits flush with the canvas edge it grows from, and the highlight stays
  // on the wide half, at 0.3 or 0.7 of the height.
  if (hanging) {
    c.smoothPolygon(
        {{0, 0}, {w, 0}, {w * 0.7, h * 0.5}, {w * 0.52, h}, {w * 0.45, h}, {w * 0.3, h * 0.5}});
  } else {
    c.smoothPolygon(
        {{0, h}, {w * 0.3, h * 0.5}, {w * 0.45, 0}, {w * 0.55, 0}, {w * 0.7, h * 0.5}, {w, h}});
  }
  c.fillToon(col, 5, 0.35);
  c.ellipse(w * 0.42, hanging ? h * 0.3 : h * 0.7, 8, 30);
  c.fillFlat(ink::white().withAlpha(0.25));
}

void crystals(Canvas& c, const Color& col) {
  double w = c.width(), h = c.height();
  c.glow(w / 2, h * 0.7, w * 0.5, col.withAlpha(0.45));
  const double xs[] = {0.2, 0.5, 0.78};
  const double hs[] = {0.6, 0.95, 0.7};
  for (int i = 0; i < 3; ++i) {
    // The heights are shares of the canvas measured from the ground: at 120 units the tops lie at
    // 48, 6 and 36. Widths are fixed, so a smaller canvas gives stubbier crystals.
    double x = w * xs[i], top = h * (1 - hs[i]);
    c.polygon({{x - 18, h}, {x - 16, top + 20}, {x, top}, {x + 16, top + 20}, {x + 18, h}});
    c.fillToon(col, 4, 0.5);
  }
}

void mushrooms(Canvas& c) {
  double w = c.width(), h = c.height();
  for (int i = 0; i < 2; ++i) {
    double x = w * (0.3 + 0.4 * i), s = i ? 0.8 : 1.0;
    c.roundRect(x - 10 * s, h * 0.4, 20 * s, h * 0.6, 8);
    c.fillToon(Color::hex(0xe1bee7), 3, 0.3);
    // The cap is centred on the stem's top and hides it. The scale s narrows the stem and shrinks
    // the cap but leaves the stem's length alone, so both caps sit at one height.
    c.ellipse(x, h * 0.4, 40 * s, 28 * s);
    c.fillToon(Color::hex(0x4dd0e1), 4, 0.5);
    c.circle(x - 12 * s, h * 0.36, 5 * s);
    c.fillFlat(ink::white().withAlpha(0.8));
  }
}

void floatRock(Canvas& c) {
  double w = c.width(), h = c.height();
  c.glow(w / 2, h / 2, w / 2, Color::hex(0xb388ff, 0.5));
  c.smoothPolygon(
      {{10, h * 0.4}, {w * 0.4, 8}, {w - 10, h * 0.35}, {w * 0.7, h - 10}, {w * 0.3, h - 14}});
  c.fillToon(kCave.rock, 4, 0.3);
  c.polygon({{w * 0.45, h * 0.3}, {w * 0.55, h * 0.1}, {w * 0.65, h * 0.3}, {w * 0.55, h * 0.55}});
  c.fillToon(Color::hex(0x80deea), 2, 0.5);
}

void plants(Canvas& c, bool flowers) {
  double w = c.width(), h = c.height();
  for (int i = 0; i < 5; ++i) {
    double x = w * (0.1 + 0.2 * i);
    c.smoothPolygon({{x, h},
                     {x - 16, h * 0.3 + i * 6},
                     {x + 6, h * 0.6},
                     {x + 22, h * 0.2 + i * 4},
                     {x + 12, h}});
    c.fillToon(Color::hex(i % 2 ? 0x558b2f : 0x7cb342), 3, 0.35);
  }
  if (!flowers)
    return;
  for (int i = 0; i < 3; ++i) {
    double x = w * (0.2 + 0.3 * i), y = h * 0.35;
    for (int p = 0; p < 5; ++p) {
      // Five petals stand 72 degrees apart. Their centres are about 10.6 units from each other and
      // each is 14 wide, so they overlap into a closed ring; the middle disc is drawn last to
      // cover where they meet.
      double a = p * 2 * M_PI / 5;
      c.circle(x + 9 * std::cos(a), y + 9 * std::sin(a), 7);
      c.fillToon(Color::hex(i == 1 ? 0xffeb3b : 0xf06292), 2, 0.3);
    }
    c.circle(x, y, 5);
    c.fillFlat(Color::hex(0xff9800));
  }
}

void flagPost(Canvas& c) {
  double w = c.width(), h = c.height();
  c.roundRect(w / 2 - 8, 10, 16, h - 10, 6);
  c.fillToon(kBridge.wood, 3, 0.3);
  c.smoothPolygon({{w / 2 + 6, 12}, {w - 4, 30}, {w / 2 + 6, 50}});
  c.fillToon(Color::hex(0x42a5f5), 3, 0.3);
}

void ropeCoil(Canvas& c) {
  double w = c.width(), h = c.height();
  c.roundRect(10, h * 0.35, w * 0.5, h * 0.65, 8);
  c.fillToon(kBridge.wood, 4, 0.3);
  // Drawn from the bottom up at steps of 16, each turn 28 tall, so each one lies 12 units over the
  // turn below it.
  for (int i = 0; i < 3; ++i) {
    c.ellipse(w * 0.7, h - 18 - i * 16, w * 0.26, 14);
    c.fillToon(Color::hex(0xd7b98a), 3, 0.3);
  }
}
}  // namespace

std::vector<ObjectArt> makeWorldObjectArt() {
  // A floor row is 512 wide for a period of 510 and passes that period as its fifth value; the
  // other rows leave it out. Several painters use fixed offsets, such as the mast's sail down to
  // 210, so a row's size cannot shrink freely without looking at its painter.
  return {
      {"jungle_floor", kFloorPeriod + 2, 136, floorJungle, kFloorPeriod},
      {"jungle_cliff", 240, 524, [](Canvas& c) { cliff(c, kJungle, false); }},
      {"jungle_rock", 150, 110, [](Canvas& c) { rock(c, kJungle); }},
      {"jungle_stump", 130, 400, stump},
      {"jungle_vines", 170, 560, vines},
      {"jungle_pod", 110, 120, [](Canvas& c) { pod(c, Color::hex(0xffa726)); }},
      {"jungle_ferns", 160, 96, [](Canvas& c) { plants(c, false); }},
      {"jungle_flowers", 140, 90, [](Canvas& c) { plants(c, true); }},
      {"bridge_floor", kFloorPeriod + 2, 112, floorBridge, kFloorPeriod},
      {"bridge_tower", 200, 524, tower},
      {"bridge_crate", 150, 130, [](Canvas& c) { crates(c, kBridge.wood); }},
      {"bridge_rope", 150, 120, ropeCoil},
      {"bridge_mast", 120, 420, mast},
      {"bridge_lantern", 150, 560, lantern},
      {"bridge_anchor", 160, 540, anchor},
      {"bridge_kite", 120, 110, kite},
      {"bridge_flag", 80, 110, flagPost},
      {"cave_floor", kFloorPeriod + 2, 136, floorCave, kFloorPeriod},
      {"cave_column", 220, 524, [](Canvas& c) { cliff(c, kCave, true); }},
      {"cave_stalagmite", 130, 420, [](Canvas& c) { spike(c, false, kCave.rock); }},
      {"cave_stalactite", 150, 560, [](Canvas& c) { spike(c, true, kCave.rock); }},
      {"cave_crystals", 150, 120, [](Canvas& c) { crystals(c, Color::hex(0x4dd0e1)); }},
      {"cave_mushrooms", 150, 110, mushrooms},
      {"cave_floatrock", 120, 104, floatRock},
      {"cave_gems", 120, 80, [](Canvas& c) { crystals(c, Color::hex(0xf48fb1)); }},
  };
}

}  // namespace assetgen
