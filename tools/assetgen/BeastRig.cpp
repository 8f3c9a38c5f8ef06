/*
 * Builds fifteen cartoon beasts as animated skeletons, in three body forms of five levels each,
 * and draws icons and a group picture from them. makeBeast() splits an id into form and level,
 * looks up the colours and calls the builder for that form. A builder sets up bones, paints parts
 * through drawing closures, hangs the parts on bones with slots and adds the loop "animation-01"
 * before build(). The icons and the group picture then pose the finished skeleton with
 * SkeletonPoser and draw it on a canvas.
 */
#include "BeastRig.h"

#include <cstdio>
#include <memory>
#include <string>

#include "SkeletonPoser.h"
#include "Symbols.h"

namespace assetgen {

namespace {

// The level travels with the colours because the builders size and add details by it.
struct Look {
  Color body, belly, accent;
  int level;
};

// Form must be 1 to 3 and level 1 to 5, as both index the tables after 1 is taken off. Form 2 at
// level 4 gives body 0xd84315 and accent 0xffca28; the belly is a lighter shade of the body, so it
// has no table.
Look lookFor(int form, int level) {
  static const uint32_t kBody[3][5] = {{0x4dd0e1, 0x42a5f5, 0x7e57c2, 0xef5350, 0xffb300},
                                       {0x8d6e63, 0x66bb6a, 0x5c6bc0, 0xd84315, 0x37474f},
                                       {0xffb74d, 0xf06292, 0x9ccc65, 0x26c6da, 0xab47bc}};
  static const uint32_t kAccent[3][5] = {{0xfff176, 0xffffff, 0xffd54f, 0xffeb3b, 0xff6f00},
                                         {0xfff3e0, 0xfff59d, 0xe1f5fe, 0xffca28, 0xffd600},
                                         {0xffffff, 0xfff9c4, 0xffffff, 0xffeb3b, 0xfff176}};
  Color body = Color::hex(kBody[form - 1][level - 1]);
  return {body, body.lighter(0.55), Color::hex(kAccent[form - 1][level - 1]), level};
}

// Id 3 gives "data_138". Id 10 is spread over two pages, "data_145_a" and "data_145_b"; for other
// ids `page` has no effect.
std::string pageName(int id, int page) {
  char buf[32];
  if (id == 10) {
    std::snprintf(buf, sizeof buf, "data_145_%c", 'a' + page);
  } else {
    std::snprintf(buf, sizeof buf, "data_%d", 135 + id);
  }
  return buf;
}

// Each fill covers part of the one before, so the order is white, pupil, highlight. The pupil sits
// to the right, the way the beasts face: with r = 10 it has radius 5.5 and lies 2.5 right of the
// centre, still inside the white.
void eye(Canvas& c, double x, double y, double r) {
  c.circle(x, y, r);
  c.fillToon(ink::white(), r * 0.3, 0);
  c.circle(x + r * 0.25, y + r * 0.1, r * 0.55);
  c.fillFlat(ink::outline());
  c.circle(x + r * 0.4, y - r * 0.15, r * 0.2);
  c.fillFlat(ink::white());
}

// Below level 4 neither the part nor the slot is made. Builders call this before adding their
// other slots, so that the glow lies behind the body.
void aura(Rig& rig, const Look& look, double w, double h, double cx, double cy) {
  if (look.level < 4)
    return;
  Color glow = look.accent;
  rig.part("aura", w, h, [=](Canvas& c) {
    c.ellipse(w / 2, h / 2, w / 2, h / 2);
    c.fillRadial(glow.withAlpha(0.6), glow.withAlpha(0), w / 2, h / 2, std::max(w, h) / 2);
  });
  rig.slot("aura", "body", "aura", cx, cy, 0, true);
}

// (x, y) is the foot of the horn. Canvas y grows downwards, so the tip is at y - size, leaning
// right by half the size.
void horns(Canvas& c, double x, double y, double size, const Color& col) {
  c.smoothPolygon({{x, y},
                   {x + size * 0.5, y - size},
                   {x + size * 0.7, y - size * 0.9},
                   {x + size * 0.55, y + size * 0.1}});
  c.fillToon(col, 3, 0.4);
}

// The near wing, drawn over the body: the one that shows the beast's colours best.
void addFrontWing(Rig& rig, const Look& L, double span) {
  rig.part("wing_front", span * 1.1, span * 0.85, [=](Canvas& c) {
    double w = span * 1.1;
    c.smoothPolygon({{6, span * 0.8},
                     {w * 0.18, span * 0.25},
                     {w * 0.65, 6},
                     {w - 4, span * 0.1},
                     {w * 0.8, span * 0.42},
                     {w * 0.55, span * 0.6},
                     {w * 0.4, span * 0.8}});
    c.fillToon(L.body.lighter(0.1), 3, 0.4);
    // Three feather lines fan out from one point near the wing's root, ending at 0.48, 0.66 and
    // 0.84 of the width.
    for (int f = 1; f <= 3; ++f) {
      c.line(10, span * 0.78, w * (0.3 + f * 0.18), span * (0.1 + f * 0.12), L.body.darker(0.35),
             2.5);
    }
  });
}

// Builds the flying form. Slots go from back to front: far wing, tail, body, head, near wing.
SkeletonDef wingsBeast(int id, const Look& L) {
  Rig rig("datas_ani/data_" + std::to_string(135 + id), {pageName(id, 0)});
  // Runs from 80 at level 1 to 120 at level 5. Wing shapes and their slot offsets are multiples of
  // it, so the wings grow while the body keeps its size.
  double span = 70 + L.level * 10;
  // Bone offsets count from the parent with y upwards, unlike the parts, which are painted with y
  // downwards.
  rig.bone("body", "root", 72, 30)
      .bone("head", "body", 52, 8)
      .bone("tail", "body", -52, 2)
      .bone("wingBack", "body", 4, 16)
      .bone("wingFront", "body", -14, 14);
  aura(rig, L, 230, 150, 0, 10);
  rig.part("wing_back", span, span * 0.8, [=](Canvas& c) {
    c.smoothPolygon({{4, span * 0.75},
                     {span * 0.2, span * 0.2},
                     {span * 0.7, 4},
                     {span - 4, span * 0.15},
                     {span * 0.75, span * 0.5},
                     {span * 0.5, span * 0.76}});
    c.fillToon(L.body.darker(0.25), 3, 0.3);
  });
  rig.slot("wingBack", "wingBack", "wing_back", span * 0.35, span * 0.35, 20);
  rig.part("tail", 70, 40, [=](Canvas& c) {
    c.smoothPolygon(
        {{68, 14}, {40, 8}, {6, 4 + L.level * 1.5}, {20, 20}, {6, 34}, {42, 28}, {68, 26}});
    c.fillToon(L.body, 3, 0.3);
  });
  rig.slot("tail", "tail", "tail", -24, 0);
  rig.part("body", 120, 64, [=](Canvas& c) {
    c.ellipse(60, 32, 56, 28);
    c.fillToon(L.body, 4, 0.35);
    c.ellipse(66, 42, 36, 14);
    c.fillFlat(L.belly);
    // One star for each level above the first: level 5 has four, at x 38, 52, 66 and 80.
    for (int i = 0; i < L.level - 1; ++i) {
      c.star(38 + i * 14, 14, 6, 3, 4, 0);
      c.fillFlat(L.accent);
    }
  });
  rig.slot("body", "body", "body", 0, 0);
  rig.part("head", 70, 62, [=](Canvas& c) {
    // Painted before the head so that the head covers the roots of the horns.
    if (L.level >= 2)
      horns(c, 14, 16, 10 + L.level * 3, L.accent);
    c.ellipse(34, 34, 28, 24);
    c.fillToon(L.body, 4, 0.35);
    c.ellipse(54, 42, 14, 10);
    c.fillToon(L.belly, 3, 0.3);
    eye(c, 38, 26, 9);
    if (L.level >= 4) {
      c.smoothPolygon({{8, 30}, {2, 14}, {16, 4}, {24, 14}});
      c.fillToon(L.accent, 3, 0.3);
    }
  });
  rig.slot("head", "head", "head", 12, 10);
  addFrontWing(rig, L, span);
  rig.slot("wingFront", "wingFront", "wing_front", span * 0.38, span * 0.34, 10);
  // The wings beat above the body and never sweep over the head.
  rig.rotate("animation-01", "wingFront", swing(0.4, 12, 24, 4, 0))
      .rotate("animation-01", "wingBack", swing(0.4, 12, 20, 4, 0.08))
      .rotate("animation-01", "tail", swing(0.4, 0, 10, 4, 0.25))
      .rotate("animation-01", "head", swing(0.4, 0, 4, 4, 0.5))
      .move("animation-01", "body", {{0, 0, 0}, {0.2, 0, 5}, {0.4, 0, 0}});
  return rig.build();
}

// The brute's horned head, its horns growing with the level.
void addBruteHead(Rig& rig, const Look& L) {
  // The far horn is painted before the head, which hides its root. From level 2 a second, lighter
  // horn is painted last and lies over the head.
  rig.part("head", 110, 100, [=](Canvas& c) {
    horns(c, 30, 30, 16 + L.level * 5, L.accent);
    c.smoothPolygon({{14, 50}, {30, 22}, {70, 18}, {100, 44}, {104, 72}, {80, 90}, {30, 86}});
    c.fillToon(L.body, 5, 0.35);
    c.ellipse(84, 68, 20, 14);
    c.fillToon(L.belly, 3, 0.3);
    c.circle(92, 64, 3);
    c.fillFlat(ink::outline());
    eye(c, 60, 44, 11);
    c.line(46, 30, 70, 36, ink::outline(), 5);
    if (L.level >= 2)
      horns(c, 60, 24, 10 + L.level * 4, L.accent.lighter(0.2));
  });
}

// Builds the heavy form. It differs from the other two in that its parts may be divided between
// two pages.
SkeletonDef powerBeast(int id, const Look& L) {
  Rig rig("datas_ani/data_" + std::to_string(135 + id),
          id == 10 ? std::vector<std::string>{pageName(id, 0), pageName(id, 1)}
                   : std::vector<std::string>{pageName(id, 0)});
  // Page index for the rear leg, tail and body. Index 1 exists just for id 10, the one beast given
  // two page names above; ids 6 to 9 keep everything on page 0.
  int back = id == 10 ? 1 : 0;
  rig.bone("body", "root", 92, 96)
      .bone("head", "body", 86, 10)
      .bone("legBack", "body", -42, -54)
      .bone("legFront", "body", 40, -54)
      .bone("tail", "body", -72, 20);
  aura(rig, L, 300, 280, 10, 10);
  // Shared by both legs, which are still separate parts because the rear one may go on another
  // page.
  auto leg = [=](Canvas& c) {
    c.roundRect(8, 4, 40, 70, 18);
    c.fillToon(L.body.darker(0.15), 4, 0.3);
    c.roundRect(2, 58, 52, 22, 10);
    c.fillToon(L.body.darker(0.4), 4, 0.2);
  };
  rig.part("leg_back", 56, 84, leg, back).slot("legBack", "legBack", "leg_back", 0, -20);
  rig.part(
      "tail", 60, 50,
      [=](Canvas& c) {
        c.smoothPolygon({{58, 30}, {30, 30}, {8, 14}, {12, 4}, {34, 18}, {58, 18}});
        c.fillToon(L.body, 3, 0.3);
      },
      back);
  rig.slot("tail", "tail", "tail", -14, 4);
  rig.part(
      "body", 190, 170,
      [=](Canvas& c) {
        c.smoothPolygon({{20, 120},
                         {22, 50},
                         {70, 14},
                         {140, 16},
                         {180, 60},
                         {176, 130},
                         {120, 160},
                         {50, 158}});
        c.fillToon(L.body, 5, 0.35);
        c.ellipse(110, 118, 56, 34);
        c.fillFlat(L.belly);
        // One back spike per level, 24 apart. At level 5 the last spans x 146 to 168, inside the
        // 190 wide part. The literals are doubles because an int variable expression would be a
        // narrowing conversion inside the braces.
        for (int i = 0; i < L.level; ++i) {
          c.smoothPolygon({{50.0 + i * 24, 26}, {60.0 + i * 24, 2}, {72.0 + i * 24, 26}});
          c.fillToon(L.accent, 3, 0.3);
        }
        if (L.level >= 3) {
          c.roundRect(60, 70, 80, 22, 10);
          c.fillToon(L.accent.darker(0.1), 3, 0.3);
        }
      },
      back);
  rig.slot("body", "body", "body", 0, 0);
  // Added after the body so that the near leg is drawn over it.
  rig.part("leg_front", 56, 84, leg).slot("legFront", "legFront", "leg_front", 0, -20);
  addBruteHead(rig, L);
  rig.slot("head", "head", "head", 14, 0);
  // The body rises by 6 at 0.125 and 0.375 and is back at 0 by 0.5, the same 0.5 given to the
  // swings, so the loop closes without a jump.
  rig.rotate("animation-01", "legFront", swing(0.5, 0, 26, 4, 0))
      .rotate("animation-01", "legBack", swing(0.5, 0, 26, 4, 0.5))
      .rotate("animation-01", "head", swing(0.5, 0, 5, 4, 0.25))
      .rotate("animation-01", "tail", swing(0.5, 0, 14, 4, 0))
      .move("animation-01", "body",
            {{0, 0, 0}, {0.125, 0, 6}, {0.25, 0, 0}, {0.375, 0, 6}, {0.5, 0, 0}});
  return rig.build();
}

// Builds the small form, with the same steps as the others but smaller parts and a quicker loop of
// 0.3 seconds.
SkeletonDef tinyBeast(int id, const Look& L) {
  Rig rig("datas_ani/data_" + std::to_string(135 + id), {pageName(id, 0)});
  rig.bone("body", "root", 48, 30)
      .bone("head", "body", 30, 8)
      .bone("tail", "body", -38, 6)
      .bone("legBack", "body", -18, -18)
      .bone("legFront", "body", 16, -18);
  aura(rig, L, 170, 120, 0, 6);
  auto foot = [=](Canvas& c) {
    c.ellipse(12, 9, 11, 8);
    c.fillToon(L.body.darker(0.3), 3, 0.2);
  };
  rig.part("foot_back", 24, 18, foot).slot("legBack", "legBack", "foot_back", 0, -4);
  rig.part("tail", 60, 50, [=](Canvas& c) {
    c.smoothPolygon({{56, 34}, {30, 40}, {8, 20}, {16, 6}, {28, 22}, {54, 24}});
    c.fillToon(L.accent.mix(L.body, 0.5), 3, 0.3);
  });
  rig.slot("tail", "tail", "tail", -14, 10);
  rig.part("body", 80, 56, [=](Canvas& c) {
    c.ellipse(40, 30, 36, 24);
    c.fillToon(L.body, 4, 0.4);
    c.ellipse(46, 38, 22, 12);
    c.fillFlat(L.belly);
    // Starts at 1, so level 1 has no spots and level 5 has four, at x 29, 38, 47 and 56.
    for (int i = 1; i < L.level; ++i) {
      c.circle(20 + i * 9, 16, 3.5);
      c.fillFlat(L.accent);
    }
  });
  rig.slot("body", "body", "body", 0, 0);
  rig.part("foot_front", 24, 18, foot).slot("legFront", "legFront", "foot_front", 0, -4);
  rig.part("head", 70, 70, [=](Canvas& c) {
    // Ears grow from 21 at level 1 to 33 at level 5. They are painted before the face circle,
    // which covers their bases.
    double ear = 18 + L.level * 3;
    c.smoothPolygon({{18, 30}, {10, 30 - ear}, {30, 24}});
    c.fillToon(L.body, 3, 0.3);
    c.smoothPolygon({{34, 26}, {40, 24 - ear}, {48, 28}});
    c.fillToon(L.body, 3, 0.3);
    c.circle(34, 42, 24);
    c.fillToon(L.body, 4, 0.4);
    c.circle(48, 50, 9);
    c.fillToon(L.belly, 3, 0.3);
    eye(c, 40, 38, 9);
    c.circle(55, 48, 3);
    c.fillFlat(ink::outline());
    if (L.level >= 3) {
      c.star(22, 22, 8, 3.5, 5);
      c.fillToon(L.accent, 2, 0.3);
    }
  });
  rig.slot("head", "head", "head", 6, 6);
  rig.rotate("animation-01", "legFront", swing(0.3, 0, 40, 4, 0))
      .rotate("animation-01", "legBack", swing(0.3, 0, 40, 4, 0.5))
      .rotate("animation-01", "tail", swing(0.3, 0, 18, 4, 0.2))
      .rotate("animation-01", "head", swing(0.3, 0, 4, 4, 0.5))
      .move("animation-01", "body",
            {{0, 0, 0}, {0.075, 0, 4}, {0.15, 0, 0}, {0.225, 0, 4}, {0.3, 0, 0}});
  return rig.build();
}

// `state` runs from 0 to 2 in the order of the names in addBeastIcons(): normal, selected,
// selecting. It picks the ring colour, and states 1 and 2 also tint the disc with it.
void iconFor(Canvas& c, const SkeletonDef& def, int form, int state) {
  static const uint32_t kRing[3] = {0x8d6e63, 0xffb300, 0x43a047};
  Color ring = Color::hex(kRing[state]);
  c.circle(62, 62, 56);
  c.fillToon(ring, 5, 0.4);
  c.circle(62, 62, 46);
  c.fillToon(state == 0 ? ink::cream() : ink::cream().mix(ring, 0.3), 3, 0.2);
  SkeletonPoser poser(def);
  poser.pose("", 0);
  // Each form has its own scale and origin to suit the icon's disc; the heavy form, with the
  // largest parts, is shrunk the most.
  double scale = form == 2 ? 0.36 : form == 1 ? 0.6 : 0.75;
  double ox = form == 2 ? 18 : form == 1 ? 14 : 22;
  double oy = form == 2 ? 100 : form == 1 ? 88 : 90;
  // The clip keeps the beast inside the inner disc of radius 46. A clip can just shrink until the
  // state is restored, so without this pair it would also cut off the tick badge, whose centre
  // lies about 55 from the middle.
  cairo_save(c.cr());
  c.circle(62, 62, 46);
  cairo_clip(c.cr());
  poser.draw(c, ox, oy, scale);
  cairo_restore(c.cr());
  if (state == 2) {
    c.circle(100, 22, 16);
    c.fillToon(Color::hex(0x43a047), 3, 0.3);
    drawSymbol(c, Symbol::Check, 100, 22, 12);
  }
}

}  // namespace

// Ids run from 1 to 15, five to a form. Taking off 1 first keeps the multiples of five in the
// right group: id 5 is form 1 level 5, and id 6 is form 2 level 1. An id outside the range would
// index past the colour tables.
SkeletonDef makeBeast(int id) {
  int form = (id - 1) / 5 + 1;
  Look look = lookFor(form, (id - 1) % 5 + 1);
  if (form == 1)
    return wingsBeast(id, look);
  if (form == 2)
    return powerBeast(id, look);
  return tinyBeast(id, look);
}

// Draws the level 5 beast of each form. Offsets are multiplied by the scale, so the grouping holds
// at any size: at 0.5 a flyer sent ahead is 360 right of `left` and 165 above the ground.
void drawBeastParade(Canvas& c, double left, double ground, double scale, bool flyerAhead) {
  struct Place {
    int id;
    double dx, dy;
  };
  // The critter leads, the brute follows and the flyer circles ahead of them or above the brute.
  const Place places[] = {{15, 330, 0}, {10, 0, 0}, {5, flyerAhead ? 720.0 : 40.0, -330}};
  for (const Place& p : places) {
    SkeletonDef def = makeBeast(p.id);
    SkeletonPoser poser(def);
    // A moment inside the loop, so the beasts are caught in motion.
    poser.pose("animation-01", 0.1);
    poser.draw(c, left + p.dx * scale, ground + p.dy * scale, scale);
  }
}

void addBeastIcons(PictureBook& book) {
  const char* forms[] = {"swings", "power", "tiny"};
  const char* states[] = {"normal", "selected", "selecting"};
  for (int id = 1; id <= 15; ++id) {
    int form = (id - 1) / 5 + 1;
    // Shared by the three icon closures, so the skeleton is built once per id and lives as long as
    // any closure that draws it.
    auto def = std::make_shared<SkeletonDef>(makeBeast(id));
    for (int s = 0; s < 3; ++s) {
      char name[64];
      // Id 7 in state 1 becomes "beast_icon_power_selected_02.png"; the number is the level within
      // the form.
      std::snprintf(name, sizeof name, "beast_icon_%s_%s_%02d.png", forms[form - 1], states[s],
                    (id - 1) % 5 + 1);
      book.add(name, 124, 124, [=](Canvas& c) { iconFor(c, *def, form, s); });
    }
  }
}

}  // namespace assetgen
