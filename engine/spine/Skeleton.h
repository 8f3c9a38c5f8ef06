#pragma once

#include <string>
#include <vector>

#include "engine/base/ColorRGBA.h"
#include "engine/base/RectF.h"
#include "engine/base/RefPtr.h"
#include "engine/spine/Bone.h"
#include "engine/spine/SkeletonData.h"
#include "engine/spine/Slot.h"

namespace engine::spine {

class Skin;

// One posable instance of shared skeleton data: its bones, slots and draw
// order. It keeps a reference on the data and copies none of it. Starts in
// the setup pose with the default skin.
class Skeleton {
 public:
  explicit Skeleton(SkeletonData* data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  SkeletonData* getData() const { return data_.get(); }
  std::vector<Bone>& getBones() { return bones_; }
  const std::vector<Bone>& getBones() const { return bones_; }
  std::vector<Slot>& getSlots() { return slots_; }
  const std::vector<Slot>& getSlots() const { return slots_; }
  // Slot indices, the slot drawn first first.
  std::vector<int>& getDrawOrder() { return drawOrder_; }
  const std::vector<int>& getDrawOrder() const { return drawOrder_; }
  // Null when there is none of that name.
  Bone* findBone(const std::string& name);
  Slot* findSlot(const std::string& name);

  void setToSetupPose();
  void setBonesToSetupPose();
  // Setup tints, attachments and draw order.
  void setSlotsToSetupPose();
  // Bones in order, parents first.
  void updateWorldTransform();

  // False (logged) when the data has no skin of that name; the skin in use
  // then stays.
  bool setSkin(const std::string& name);
  // The slot's attachment under `name` in the skin in use, else in the
  // default skin; null when neither has one.
  const RegionAttachment* getAttachment(int slot, const std::string& name) const;

  float getX() const { return x_; }
  float getY() const { return y_; }
  void setPosition(float x, float y);
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  void setScale(float scaleX, float scaleY);
  const ColorRGBA& getColor() const { return color_; }
  void setColor(const ColorRGBA& color) { color_ = color; }

  // The box around the corners of every attachment shown, in the
  // skeleton's space; false, and an empty box, when nothing shows.
  bool getBounds(RectF& bounds) const;

 private:
  RefPtr<SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<int> drawOrder_;
  const Skin* skin_ = nullptr;
  // Each slot's setup attachment in the skin in use.
  std::vector<const RegionAttachment*> setupAttachments_;
  float x_ = 0.0f;
  float y_ = 0.0f;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  ColorRGBA color_;
};

}  // namespace engine::spine
