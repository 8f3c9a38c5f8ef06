/*
 * Builds bones and slots from the shared skeleton data and keeps their current pose. Timelines
 * write local bone values, slot colours, attachments and the draw order; updateWorldTransform then
 * carries the bones into the skeleton's space, where getBounds reads them. A new position, scale
 * or bone pose therefore shows in the bounds only after the next updateWorldTransform. Setup
 * attachments are resolved when a skin is chosen and cached, so going back to the setup pose needs
 * no name lookups.
 */
#include "engine/spine/Skeleton.h"

#include <algorithm>
#include <numeric>

#include "engine/base/Log.h"
#include "engine/spine/RegionAttachment.h"
#include "engine/spine/Skin.h"

namespace engine::spine {

Skeleton::Skeleton(SkeletonData* data) : data_(data) {
  // Bones point at their parents, so the list is built once and never grows.
  bones_.reserve(data->getBones().size());
  for (const BoneData& bone : data->getBones()) {
    bones_.emplace_back(bone,
                        bone.parent >= 0 ? &bones_[static_cast<size_t>(bone.parent)] : nullptr);
  }
  slots_.reserve(data->getSlots().size());
  for (const SlotData& slot : data->getSlots()) {
    slots_.emplace_back(slot, bones_[static_cast<size_t>(slot.bone)]);
  }
  drawOrder_.resize(slots_.size());
  // The skin has to be set before the loop, since getAttachment searches it, and the cache has to
  // be filled before setToSetupPose, which hands its entries to the slots.
  skin_ = data->getDefaultSkin();
  setupAttachments_.resize(slots_.size());
  for (size_t i = 0; i < slots_.size(); ++i) {
    const std::string& name = slots_[i].getData().attachmentName;
    setupAttachments_[i] = name.empty() ? nullptr : getAttachment(static_cast<int>(i), name);
  }
  setToSetupPose();
  updateWorldTransform();
}

Bone* Skeleton::findBone(const std::string& name) {
  const int index = data_->findBoneIndex(name);
  return index < 0 ? nullptr : &bones_[static_cast<size_t>(index)];
}

Slot* Skeleton::findSlot(const std::string& name) {
  const int index = data_->findSlotIndex(name);
  return index < 0 ? nullptr : &slots_[static_cast<size_t>(index)];
}

void Skeleton::setToSetupPose() {
  setBonesToSetupPose();
  setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
  for (Bone& bone : bones_) {
    bone.setToSetupPose();
  }
}

void Skeleton::setSlotsToSetupPose() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].setColor(slots_[i].getData().color);
    slots_[i].setAttachment(setupAttachments_[i]);
  }
  // iota fills existing entries only, so the list must already hold one entry per slot.
  std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
}

void Skeleton::updateWorldTransform() {
  for (Bone& bone : bones_) {
    bone.updateWorldTransform(x_, y_, scaleX_, scaleY_);
  }
}

bool Skeleton::setSkin(const std::string& name) {
  const Skin* skin = data_->findSkin(name);
  if (skin == nullptr) {
    logWarning("Skeleton: no skin \"%s\"", name.c_str());
    return false;
  }
  // The skin changes before the loop because getAttachment looks there first. Each slot goes back
  // to its setup attachment, replacing one set by an animation; colours and draw order stay as
  // they are.
  skin_ = skin;
  for (size_t i = 0; i < slots_.size(); ++i) {
    const std::string& attachment = slots_[i].getData().attachmentName;
    setupAttachments_[i] =
        attachment.empty() ? nullptr : getAttachment(static_cast<int>(i), attachment);
    slots_[i].setAttachment(setupAttachments_[i]);
  }
  return true;
}

const RegionAttachment* Skeleton::getAttachment(int slot, const std::string& name) const {
  if (skin_ != nullptr) {
    if (const RegionAttachment* attachment = skin_->getAttachment(slot, name)) {
      return attachment;
    }
  }
  const Skin* fallback = data_->getDefaultSkin();
  // The comparison saves a second search of the same skin when the default one is in use.
  return fallback != nullptr && fallback != skin_ ? fallback->getAttachment(slot, name) : nullptr;
}

void Skeleton::setPosition(float x, float y) {
  x_ = x;
  y_ = y;
}

void Skeleton::setScale(float scaleX, float scaleY) {
  scaleX_ = scaleX;
  scaleY_ = scaleY;
}

bool Skeleton::getBounds(RectF& bounds) const {
  bool found = false;
  float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
  for (const Slot& slot : slots_) {
    const RegionAttachment* attachment = slot.getAttachment();
    if (attachment == nullptr || attachment->getRegion() == nullptr) {
      continue;
    }
    PointF corners[4];
    attachment->computeWorldVertices(slot.getBone(), corners);
    for (const PointF& corner : corners) {
      // The first corner seeds all four limits. Starting from the zeros would pull the origin into
      // the box: corners from 10 to 20 would give 0 to 20.
      minX = found ? std::min(minX, corner.x) : corner.x;
      minY = found ? std::min(minY, corner.y) : corner.y;
      maxX = found ? std::max(maxX, corner.x) : corner.x;
      maxY = found ? std::max(maxY, corner.y) : corner.y;
      found = true;
    }
  }
  bounds = RectF(minX, minY, maxX - minX, maxY - minY);
  return found;
}

}  // namespace engine::spine
