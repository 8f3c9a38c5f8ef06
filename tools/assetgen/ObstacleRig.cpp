/*
 * Keeps one table of obstacles, each with its size, idle motion and painter, and turns it into
 * both skeletons and still pictures. The idle motion also picks the rig: flyers go to flyerRig,
 * hanging kinds get their own bones in rigFor, and the rest are cut up by addPieces. The pieces
 * are there from the start, so the idle animation moves the whole body bone while the break
 * animation moves the piece bones below it. Painters measure y down from the top and bones measure
 * it up from the bottom, so heights are flipped between the two.
 */
#include "ObstacleRig.h"

#include <cmath>
#include <memory>

namespace assetgen {

namespace {
// Chooses the rig as well as the motion: Flap and Hang have bone layouts of their own, while
// Wobble and Sway share one and differ in the keys of "animation-01".
enum class Idle { Wobble, Sway, Hang, Flap };

// The size covers the whole picture and has to match the one the painter works with, because the
// cutting into pieces and the placing of bones both rely on it.
struct ObstacleKind {
  // Also tells the bat from the gull: flyerRig and makeObstacleArt compare it with "data_551", so
  // renaming that entry means changing both.
  std::string code;
  double w, h;
  Idle idle;
  std::function<void(Canvas&)> paint;
};

// The points are fractions of the size, so the same two broken lines fit any obstacle. The
// painters call this last to keep the marks on top.
void cracks(Canvas& c, double w, double h) {
  Color crack = ink::outline().withAlpha(0.8);
  c.line(w * 0.3, h * 0.2, w * 0.45, h * 0.35, crack, 3);
  c.line(w * 0.45, h * 0.35, w * 0.38, h * 0.5, crack, 3);
  c.line(w * 0.6, h * 0.55, w * 0.72, h * 0.7, crack, 3);
  c.line(w * 0.72, h * 0.7, w * 0.62, h * 0.82, crack, 3);
}

void palisade(Canvas& c, double w, double h, const Color& col, bool crystal) {
  int n = 3;
  for (int i = 0; i < n; ++i) {
    // Each stake takes a third of the width less a gap of 6. At w = 120 they start at 4, 44 and
    // 84, are 34 wide, and the last ends at 118, just inside the edge.
    double x = w * i / n + 4, pw = w / n - 6;
    if (crystal) {
      // The crystals step down to the right: tips at 4, 16 and 28, shoulders at 30, 50 and 70.
      c.polygon({{x, h},
                 {x, 30.0 + i * 20},
                 {x + pw / 2, 4.0 + i * 12},
                 {x + pw, 30.0 + i * 20},
                 {x + pw, h}});
      c.fillToon(col, 4, 0.5);
    } else {
      c.polygon({{x, h}, {x, 30}, {x + pw / 2, 4}, {x + pw, 30}, {x + pw, h}});
      c.fillToon(col, 4, 0.3);
      for (double y = 80; y < h; y += 120)
        c.line(x + 4, y, x + pw - 4, y, col.darker(0.3), 4);
    }
  }
  // The two rails come after the stakes so that they run across them.
  for (double y : {h * 0.25, h * 0.7}) {
    c.roundRect(0, y, w, 22, 8);
    c.fillToon(crystal ? col.darker(0.3) : Color::hex(0x6d4c41), 4, 0.3);
  }
  cracks(c, w, h);
}

void boulder(Canvas& c, double w, double h, const Color& col) {
  c.smoothPolygon(
      {{6, h}, {4, h * 0.5}, {w * 0.3, 6}, {w * 0.75, 10}, {w - 4, h * 0.5}, {w - 8, h}});
  c.fillToon(col, 5, 0.35);
  cracks(c, w, h);
}

void crateStack(Canvas& c, double w, double h) {
  Color wood = Color::hex(0xc68642);
  auto crate = [&](double x, double y, double s) {
    c.roundRect(x, y, s, s, 8);
    c.fillToon(wood, 4, 0.3);
    c.line(x + 10, y + 10, x + s - 10, y + s - 10, wood.darker(0.35), 6);
    c.line(x + s - 10, y + 10, x + 10, y + s - 10, wood.darker(0.35), 6);
  };
  // With w = h = 150 the lower crates span 2 to 76 and 74 to 148, overlapping by 2, and their tops
  // are at 74. The upper crate runs from 2 down to 74, so it rests exactly on them.
  crate(2, h - 76, 74);
  crate(w - 76, h - 76, 74);
  crate(w / 2 - 37, h - 148, 72);
  cracks(c, w, h);
}

void plant(Canvas& c, double w, double h) {
  c.roundRect(w / 2 - 10, h * 0.45, 20, h * 0.55, 8);
  c.fillToon(Color::hex(0x689f38), 4, 0.3);
  c.smoothPolygon({{w / 2, h * 0.75}, {6, h * 0.6}, {w / 2 - 6, h * 0.88}});
  c.fillToon(Color::hex(0x8bc34a), 3, 0.3);
  c.ellipse(w / 2, h * 0.3, w * 0.45, h * 0.26);
  c.fillToon(Color::hex(0xd81b60), 5, 0.35);
  c.ellipse(w / 2 + 6, h * 0.32, w * 0.3, h * 0.08);
  c.fillFlat(Color::hex(0x4a0d2a));
  for (int i = 0; i < 5; ++i) {
    double x = w * (0.3 + 0.1 * i);
    c.polygon({{x - 5, h * 0.26}, {x + 5, h * 0.26}, {x, h * 0.33}});
    c.fillFlat(ink::white());
  }
  c.circle(w * 0.35, h * 0.2, 6);
  c.fillFlat(Color::hex(0xfff176));
}

void snake(Canvas& c, double w, double h) {
  cairo_t* cr = c.cr();
  // The dark stroke of 32 goes first and the light one of 22 over it, which leaves a border of 5
  // on each side. The path is laid again in each pass, so the second stroke does not depend on
  // what the first leaves of it.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, 0);
    cairo_curve_to(cr, w, h * 0.3, 0, h * 0.6, w / 2, h - 60);
    c.stroke(pass ? Color::hex(0x9ccc65) : Color::hex(0x33691e), pass ? 22 : 32);
  }
  // The body ends at h - 60, inside the head's span of h - 72 to h - 12, so the joint is hidden.
  c.ellipse(w / 2, h - 42, 36, 30);
  c.fillToon(Color::hex(0x9ccc65), 4, 0.35);
  c.circle(w / 2 - 14, h - 48, 7);
  c.fillFlat(ink::white());
  c.circle(w / 2 + 14, h - 48, 7);
  c.fillFlat(ink::white());
  c.line(w / 2, h - 14, w / 2, h - 2, Color::hex(0xe53935), 4);
  // The brown bar is drawn last to cover the start of the body at y = 0.
  c.roundRect(0, 0, w, 20, 10);
  c.fillToon(Color::hex(0x6d4c41), 4, 0.3);
}

// A round bat face: ears, big friendly eyes and two small fangs, so it reads as a creature.
void batBody(Canvas& c, double w, double h, const Color& body) {
  // The ears come before the head, which then covers their lower ends. A side of -1 or 1 mirrors
  // each shape about the middle.
  for (double side : {-1.0, 1.0}) {
    c.polygon({{w / 2 + side * w * 0.06, h * 0.3},
               {w / 2 + side * w * 0.16, h * 0.02},
               {w / 2 + side * w * 0.2, h * 0.34}});
    c.fillToon(body, 3, 0.3);
  }
  c.ellipse(w / 2, h * 0.55, w * 0.2, h * 0.34);
  c.fillToon(body, 4, 0.35);
  for (double side : {-1.0, 1.0}) {
    c.circle(w / 2 + side * w * 0.07, h * 0.48, h * 0.1);
    c.fillToon(Color::hex(0xfff59d), 2, 0.3);
    // The shift of 2 is not multiplied by side, so both pupils look the same way.
    c.circle(w / 2 + side * w * 0.07 + 2, h * 0.49, h * 0.045);
    c.fillFlat(ink::outline());
    c.polygon({{w / 2 + side * w * 0.03, h * 0.7},
               {w / 2 + side * w * 0.05, h * 0.8},
               {w / 2 + side * w * 0.07, h * 0.7}});
    c.fillFlat(ink::white());
  }
}

void flyer(Canvas& c, double w, double h, const Color& body, bool bat) {
  if (bat) {
    batBody(c, w, h, body);
    return;
  }
  c.ellipse(w / 2, h * 0.55, w * 0.26, h * 0.3);
  c.fillToon(body, 4, 0.35);
  c.circle(w * 0.68, h * 0.42, h * 0.18);
  c.fillToon(body, 4, 0.35);
  c.circle(w * 0.72, h * 0.38, 5);
  c.fillFlat(ink::outline());
  c.polygon({{w * 0.82, h * 0.4}, {w * 0.98, h * 0.46}, {w * 0.82, h * 0.5}});
  c.fillToon(Color::hex(0xffa000), 3, 0.3);
}

// A wing whose root is at the left edge of the canvas; a bat's has a scalloped trailing edge.
// `mirrored` puts the root at the right edge, for the wing on the other side of the body.
void wing(Canvas& c, double w, double h, const Color& col, bool bat, bool mirrored = false) {
  c.save();
  if (mirrored) {
    // Together these map x to w - x: on a wing 70 wide the root moves from 0 to 70. The shift is
    // needed because the flip alone would put the wing left of the canvas.
    c.translate(w, 0);
    c.scale(-1, 1);
  }
  if (bat) {
    c.polygon({{0, h * 0.45},
               {w * 0.45, h * 0.05},
               {w, h * 0.2},
               {w * 0.82, h * 0.62},
               {w * 0.62, h * 0.5},
               {w * 0.45, h * 0.8},
               {w * 0.28, h * 0.62},
               {0, h * 0.75}});
    c.fillToon(col, 4, 0.3);
  } else {
    // A gull's long narrow wing, its root low on the right and a dark tip up and back.
    c.smoothPolygon(
        {{w - 6, h - 6}, {w * 0.55, h * 0.3}, {6, 6}, {w * 0.42, h * 0.58}, {w - 24, h - 2}});
    c.fillToon(col, 4, 0.3);
    c.smoothPolygon({{6, 6}, {w * 0.2, h * 0.12}, {w * 0.16, h * 0.3}});
    c.fillFlat(Color::hex(0x455a64));
  }
  c.restore();
}

std::vector<ObstacleKind> obstacleKinds() {
  // Captured by value below, since the painters outlive this call.
  Color gull = Color::hex(0xf5f5f5), bat = Color::hex(0x5e35b1);
  return {
      {"data_571", 150, 150, Idle::Wobble, [](Canvas& c) { crateStack(c, 150, 150); }},
      {"data_572", 120, 768, Idle::Wobble,
       [](Canvas& c) { palisade(c, 120, 768, Color::hex(0xc0ca33), false); }},
      {"data_573", 140, 190, Idle::Sway, [](Canvas& c) { plant(c, 140, 190); }},
      {"data_574", 110, 560, Idle::Hang, [](Canvas& c) { snake(c, 110, 560); }},
      {"data_527", 140, 768, Idle::Wobble,
       [](Canvas& c) { palisade(c, 140, 768, Color::hex(0xb07a45), false); }},
      {"data_528", 150, 96, Idle::Flap, [=](Canvas& c) { flyer(c, 150, 96, gull, false); }},
      {"data_548", 150, 768, Idle::Wobble,
       [](Canvas& c) { palisade(c, 150, 768, Color::hex(0x4dd0e1), true); }},
      {"data_549", 160, 150, Idle::Wobble,
       [](Canvas& c) { boulder(c, 160, 150, Color::hex(0x7e6aa8)); }},
      {"data_550", 130, 400, Idle::Wobble,
       [](Canvas& c) { boulder(c, 130, 400, Color::hex(0x8e7cc3)); }},
      {"data_551", 140, 90, Idle::Flap, [=](Canvas& c) { flyer(c, 140, 90, bat, true); }},
  };
}

// Cuts the picture into a grid of pieces so the smash can throw them apart.
void addPieces(Rig& rig, const ObstacleKind& s, int cols, int rows) {
  for (int r = 0; r < rows; ++r) {
    for (int col = 0; col < cols; ++col) {
      // For a 150 by 150 picture cut 2 by 2, the piece in row 0, column 1 is 75 by 75 and starts
      // at (75, 0).
      double pw = s.w / cols, ph = s.h / rows, x0 = col * pw, y0 = r * ph;
      std::string name = "piece_" + std::to_string(r) + "_" + std::to_string(col);
      auto paint = s.paint;
      rig.part(name, pw, ph, [=](Canvas& c) {
        // Each piece paints the whole picture, shifted so that its own cell lands at the origin;
        // what falls outside the piece's canvas is lost.
        c.save();
        c.translate(-x0, -y0);
        paint(c);
        c.restore();
      });
      // Row 0 is the top one, so its height is flipped, and x is taken from the middle because the
      // body bone stands there. The piece from the example above gets its bone at (37.5, 112.5).
      double cx = x0 + pw / 2, cy = s.h - (y0 + ph / 2);
      rig.bone(name, "body", cx - s.w / 2, cy);
      rig.slot(name, name, name);
      // Pieces fly away from the middle and turn as they go. In the same example fly is 160, so
      // the piece ends at (160, 96) after a turn of -120. Each lower row ends 40 less high for the
      // same fly, so in a cut of four rows the bottom pieces drop: row 3, column 0 ends at (-120,
      // -48).
      double dir = (cx - s.w / 2) >= 0 ? 1 : -1;
      double fly = 120 + 40 * ((r + col) % 3);
      rig.move("animation-02", name, {{0, 0, 0}, {0.6, dir * fly, fly * 0.6 - r * 40}});
      rig.rotate("animation-02", name, {{0, 0, 0}, {0.6, -dir * (90 + 30 * col), 0}});
      rig.fade("animation-02", name,
               {{0, Color{1, 1, 1, 1}}, {0.35, Color{1, 1, 1, 1}}, {0.6, Color{1, 1, 1, 0}}});
    }
  }
}

SkeletonDef flyerRig(const ObstacleKind& s) {
  bool bat = s.code == "data_551";
  Color col = bat ? Color::hex(0x4527a0) : Color::hex(0xe0e0e0);
  Rig rig("datas_ani/" + s.code, {s.code});
  rig.bone("body", "root", s.w / 2, 0)
      .bone("wingL", "body", bat ? -12 : -4, s.h * 0.5)
      .bone("wingR", "body", bat ? 12 : 4, s.h * 0.5);
  if (bat) {
    // A bat spreads a wing to each side of its body and beats them together.
    rig.part("wing_back", 70, 60, [=](Canvas& c) { wing(c, 70, 60, col.darker(0.1), true, true); });
    // The picture is 70 wide and its root is at the right edge, so a shift of half the width to
    // the left puts the root on the bone. The other wing does the same the opposite way.
    rig.slot("wingBack", "wingL", "wing_back", -35, 4);
    rig.part("wing_front", 70, 60, [=](Canvas& c) { wing(c, 70, 60, col.darker(0.1), true); });
    rig.slot("wingFront", "wingR", "wing_front", 35, 4);
    addPieces(rig, s, 2, 1);
    // Opposite angles make the wings mirror each other.
    rig.rotate("animation-01", "wingL", swing(0.3, 0, -25, 4, 0))
        .rotate("animation-01", "wingR", swing(0.3, 0, 25, 4, 0));
  } else {
    rig.part("wing_back", 90, 44, [=](Canvas& c) { wing(c, 90, 44, col.darker(0.15), false); });
    rig.slot("wingBack", "wingL", "wing_back", -36, 18);
    // The gull's body slots are added between its two wings, unlike the bat's, whose wings both
    // come before the body.
    addPieces(rig, s, 2, 1);
    rig.part("wing_front", 100, 48, [=](Canvas& c) { wing(c, 100, 48, col, false); });
    // The gull's root is near the lower right corner, at (94, 42) of 100 by 48, and this offset
    // brings it to about (4, -2) from the bone.
    rig.slot("wingFront", "wingR", "wing_front", -40, 16);
    rig.rotate("animation-01", "wingL", swing(0.3, 0, 22, 4, 0))
        .rotate("animation-01", "wingR", swing(0.3, 0, 26, 4, 0.05));
  }
  // The bob lasts 0.3 like the wing beat and ends where it began, so the loop closes without a
  // jump.
  rig.move("animation-01", "body", {{0, 0, 0}, {0.15, 0, 6}, {0.3, 0, 0}});
  rig.fade("animation-02", "wingBack", {{0, Color{1, 1, 1, 1}}, {0.3, Color{1, 1, 1, 0}}})
      .fade("animation-02", "wingFront", {{0, Color{1, 1, 1, 1}}, {0.3, Color{1, 1, 1, 0}}});
  return rig.build();
}

SkeletonDef rigFor(const ObstacleKind& s) {
  if (s.idle == Idle::Flap)
    return flyerRig(s);
  Rig rig("datas_ani/" + s.code, {s.code});
  bool tall = s.h > 300;
  // The idle motion turns about this bone: a hanging obstacle swings from its top, the others rock
  // on their base.
  rig.bone("body", "root", s.w / 2, s.idle == Idle::Hang ? s.h : 0);
  if (s.idle == Idle::Hang) {
    // hanging pieces are placed from the top anchor, so shift them back down
    rig.bone("hang", "body", 0, -s.h);
    Rig& r = rig;
    for (int i = 0; i < 3; ++i) {
      std::string name = "piece_" + std::to_string(i) + "_0";
      double ph = s.h / 3, y0 = i * ph;
      auto paint = s.paint;
      double w = s.w;
      r.part(name, w, ph, [=](Canvas& c) {
        c.save();
        c.translate(0, -y0);
        paint(c);
        c.restore();
      });
      r.bone(name, "hang", 0, s.h - (y0 + ph / 2)).slot(name, name, name);
      // Pieces 0 and 2 go left and piece 1 goes right, and all of them drop by 200.
      r.move("animation-02", name, {{0, 0, 0}, {0.6, (i % 2 ? 1 : -1) * 80.0, -200}});
      r.fade("animation-02", name, {{0, Color{1, 1, 1, 1}}, {0.6, Color{1, 1, 1, 0}}});
    }
    rig.rotate("animation-01", "body", swing(1.6, 0, 6, 4));
    return rig.build();
  }
  // Tall kinds get four rows so the pieces do not become long strips: 130 by 400 gives pieces of
  // 65 by 100.
  addPieces(rig, s, 2, tall ? 4 : 2);
  if (s.idle == Idle::Sway) {
    rig.rotate("animation-01", "body", swing(0.8, 0, 7, 4));
    rig.scale("animation-01", "body", {{0, 1, 1}, {0.4, 1.06, 0.94}, {0.8, 1, 1}});
  } else {
    // A short shake in the first 0.3, then rest until 1.6, when the loop starts again.
    rig.rotate("animation-01", "body",
               {{0, 0, 0}, {0.1, 1.5, 0}, {0.2, -1.5, 0}, {0.3, 0, 0}, {1.6, 0, 0}});
  }
  return rig.build();
}
}  // namespace

