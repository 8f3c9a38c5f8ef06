/*
 * Builds the skeletons for the run's effects, the tsunami and the animated pictures of the menus.
 * A rig function names its sheet pages and bones, registers painters for its parts, hangs the
 * parts on bones as slots, keys the animations and returns the built rig. Parts, slots and bones
 * are tied together by name only. Painters draw on a canvas whose y grows downward, while bones,
 * slots and moves count y upward. The run effects' page names are repeated in Generator.cpp's list
 * of run scene sheets, so the two must change together.
 */
#include "EffectRigs.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "MenuPainter.h"
#include "Symbols.h"

namespace assetgen {

namespace {
// Both are white, so a fade between them changes the alpha alone and leaves the painted colours as
// they are.
const Color kOn{1, 1, 1, 1};
const Color kOff{1, 1, 1, 0};

// Draws n wedges from the centre, each 0.2 radians wide and 2π/n apart: with 14 the spacing is
// about 0.45, which leaves gaps of 0.25. Above 31 the wedges would overlap.
void rays(Canvas& c, const Color& col, int n) {
  double w = c.width(), h = c.height(), r = std::min(w, h) / 2;
  for (int i = 0; i < n; ++i) {
    double a = i * 2 * M_PI / n;
    c.polygon({{w / 2, h / 2},
               {w / 2 + r * std::cos(a - 0.1), h / 2 + r * std::sin(a - 0.1)},
               {w / 2 + r * std::cos(a + 0.1), h / 2 + r * std::sin(a + 0.1)}});
    // The gradient runs out at r, the length of the wedges, so the rays fade away instead of
    // ending in hard tips.
    c.fillRadial(col, col.withAlpha(0), w / 2, h / 2, r);
  }
}

// Lobe radii follow the width alone, so the part should be square, as both callers' are. A lobe
// reaches 0.26 + 0.2 = 0.46 of the width from the centre: 138 of the 150 units in a 300-wide
// picture.
void puff(Canvas& c, const Color& col) {
  double w = c.width(), h = c.height();
  for (int i = 0; i < 7; ++i) {
    double a = i * 2 * M_PI / 7;
    c.circle(w / 2 + w * 0.26 * std::cos(a), h / 2 + h * 0.26 * std::sin(a), w * 0.2);
    c.fillToon(col, 4, 0.3);
  }
  // The lobes begin 0.06 of the width from the centre, so this circle, drawn last, covers the hole
  // and the seams between them.
  c.circle(w / 2, h / 2, w * 0.28);
  c.fillToon(col.lighter(0.2), 0, 0.3);
}

// Star centres lie at 0.4 of the canvas and their points add 0.07, so the ring ends 0.47 from the
// centre, just inside the edge. Sizes follow the width, as in puff.
void sparkles(Canvas& c, const Color& col) {
  double w = c.width(), h = c.height();
  for (int i = 0; i < 8; ++i) {
    double a = i * 2 * M_PI / 8 + 0.2;
    c.star(w / 2 + w * 0.4 * std::cos(a), h / 2 + h * 0.4 * std::sin(a), w * 0.07, w * 0.025, 4, 0);
    c.fillFlat(col);
  }
}

// The run scene keeps its one-shot effects on stage from the start, before it first plays
// them: their setup pose is clear, and each animation brings its slots in.
void clearAtRest(Rig& rig, std::initializer_list<const char*> slots) {
  // Only the setup tint changes, so an animation that has to show one of these slots must key its
  // fade itself.
  for (const char* slot : slots)
    rig.tint(slot, kOff);
}

// Two animations share the three slots: the first grows outwards and fades, the second draws
// inwards and vanishes.
SkeletonDef dieEffect() {
  // The last number of each part below is an index into this page list: the burst is on page 0,
  // the smoke on 1, the stars on 2.
  Rig rig("datas_ani/data_400", {"data_400_a", "data_400_b", "data_400_c"});
  rig.bone("fx", "root", 0, 0);
  rig.part(
      "burst", 420, 420, [](Canvas& c) { rays(c, Color::hex(0xfff176, 0.9), 14); }, 0);
  rig.part(
      "smoke", 300, 300, [](Canvas& c) { puff(c, Color::hex(0xeeeeee)); }, 1);
  rig.part(
      "stars", 360, 360, [](Canvas& c) { sparkles(c, Color::hex(0xffeb3b)); }, 2);
  rig.slot("burst", "fx", "burst", 0, 0, 0, true)
      .slot("smoke", "fx", "smoke")
      .slot("stars", "fx", "stars");
  clearAtRest(rig, {"burst", "smoke", "stars"});
  rig.scale("animation-01", "fx", {{0, 0.2, 0.2}, {0.25, 1.1, 1.1}, {0.8, 1.3, 1.3}});
  rig.rotate("animation-01", "fx", {{0, 0, 0}, {0.8, 40, 0}});
  for (const char* s : {"burst", "smoke", "stars"}) {
    // The three hold full strength until 0.45, with the growth past 1.1, and are clear at 0.8,
    // where the growth ends too.
    rig.fade("animation-01", s, {{0, kOn}, {0.45, kOn}, {0.8, kOff}});
  }
  rig.scale("animation-02", "fx", {{0, 1.4, 1.4}, {0.9, 0.3, 0.3}});
  // 120 degrees is under half a turn, so two keys are enough to keep the direction; a longer turn
  // needs keys in between, as in upgradeStarRig.
  rig.rotate("animation-02", "fx", {{0, 0, 0}, {0.9, -120, 0}});
  // A lone key at 0 holds for the whole animation, so the smoke stays clear whatever tint the slot
  // had before.
  rig.fade("animation-02", "smoke", {{0, kOff}});
  // The burst peaks at 0.6, when the group has shrunk from 1.4 to about 0.67, and goes out with
  // the stars at 0.9.
  rig.fade("animation-02", "burst", {{0, kOff}, {0.6, kOn}, {0.9, kOff}});
  rig.fade("animation-02", "stars", {{0, kOn}, {0.9, kOff}});
  return rig.build();
}

SkeletonDef protectEffect() {
  Rig rig("datas_ani/data_405", {"data_405"});
  rig.bone("fx", "root", 0, 0);
  // The run shows the bubble at half size around the winged and the small beasts: wide enough
  // then to hold the wings form, 145 units long, with its beak and tail.
  rig.part("bubble", 330, 330, [](Canvas& c) {
    // A radius of 156 makes the bubble 312 across, so 156 at half size, 11 more than the wings
    // form needs. The rim adds 2.5 outside it and still fits the 165 available.
    c.circle(165, 165, 156);
    c.fillRadial(Color::hex(0x81d4fa, 0.1), Color::hex(0x29b6f6, 0.5), 165, 165, 156);
    c.circle(165, 165, 156);
    c.stroke(Color::hex(0xe1f5fe, 0.9), 5);
    c.ellipse(113, 94, 47, 24);
    c.fillFlat(ink::white().withAlpha(0.55));
  });
  rig.slot("bubble", "fx", "bubble");
  // Width and height move in opposite directions, 1.05 by 0.96, so the bubble wobbles at nearly
  // constant area. The first and last keys match, which lets it loop without a jump.
  rig.scale("animation-01", "fx", {{0, 1, 1}, {0.4, 1.05, 0.96}, {0.8, 0.96, 1.05}, {1.2, 1, 1}});
  // One quick pulse, thinning to half alpha at its widest. It ends in the pose that "animation-01"
  // starts from, so the two join smoothly.
  rig.scale("animation-02", "fx", {{0, 1, 1}, {0.15, 1.15, 1.15}, {0.3, 1, 1}});
  rig.fade("animation-02", "bubble", {{0, kOn}, {0.15, Color{1, 1, 1, 0.5}}, {0.3, kOn}});
  return rig.build();
}

SkeletonDef invisibleEffect() {
  Rig rig("datas_ani/data_401", {"data_401_a", "data_401_b"});
  // Each animation has its own bone: the first turns "power", the second turns and scales "wings".
  rig.bone("power", "root", 100, 100).bone("wings", "root", 72, 30);
  auto mist = [](Canvas& c) {
    double w = c.width(), h = c.height();
    c.ellipse(w / 2, h / 2, w / 2, h / 2);
    // The gradient's radius follows the longer side, so one painter serves both sizes: 130 for the
    // square mist, 110 for the one 220 by 120.
    c.fillRadial(Color::hex(0xd1c4e9, 0.75), Color::hex(0x9575cd, 0.0), w / 2, h / 2,
                 std::max(w, h) / 2);
  };
  rig.part("mist", 260, 260, mist, 0).part("mist_wide", 220, 120, mist, 0);
  rig.part(
      "sparkle", 240, 240, [](Canvas& c) { sparkles(c, ink::white().withAlpha(0.9)); }, 1);
  rig.slot("mist", "power", "mist", 0, 0, 0, true).slot("sparkle", "power", "sparkle");
  rig.slot("mistWide", "wings", "mist_wide", 0, 0, 0, true).slot("sparkleWide", "wings", "sparkle");
  rig.show("animation-01", "mistWide", {{0, ""}}).show("animation-01", "sparkleWide", {{0, ""}});
  rig.rotate("animation-01", "power", {{0, 0, 0}, {1.0, 180, 0}, {2.0, 360, 0}});
  rig.show("animation-02", "mist", {{0, ""}}).show("animation-02", "sparkle", {{0, ""}});
  rig.scale("animation-02", "wings", {{0, 0.6, 0.6}, {0.5, 0.7, 0.7}, {1.0, 0.6, 0.6}});
  rig.rotate("animation-02", "wings", {{0, 0, 0}, {1.0, 180, 0}, {2.0, 360, 0}});
  return rig.build();
}

SkeletonDef transformEffect() {
  Rig rig("datas_ani/data_407", {"data_407_a", "data_407_b"});
  rig.bone("fx", "root", 0, 0);
  rig.part(
      "cloud", 380, 380, [](Canvas& c) { puff(c, Color::hex(0xf3e5f5)); }, 0);
  rig.part(
      "flash", 440, 440, [](Canvas& c) { rays(c, Color::hex(0xffffff, 0.9), 10); }, 1);
  // Slot order, not part order, decides depth: the flash is registered second as a part but comes
  // first here, so it is drawn behind the cloud.
  rig.slot("flash", "fx", "flash", 0, 0, 0, true).slot("cloud", "fx", "cloud");
  clearAtRest(rig, {"flash", "cloud"});
  rig.scale("animation", "fx", {{0, 0.3, 0.3}, {0.15, 1.1, 1.1}, {0.4, 1.2, 1.2}});
  rig.rotate("animation", "fx", {{0, 0, 0}, {0.4, 60, 0}});
  rig.fade("animation", "cloud", {{0, kOn}, {0.2, kOn}, {0.4, kOff}});
  // The flash fades from the first moment and is gone at 0.3, while the cloud only starts to thin
  // at 0.2 and outlasts it to 0.4.
  rig.fade("animation", "flash", {{0, kOn}, {0.3, kOff}});
  return rig.build();
}

SkeletonDef itemEffect(const std::vector<ItemArt>& items) {
  Rig rig("datas_ani/data_402", {"data_402"});
  // The rays turn; the item's symbol beside them stays upright, so that it reads.
  rig.bone("fx", "root", 0, 0).bone("icon", "root", 0, 0);
  rig.part("rays", 400, 400, [](Canvas& c) { rays(c, Color::hex(0xfff59d, 0.9), 16); });
  rig.slot("rays", "fx", "rays", 0, 0, 0, true);
  // These point into the caller's list, which is fine as they are used only during this call.
  std::vector<const ItemArt*> pickups;
  for (const ItemArt& item : items) {
    if (item.pickup)
      pickups.push_back(&item);
  }
  for (const ItemArt* item : pickups) {
    std::string name = "item_" + std::to_string(item->type);
    // Copies for the painter to capture, so that it holds no pointer into the item list when it
    // runs later.
    const Color colour = item->colour;
    const Symbol symbol = item->symbol;
    rig.part(name, 200, 200, [=](Canvas& c) {
      c.circle(100, 100, 90);
      c.fillToon(colour, 6, 0.4);
      drawSymbol(c, symbol, 100, 100, 62);
    });
    // All the pickups share one slot: the first creates it, the others add their pictures to it.
    // Asking for front() is valid here because the loop body runs only when there is a pickup.
    if (item == pickups.front()) {
      rig.slot("icon", "icon", name);
    } else {
      rig.also("icon", name);
    }
  }
  clearAtRest(rig, {"rays", "icon"});
  for (const ItemArt* item : pickups) {
    char anim[32];
    // Type 1 gives "animation-01" and type 12 "animation-12"; 32 bytes hold the digits of any int.
    // The type names both picture and animation, so two pickups must not share one.
    std::snprintf(anim, sizeof anim, "animation-%02d", item->type);
    // Picks this item's picture for the whole animation; without the key the slot would not change
    // to it from the first pickup's.
    rig.show(anim, "icon", {{0, "item_" + std::to_string(item->type)}});
    rig.scale(anim, "icon",
              {{0, 0.2, 0.2}, {0.2, 1.3, 1.3}, {0.35, 1, 1}, {0.9, 1, 1}, {1.1, 1.6, 1.6}});
    rig.rotate(anim, "fx", {{0, 0, 0}, {1.1, 90, 0}});
    rig.fade(anim, "icon", {{0, kOn}, {0.9, kOn}, {1.1, kOff}});
    // The rays come in while the icon pops up, then both fade between 0.9 and 1.1 as the icon
    // swells to 1.6.
    rig.fade(anim, "rays", {{0, kOff}, {0.2, kOn}, {0.9, kOn}, {1.1, kOff}});
  }
  return rig.build();
}

SkeletonDef resumeEffect() {
  Rig rig("datas_ani/data_406", {"data_406"});
  rig.bone("digit", "root", 0, 0);
  // Counting down makes "count_3" the picture that creates the slot. The painter captures n by
  // value, so each keeps its own digit and colour: red for 3, orange for 2, green for 1.
  for (int n = 3; n >= 1; --n) {
    std::string name = "count_" + std::to_string(n);
    rig.part(name, 200, 220, [=](Canvas& c) {
      c.circle(100, 110, 96);
      c.fillToon(Color::hex(n == 1 ? 0x43a047 : n == 2 ? 0xfb8c00 : 0xe53935), 6, 0.35);
      c.text(std::to_string(n), 100, 112, 150, ink::white(), ink::outline(), 12);
    });
    if (n == 3) {
      rig.slot("digit", "digit", name);
    } else {
      rig.also("digit", name);
    }
  }
  rig.show("animation-01", "digit", {{0, "count_3"}, {1, "count_2"}, {2, "count_1"}});
  std::vector<Key> pops;
  // Each digit gets one second: it pops to 1.1, settles at 1, then shrinks to 0.9 at 0.95. The
  // next digit's first key, 0.4, falls on the whole second where the picture changes. Key times
  // must keep rising, so the last offset has to stay below 1.
  for (int i = 0; i < 3; ++i) {
    // Adding 0.0 makes the time a double, since an int variable may not be narrowed inside braces.
    pops.push_back({i + 0.0, 0.4, 0.4});
    pops.push_back({i + 0.2, 1.1, 1.1});
    pops.push_back({i + 0.35, 1.0, 1.0});
    pops.push_back({i + 0.95, 0.9, 0.9});
  }
  rig.scale("animation-01", "digit", pops);
  rig.fade("animation-01", "digit", {{0, kOn}, {2.8, kOn}, {3.0, kOff}});
  return rig.build();
}

void waveBody(Canvas& c) {
  double w = c.width(), h = c.height();
  // The outline is in shares of the width, but waveIce repeats it in plain numbers for a width of
  // 790 (0.35 of it is about 276), so a change here has to be made there too.
  c.smoothPolygon({{0, h},
                   {0, 120},
                   {w * 0.35, 40},
                   {w * 0.7, 90},
                   {w * 0.92, 220},
                   {w * 0.96, 420},
                   {w - 6, h}});
  c.fillToon(Color::hex(0x1e88e5), 6, 0.3);
  for (int i = 0; i < 5; ++i) {
    cairo_t* cr = c.cr();
    // Drops any path left over, so that the stroke below draws this ripple alone.
    cairo_new_path(cr);
    double y = 220 + i * 110;
    cairo_move_to(cr, 40, y);
    cairo_curve_to(cr, w * 0.3, y - 40, w * 0.6, y + 40, w * 0.85, y - 10);
    c.stroke(Color::hex(0x64b5f6, 0.6), 10);
  }
}

void waveCrest(Canvas& c) {
  c.smoothPolygon({{10, 290},
                   {40, 120},
                   {160, 20},
                   {330, 20},
                   {410, 110},
                   {350, 150},
                   {290, 90},
                   {220, 110},
                   {200, 200},
                   {150, 290}});
  c.fillToon(Color::hex(0x42a5f5), 6, 0.4);
  c.smoothPolygon({{60, 120}, {170, 36}, {320, 34}, {390, 100}, {330, 80}, {200, 70}});
  c.fillToon(ink::white(), 4, 0.1);
}

void waveFoam(Canvas& c) {
  for (int i = 0; i < 6; ++i) {
    // Circles 68 across stand 48 apart, so they overlap into one bank, and the sine moves them up
    // or down by at most 20.
    c.circle(30 + i * 48, 80 + 20 * std::sin(i * 1.3), 34);
    c.fillToon(Color::hex(0xe3f2fd), 4, 0.2);
  }
}

void waveSpray(Canvas& c) {
  for (int i = 0; i < 9; ++i) {
    // The remainders scatter the drops without random numbers, so the picture is the same on each
    // run. Radii cycle through 10, 15 and 20; the lowest drop, the last, ends at 218 + 20 = 238 of
    // the 240 available.
    c.circle(30 + (i * 53) % 190, 30 + (i * 71) % 190, 10 + i % 3 * 5);
    c.fillToon(Color::hex(0xbbdefb), 3, 0.4);
  }
}

void waveIce(Canvas& c) {
  c.smoothPolygon({{0, 768}, {0, 120}, {276, 40}, {553, 90}, {727, 220}, {760, 420}, {784, 768}});
  c.fillFlat(Color::hex(0xe0f7fa, 0.55));
  for (int i = 0; i < 7; ++i) {
    // Shards stand 90 apart on bases 60 wide, their tips cycling through heights 300, 380 and 460.
    // The last base ends at 700, inside the ice sheet.
    c.polygon(
        {{100.0 + i * 90, 768}, {130.0 + i * 90, 300.0 + (i % 3) * 80}, {160.0 + i * 90, 768}});
    c.fillToon(Color::hex(0xb2ebf2, 0.8), 3, 0.5);
  }
}

}  // namespace

SkeletonDef makeTsunami() {
  Rig rig("datas_ani/data_590",
          {"data_590_a", "data_590_b", "data_590_c", "data_590_d", "data_590_e"});
  // The crest's curl and the foam end inside the wave's width: the run parks the wave just off
  // the screen's left edge, and anything reaching past the width would stay in view.
  rig.bone("wave", "root", 395, 384)
      .bone("crest", "wave", 180, 290)
      .bone("foam", "wave", 235, -250)
      .bone("spray", "crest", 40, 40)
      .bone("ice", "wave", 0, 0);
  // Half of 790 by 768 is the "wave" bone's position, so the body's lower left corner falls on the
  // skeleton's origin. The crest picture's right edge is at 395 + 180 + 210 = 785 and the foam's
  // at 395 + 235 + 150 = 780, both within the width.
  rig.part("body", 790, 768, waveBody, 0);
  rig.part("crest", 420, 300, waveCrest, 1);
  rig.part("foam", 300, 160, waveFoam, 2);
  rig.part("spray", 240, 240, waveSpray, 3);
  rig.part("ice", 790, 768, waveIce, 4);
  rig.slot("body", "wave", "body")
      .slot("foam", "foam", "foam")
      .slot("crest", "crest", "crest")
      .slot("spray", "spray", "spray")
      .slot("ice", "ice", "ice");
  // "animation-01" has no key for the ice, so this setup tint is what keeps it out of the moving
  // wave.
  rig.tint("ice", kOff);
  rig.rotate("animation-01", "crest", swing(1.2, 0, 6, 4));
  // The foam drifts only to the left and back, so it never passes its resting right edge.
  rig.move("animation-01", "foam", {{0, 0, 0}, {0.6, -30, 10}, {1.2, 0, 0}});
  rig.move("animation-01", "wave", {{0, 0, 0}, {0.6, 0, 12}, {1.2, 0, 0}});
  rig.scale("animation-01", "spray", {{0, 0.8, 0.8}, {0.6, 1.2, 1.2}, {1.2, 0.8, 0.8}});
  // The ice takes 0.3 to form, holds for a second and clears by 1.5. This animation keys no
  // movement, so the wave stands still meanwhile.
  rig.fade("animation-02", "ice", {{0, kOff}, {0.3, kOn}, {1.3, kOn}, {1.5, kOff}});
  rig.fade("animation-02", "spray", {{0, kOff}});
  return rig.build();
}

std::vector<SkeletonDef> makeEffectRigs(const std::vector<ItemArt>& items) {
  return {dieEffect(),       protectEffect(),   invisibleEffect(),
          transformEffect(), itemEffect(items), resumeEffect()};
}

namespace {
// The main menu title, bobbing gently in its glow. The menu centres it on the screen and
// stacks its buttons from 100 points above the centre down, so the title sits high enough for
// its lower word to clear the play button.
SkeletonDef titleRig() {
  Rig rig("datas_ani/data_404", {"data_404"});
  // The title part is 300 tall, so at 264 it spans 114 to 414 and clears the buttons' 100 by 14.
  // The bob only goes up from here, by more than the 3% growth pushes the lower edge down.
  rig.bone("logo", "root", 0, 264);
  rig.part("glow", 760, 360, [](Canvas& c) {
    c.ellipse(380, 180, 370, 170);
    c.fillRadial(Color::hex(0xffffff, 0.55), Color::hex(0xffffff, 0), 380, 180, 370);
  });
  rig.part("title", 700, 300, [](Canvas& c) { drawTitle(c, 350, 150, 96); });
  rig.slot("glow", "logo", "glow", 0, 0, 0, true).slot("title", "logo", "title");
  rig.move("animation", "logo", {{0, 0, 0}, {0.8, 0, 12}, {1.6, 0, 0}});
  rig.scale("animation", "logo", {{0, 1, 1}, {0.8, 1.03, 1.03}, {1.6, 1, 1}});
  return rig.build();
}

// The turning ring around the shop's selected item.
SkeletonDef selectionRig() {
  Rig rig("datas_ani/data_403", {"data_403"});
  rig.bone("ring", "root", 70, 70);
  rig.part("ring", 170, 170, [](Canvas& c) {
    for (int i = 0; i < 10; ++i) {
      double a = i * 2 * M_PI / 10;
      // Centres 72 out plus points of 11 reach 83 of the 85 units available.
      c.star(85 + 72 * std::cos(a), 85 + 72 * std::sin(a), 11, 4, 4, 0);
      c.fillFlat(Color::hex(0xfff59d));
    }
  });
  rig.slot("ring", "ring", "ring", 0, 0, 0, true);
  rig.rotate("animation-01", "ring", {{0, 0, 0}, {1, 180, 0}, {2, 360, 0}});
  rig.scale("animation-01", "ring", {{0, 1, 1}, {1, 1.08, 1.08}, {2, 1, 1}});
  return rig.build();
}

// One upgrade level: an empty star, a star filling with a pop, a full star.
SkeletonDef upgradeStarRig() {
  Rig rig("datas_ani/data_355", {"data_355"});
  rig.bone("star", "root", 0, 0);
  rig.part("star_empty", 28, 28, [](Canvas& c) {
    c.star(14, 15, 13, 6, 5);
    c.fillToon(Color::hex(0xbdbdbd), 2, 0.3);
  });
  rig.part("star_full", 28, 28, [](Canvas& c) {
    // The same outline as the empty star, so changing the picture does not shift it.
    c.star(14, 15, 13, 6, 5);
    c.fillToon(Color::hex(0xffc107), 2, 0.5);
  });
  rig.slot("star", "star", "star_empty").also("star", "star_full");
  rig.show("animation-01", "star", {{0, "star_empty"}});
  rig.show("animation-02", "star", {{0, "star_empty"}, {0.15, "star_full"}});
  // The pop peaks at 0.15, the moment the full star replaces the empty one.
  rig.scale("animation-02", "star", {{0, 1, 1}, {0.15, 1.6, 1.6}, {0.4, 1, 1}});
  // One whole turn, in steps under half a turn so that no key reads as the short way back: the
  // full star comes to rest as it stands in "animation-03".
  rig.rotate("animation-02", "star", {{0, 0, 0}, {0.13, 120, 0}, {0.27, 240, 0}, {0.4, 360, 0}});
  rig.show("animation-03", "star", {{0, "star_full"}});
  return rig.build();
}

// The glow behind the chosen beast, and the burst when a beast is bought.
SkeletonDef beastSymbolRig() {
  Rig rig("datas_ani/data_71", {"data_71"});
  rig.bone("glow", "root", 0, 0);
  rig.part("halo", 320, 120, [](Canvas& c) {
    c.ellipse(160, 60, 156, 56);
    c.fillRadial(Color::hex(0xfff59d, 0.8), Color::hex(0xfff59d, 0), 160, 60, 156);
  });
  rig.part("burst", 360, 360, [](Canvas& c) { rays(c, Color::hex(0xffffff, 0.9), 12); });
  // The burst sits 80 above the bone, and the bone's scale moves it too: 32 above at 0.4, 112 at
  // 1.4.
  rig.slot("halo", "glow", "halo", 0, 0, 0, true).slot("burst", "glow", "burst", 0, 80, 0, true);
  // Keeps the burst out of "animation-01", which never shows it; "animation-02" brings it in by
  // name.
  rig.hidden("burst");
  rig.scale("animation-01", "glow", {{0, 1, 1}, {0.7, 1.1, 1.1}, {1.4, 1, 1}});
  rig.show("animation-02", "burst", {{0, "burst"}});
  rig.scale("animation-02", "glow", {{0, 0.4, 0.4}, {0.5, 1.4, 1.4}, {1.0, 1, 1}});
  rig.fade("animation-02", "burst", {{0, kOn}, {0.6, kOn}, {1.0, kOff}});
  return rig.build();
}

// A band of sea `w` wide whose crest rolls `crest` units below its top, painted in `col`
// with foam along the crest.
void seaBand(Canvas& c, double w, double h, double crest, const Color& col, double phase) {
  cairo_t* cr = c.cr();
  // Canvas y of the water line, within 10 of `crest`. One wave is 2π × 95, about 597 units, so a
  // band of 1760 holds nearly three.
  auto top = [&](double x) { return crest + 10 * std::sin(x / 95 + phase); };
  cairo_new_path(cr);
  // The outline runs 10 units past the sides and the bottom, so only its crest shows as an edge
  // within the picture.
  cairo_move_to(cr, -10, h + 10);
  for (double x = -10; x <= w + 10; x += 10)
    cairo_line_to(cr, x, top(x));
  cairo_line_to(cr, w + 10, h + 10);
  cairo_close_path(cr);
  c.fillToon(col, 4, 0.3);
  for (double x = 40; x < w; x += 190) {
    c.ellipse(x, top(x) + 4, 26, 7);
    c.fillFlat(ink::white().withAlpha(0.75));
  }
}

// The game over scene's sea, the beast adrift on a log beside the buttons. The scene puts the
// sea 70 points right of the screen's middle, so it reaches well past both edges of the
// widest screen.
SkeletonDef gameOverSeaRig() {
  // Half of this is 880, so with the scene's offset of 70 the left edge lies 810 from the middle,
  // or 790 when the sea has drifted 20 right. Being constexpr, it can be read by painters that
  // capture nothing.
  constexpr double kWidth = 1760;
  Rig rig("datas_ani/data_205", {"data_205"});
  rig.bone("sea", "root", 0, 0).bone("boat", "sea", 250, 150);
  rig.part("waves_back", kWidth, 170,
           [](Canvas& c) { seaBand(c, kWidth, 170, 30, Color::hex(0x00796b), 0); });
  // The phase of 1.7 keeps the front crests from lining up with the back ones.
  rig.part("waves_front", kWidth, 110,
           [](Canvas& c) { seaBand(c, kWidth, 110, 24, Color::hex(0x26a69a), 1.7); });
  rig.part("beast", 180, 150, [](Canvas& c) {
    c.roundRect(14, 112, 152, 30, 15);
    c.fillToon(Color::hex(0x8d6e63), 4, 0.3);
    c.circle(30, 127, 9);
    c.fillFlat(Color::hex(0xd7ccc8));
    c.ellipse(90, 92, 50, 30);
    c.fillToon(Color::hex(0xffa726), 4, 0.35);
    // Both ears come from one shape mirrored about x = 90, and are painted before the head so that
    // it covers their bases.
    for (int side = -1; side <= 1; side += 2) {
      c.polygon({{90 + side * 18.0, 30}, {90 + side * 38.0, 4}, {90 + side * 40.0, 40}});
      c.fillToon(Color::hex(0xfb8c00), 3, 0.3);
    }
    c.circle(90, 56, 34);
    c.fillToon(Color::hex(0xffb74d), 4, 0.4);
    c.circle(78, 52, 5);
    c.fillFlat(ink::outline());
    c.circle(102, 52, 5);
    c.fillFlat(ink::outline());
    c.ellipse(80, 68, 4, 8);
    c.fillFlat(Color::hex(0x4fc3f7));
    c.line(82, 76, 98, 76, ink::outline(), 3);
  });
  // The beast goes between the two bands. The front water line lies 66 to 86 above the sea bone
  // and the log's underside at 83, so the log seems to float in it.
  rig.slot("waves_back", "sea", "waves_back", 0, 95)
      .slot("beast", "boat", "beast")
      .slot("waves_front", "sea", "waves_front", 0, 45);
  rig.move("animation-01", "sea", {{0, 0, 0}, {1, 20, 8}, {2, 0, 0}});
  // The boat hangs on the sea bone, so its 8 adds to the sea's: the beast rises 16 while the water
  // rises 8.
  rig.move("animation-01", "boat", {{0, 0, 0}, {1, 0, 8}, {2, 0, 0}});
  rig.rotate("animation-01", "boat", swing(2, 0, 6, 4));
  return rig.build();
}

}  // namespace

std::vector<SkeletonDef> makeMenuRigs() {
  return {titleRig(), selectionRig(), upgradeStarRig(), beastSymbolRig(), gameOverSeaRig()};
}

}  // namespace assetgen
