#pragma once

#include "engine/base/ColorRGBA.h"
#include "engine/spine/SlotData.h"

namespace engine::spine {

class Bone;
struct RegionAttachment;

// A slot of one skeleton instance: its current tint and attachment (null
// shows nothing). The attachment belongs to a skin of the shared data.
class Slot {
 public:
  Slot(const SlotData& data, Bone& bone) : data_(&data), bone_(&bone), color_(data.color) {}

  const SlotData& getData() const { return *data_; }
  Bone& getBone() const { return *bone_; }
  const ColorRGBA& getColor() const { return color_; }
  void setColor(const ColorRGBA& color) { color_ = color; }
  const RegionAttachment* getAttachment() const { return attachment_; }
  void setAttachment(const RegionAttachment* attachment) { attachment_ = attachment; }

 private:
  const SlotData* data_;
  Bone* bone_;
  ColorRGBA color_;
  const RegionAttachment* attachment_ = nullptr;
};

}  // namespace engine::spine
