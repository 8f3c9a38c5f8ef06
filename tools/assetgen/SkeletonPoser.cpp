/*
 * Evaluates a skeleton at one moment and draws it. pose fills world_ with bone transforms and
 * slots_ with the visible part and colour of each slot; draw and bone then read that state until
 * the next pose. The constructor applies the setup pose, so drawing works at once. The definition
 * is held by reference and has to outlive the poser.
 */
#include "SkeletonPoser.h"

#include <cmath>

namespace assetgen {

namespace {
constexpr double kRad = M_PI / 180.0;

// Value of a timeline at t: nothing before the first key, held after the last.
bool sample(const std::vector<Key>& keys, double t, bool angle, double* a, double* b) {
  if (keys.empty() || t < keys.front().time)
    return false;
  // Finds the last key at or before t. The next key is then strictly later, so the division below
  // never has a zero span, even when two keys share a time.
  size_t i = 0;
  while (i + 1 < keys.size() && keys[i + 1].time <= t)
    ++i;
  const Key& k0 = keys[i];
  if (i + 1 == keys.size() || k0.stepped) {
    *a = k0.a;
    *b = k0.b;
    return true;
  }
  const Key& k1 = keys[i + 1];
  double p = (t - k0.time) / (k1.time - k0.time);
  // Angles turn the short way, with the difference brought into -180 up to but not including 180:
  // from 170 to -170 is -340, which becomes 20.
  double da = k1.a - k0.a;
  if (angle)
    da -= 360.0 * std::floor((da + 180.0) / 360.0);
  *a = k0.a + da * p;
  *b = k0.b + (k1.b - k0.b) * p;
  return true;
}
}  // namespace

SkeletonPoser::SkeletonPoser(const SkeletonDef& def) : def_(def) {
  pose("", 0);
}

void SkeletonPoser::pose(const std::string& animation, double time) {
  const AnimationDef* anim = nullptr;
  auto it = def_.animations.find(animation);
  if (it != def_.animations.end())
    anim = &it->second;
  // Wraps the time into the loop: with duration 2, time 5 poses at 1, and time 2 is the start
  // again. A zero duration is left out because fmod needs a non-zero divisor.
  if (anim && anim->duration() > 0)
    time = std::fmod(time, anim->duration());
  world_.clear();
  // One pass in list order, so a parent has to be listed before its children.
  for (const BoneDef& b : def_.bones) {
    double x = b.x, y = b.y, r = b.rotation, sx = b.scaleX, sy = b.scaleY, u, v;
    if (anim) {
      auto t = anim->bones.find(b.name);
      if (t != anim->bones.end()) {
        // Timelines are relative to the setup pose: rotation and translation add to it, scale
        // multiplies it.
        if (sample(t->second.rotate, time, true, &u, &v))
          r += u;
        if (sample(t->second.translate, time, false, &u, &v))
          x += u, y += v;
        if (sample(t->second.scale, time, false, &u, &v))
          sx *= u, sy *= v;
      }
    }
    WorldBone w;
    // (la, lc) is the bone's x axis and (lb, ld) its y axis, both in parent space. With r 90 and
    // sx 1, the x axis points up.
    double la = std::cos(r * kRad) * sx, lb = std::cos((r + 90) * kRad) * sy;
    double lc = std::sin(r * kRad) * sx, ld = std::sin((r + 90) * kRad) * sy;
    if (b.parent.empty()) {
      w = {la, lb, lc, ld, x, y};
    } else {
      const WorldBone& p = world_[b.parent];
      w.x = p.a * x + p.b * y + p.x;
      w.y = p.c * x + p.d * y + p.y;
      w.a = p.a * la + p.b * lc;
      w.b = p.a * lb + p.b * ld;
      w.c = p.c * la + p.d * lc;
      w.d = p.c * lb + p.d * ld;
    }
    world_[b.name] = w;
  }
  slots_.clear();
  for (const SlotDef& s : def_.slots) {
    SlotPose sp{s.attachment, s.color};
    auto st = anim ? anim->slots.find(s.name) : decltype(anim->slots.end()){};
    if (anim && st != anim->slots.end()) {
      // The last key at or before the time wins; before the first key the setup part stays.
      for (const AttachmentKey& k : st->second.attachment) {
        if (k.time <= time)
          sp.part = k.part;
      }
      const auto& ck = st->second.color;
      for (size_t i = 0; i < ck.size(); ++i) {
        if (ck[i].time > time) {
          if (i > 0) {
            // Between keys at 1 and 3, time 1.5 gives p 0.25. Before the first key the setup
            // colour stays, and after the last key its colour holds.
            double p = (time - ck[i - 1].time) / (ck[i].time - ck[i - 1].time);
            sp.color = ck[i - 1].color.mix(ck[i].color, p);
          }
          break;
        }
        sp.color = ck[i].color;
      }
    }
    // One entry per slot, in definition order; draw pairs the two lists by index.
    slots_.push_back(sp);
  }
}

// An unknown name gives the identity transform. A reference to a posed bone is valid only until
// the next pose, which clears the map.
const SkeletonPoser::WorldBone& SkeletonPoser::bone(const std::string& name) const {
  static const WorldBone kIdentity;
  auto it = world_.find(name);
  return it == world_.end() ? kIdentity : it->second;
}

void SkeletonPoser::paintPart(Canvas& canvas, const PartDef& part) const {
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, part.width, part.height);
  cairo_clip(cr);
  double w = canvas.width(), h = canvas.height();
  // Painters lay out their picture from the canvas size, so it becomes the part's size while
  // painting and is put back afterwards.
  canvas.setSize(part.width, part.height);
  part.paint(canvas);
  canvas.setSize(w, h);
  cairo_restore(cr);
}