std::vector<SkeletonDef> makeObstacleRigs() {
  std::vector<SkeletonDef> out;
  for (const ObstacleKind& s : obstacleKinds())
    out.push_back(rigFor(s));
  return out;
}

std::vector<ObjectArt> makeObstacleArt() {
  std::vector<ObjectArt> out;
  for (const ObstacleKind& s : obstacleKinds()) {
    if (s.idle != Idle::Flap) {
      out.push_back({s.code, s.w, s.h, s.paint});
      continue;
    }
    bool bat = s.code == "data_551";
    Color col = bat ? Color::hex(0x4527a0) : Color::hex(0xe0e0e0);
    auto paint = s.paint;
    double w = s.w, h = s.h;
    // The table's painter draws a flyer without wings, so they are added here: the darker one
    // behind the body, the other in front. Everything is captured by value because the table is
    // gone once the loop ends.
    out.push_back({s.code, w, h, [=](Canvas& c) {
                     c.save();
                     c.translate(w / 2 - 50, -10);
                     wing(c, 80, 70, col.darker(0.2), bat);
                     c.restore();
                     paint(c);
                     c.save();
                     c.translate(w / 2 - 36, -14);
                     wing(c, 90, 76, col, bat);
                     c.restore();
                   }});
  }
  return out;
}

}  // namespace assetgen
