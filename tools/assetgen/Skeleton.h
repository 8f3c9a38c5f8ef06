#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Canvas.h"

namespace assetgen {

// A skeleton as we author it: bones, slots with region attachments painted by our painters,
// and animations made of keyed timelines. SpineWriter turns it into Spine 3.8 JSON plus an atlas
// and pages; SkeletonPoser evaluates it for previews and static pictures. Units are design
// units with y up, as in the game.

struct BoneDef {
  std::string name, parent;
  double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

// A picture that attachments show; packed as one atlas region on the page `page`.
struct PartDef {
  std::string name;
  double width = 0, height = 0;
  std::function<void(Canvas&)> paint;
  int page = 0;
};

struct AttachmentDef {
  std::string slot, part;
  double x = 0, y = 0, rotation = 0;
};

struct SlotDef {
  std::string name, bone, attachment;  // attachment: the setup part, empty for none
  Color color{1, 1, 1, 1};
  bool additive = false;
};

struct Key {
  double time = 0;
  double a = 0, b = 0;  // angle, or x and y
  bool stepped = false;
};

struct BoneTimelines {
  std::vector<Key> rotate, translate, scale;
};

struct AttachmentKey {
  double time = 0;
  std::string part;  // empty hides the slot
};

struct ColorKey {
  double time = 0;
  Color color;
};

struct SlotTimelines {
  std::vector<AttachmentKey> attachment;
  std::vector<ColorKey> color;
};

struct AnimationDef {
  std::map<std::string, BoneTimelines> bones;
  std::map<std::string, SlotTimelines> slots;
  double duration() const;
};

struct SkeletonDef {
  std::string file;                // "datas_ani/data_136", without extension
  std::vector<std::string> pages;  // page base names in the same folder, "data_136"
  std::vector<BoneDef> bones;
  std::vector<SlotDef> slots;
  std::vector<PartDef> parts;
  std::vector<AttachmentDef> attachments;
  std::map<std::string, AnimationDef> animations;

  const PartDef* findPart(const std::string& name) const;
  const AttachmentDef* findAttachment(const std::string& slot, const std::string& part) const;
};

// Fluent helper for writing rigs in the recipe files.
class Rig {
 public:
  Rig(const std::string& file, const std::vector<std::string>& pages);

  Rig& bone(const std::string& name, const std::string& parent, double x, double y,
            double rotation = 0, double scaleX = 1, double scaleY = 1);
  Rig& part(const std::string& name, double w, double h, std::function<void(Canvas&)> paint,
            int page = 0);
  // A slot on `bone` showing `part` at the given offset; draw order is the order of calls.
  Rig& slot(const std::string& name, const std::string& bone, const std::string& part, double x = 0,
            double y = 0, double rotation = 0, bool additive = false);
  Rig& also(const std::string& slot, const std::string& part, double x = 0, double y = 0,
            double rotation = 0);
  Rig& hidden(const std::string& slot);
  Rig& tint(const std::string& slot, const Color& c);

  Rig& rotate(const std::string& anim, const std::string& bone, std::vector<Key> keys);
  Rig& move(const std::string& anim, const std::string& bone, std::vector<Key> keys);
  Rig& scale(const std::string& anim, const std::string& bone, std::vector<Key> keys);
  Rig& show(const std::string& anim, const std::string& slot, std::vector<AttachmentKey> keys);
  Rig& fade(const std::string& anim, const std::string& slot, std::vector<ColorKey> keys);

  SkeletonDef build() { return def_; }

 private:
  SkeletonDef def_;
};

// Keys of a looping swing: value `amp` around `center`, `steps` keys over `period` seconds.
std::vector<Key> swing(double period, double center, double amp, int steps = 4, double phase = 0);

}  // namespace assetgen