void SkeletonPoser::draw(Canvas& canvas, double originX, double originY, double scale) const {
  cairo_t* cr = canvas.cr();
  for (size_t i = 0; i < def_.slots.size(); ++i) {
    const SlotDef& s = def_.slots[i];
    const SlotPose& sp = slots_[i];
    if (sp.part.empty() || sp.color.a <= 0.001)
      continue;
    const PartDef* part = def_.findPart(sp.part);
    const AttachmentDef* att = def_.findAttachment(s.name, sp.part);
    if (!part || !att)
      continue;
    const WorldBone& w = bone(s.bone);
    double cr0 = std::cos(att->rotation * kRad), sr0 = std::sin(att->rotation * kRad);
    // attachment: picture pixel (u, v) -> attachment space (u - w/2, h/2 - v), y up
    double ax = cr0, ay = sr0, bx = -sr0, by = cr0;
    double ta = w.a * ax + w.b * ay, tc = w.c * ax + w.d * ay;
    double tb = w.a * bx + w.b * by, td = w.c * bx + w.d * by;
    double tx = w.a * att->x + w.b * att->y + w.x, ty = w.c * att->x + w.d * att->y + w.y;
    // The picture's top-left corner measured from its centre. A 40 x 20 part without rotation or
    // offset, on an identity bone at scale 1 and origin (100, 100), has its corner at (80, 90).
    double ox = -part->width / 2, oy = part->height / 2;
    double ex = ta * ox + tb * oy + tx, ey = tc * ox + tb * 0 + td * oy + ty;
    cairo_matrix_t m;
    cairo_matrix_init(&m, ta * scale, -tc * scale, -tb * scale, td * scale, originX + ex * scale,
                      originY - ey * scale);
    cairo_save(cr);
    cairo_transform(cr, &m);
    // The part is painted into a group first, so alpha and additive blending apply to the finished
    // picture and not to each overlapping shape in it.
    cairo_push_group(cr);
    paintPart(canvas, *part);
    cairo_pop_group_to_source(cr);
    cairo_set_operator(cr, s.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    cairo_paint_with_alpha(cr, sp.color.a);
    cairo_restore(cr);
  }
}

}  // namespace assetgen
