/*
 * Builds skeleton definitions through chained Rig calls and answers lookups on them. Each call
 * appends to def_ or fills in a timeline there, and build hands out a copy. Slots, parts and
 * attachments refer to each other by name, and the names are not checked here.
 */
#include "Skeleton.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// The latest last key of all timelines. Only the final key of each is read, so keys have to be in
// time order: timelines ending at 1.5 and 2 give 2.
double AnimationDef::duration() const {
  double d = 0;
  for (const auto& b : bones) {
    for (const auto* keys : {&b.second.rotate, &b.second.translate, &b.second.scale}) {
      if (!keys->empty())
        d = std::max(d, keys->back().time);
    }
  }
  for (const auto& s : slots) {
    if (!s.second.attachment.empty())
      d = std::max(d, s.second.attachment.back().time);
    if (!s.second.color.empty())
      d = std::max(d, s.second.color.back().time);
  }
  return d;
}

const PartDef* SkeletonDef::findPart(const std::string& name) const {
  for (const PartDef& p : parts) {
    if (p.name == name)
      return &p;
  }
  return nullptr;
}

// An attachment is identified by slot and part together, so one part can have different offsets in
// different slots.
const AttachmentDef* SkeletonDef::findAttachment(const std::string& slot,
                                                 const std::string& part) const {
  for (const AttachmentDef& a : attachments) {
    if (a.slot == slot && a.part == part)
      return &a;
  }
  return nullptr;
}

Rig::Rig(const std::string& file, const std::vector<std::string>& pages) {
  def_.file = file;
  def_.pages = pages;
  // Every rig starts with a root bone that has no parent, so other bones can name "root" as
  // theirs.
  def_.bones.push_back(BoneDef{"root", "", 0, 0, 0, 1, 1, 0});
}

Rig& Rig::bone(const std::string& name, const std::string& parent, double x, double y,
               double rotation, double scaleX, double scaleY) {
  def_.bones.push_back(BoneDef{name, parent, x, y, rotation, scaleX, scaleY, 0});
  return *this;
}

Rig& Rig::part(const std::string& name, double w, double h, std::function<void(Canvas&)> paint,
               int page) {
  def_.parts.push_back(PartDef{name, w, h, std::move(paint), page});
  return *this;
}

Rig& Rig::slot(const std::string& name, const std::string& bone, const std::string& part, double x,
               double y, double rotation, bool additive) {
  SlotDef s;
  s.name = name;
  s.bone = bone;
  s.attachment = part;
  s.additive = additive;
  def_.slots.push_back(s);
  // The offset is stored apart from the slot, which lets also() add further parts to the same
  // slot.
  def_.attachments.push_back(AttachmentDef{name, part, x, y, rotation});
  return *this;
}

Rig& Rig::also(const std::string& slot, const std::string& part, double x, double y,
               double rotation) {
  def_.attachments.push_back(AttachmentDef{slot, part, x, y, rotation});
  return *this;
}

Rig& Rig::hidden(const std::string& slot) {
  for (SlotDef& s : def_.slots) {
    // Clears only the part shown at setup; the attachment entry remains, so a show() timeline can
    // bring it back.
    if (s.name == slot)
      s.attachment.clear();
  }
  return *this;
}

Rig& Rig::tint(const std::string& slot, const Color& c) {
  for (SlotDef& s : def_.slots) {
    if (s.name == slot)
      s.color = c;
  }
  return *this;
}

Rig& Rig::rotate(const std::string& anim, const std::string& bone, std::vector<Key> keys) {
  // Creates the animation and bone entries on first use; a second call for the same pair replaces
  // the earlier keys.
  def_.animations[anim].bones[bone].rotate = std::move(keys);
  return *this;
}

Rig& Rig::move(const std::string& anim, const std::string& bone, std::vector<Key> keys) {
  def_.animations[anim].bones[bone].translate = std::move(keys);
  return *this;
}

Rig& Rig::scale(const std::string& anim, const std::string& bone, std::vector<Key> keys) {
  def_.animations[anim].bones[bone].scale = std::move(keys);
  return *this;
}

Rig& Rig::show(const std::string& anim, const std::string& slot, std::vector<AttachmentKey> keys) {
  def_.animations[anim].slots[slot].attachment = std::move(keys);
  return *this;
}

Rig& Rig::fade(const std::string& anim, const std::string& slot, std::vector<ColorKey> keys) {
  def_.animations[anim].slots[slot].color = std::move(keys);
  return *this;
}

// Gives steps + 1 keys, the last repeating the first value so the loop closes. Period 2, center 0,
// amp 10, 4 steps and phase 0 give 0, 10, 0, -10, 0 at times 0, 0.5, 1, 1.5, 2. steps must be at
// least 1, and phase counts in whole turns.
std::vector<Key> swing(double period, double center, double amp, int steps, double phase) {
  std::vector<Key> keys;
  for (int i = 0; i <= steps; ++i) {
    double t = period * i / steps;
    double v = center + amp * std::sin(2 * M_PI * (static_cast<double>(i) / steps + phase));
    // Rounds times to thousandths and values to hundredths. b stays 0, so with move() the swing is
    // along x only.
    keys.push_back(Key{std::round(t * 1000) / 1000, std::round(v * 100) / 100, 0, false});
  }
  return keys;
}

}  // namespace assetgen
