/*
 * Stores what a reader puts in and finds it again by name with linear searches over the vectors.
 * Bones and slots answer with their stored index, skins and animations with a pointer that stays
 * owned here. Bones and slots are appended from outside through the mutable accessors, so whoever
 * adds one must set its index to its position in the vector.
 */
#include "engine/spine/SkeletonData.h"

namespace engine::spine {

bool SkeletonData::setUp(Atlas* atlas) {
  atlas_ = atlas;
  return true;
}

void SkeletonData::addSkin(std::unique_ptr<Skin> skin) {
  for (std::unique_ptr<Skin>& existing : skins_) {
    if (existing->getName() == skin->getName()) {
      // The new skin takes over the old one's place in the list; pointers findSkin returned for
      // the old one end here.
      existing = std::move(skin);
      return;
    }
  }
  skins_.push_back(std::move(skin));
}

void SkeletonData::addAnimation(std::unique_ptr<Animation> animation) {
  animations_.push_back(std::move(animation));
}

int SkeletonData::findBoneIndex(const std::string& name) const {
  for (const BoneData& bone : bones_) {
    if (bone.name == name) {
      return bone.index;
    }
  }
  return -1;
}

int SkeletonData::findSlotIndex(const std::string& name) const {
  for (const SlotData& slot : slots_) {
    if (slot.name == name) {
      return slot.index;
    }
  }
  return -1;
}

const Skin* SkeletonData::findSkin(const std::string& name) const {
  for (const std::unique_ptr<Skin>& skin : skins_) {
    if (skin->getName() == name) {
      return skin.get();
    }
  }
  return nullptr;
}

const Animation* SkeletonData::findAnimation(const std::string& name) const {
  for (const std::unique_ptr<Animation>& animation : animations_) {
    if (animation->getName() == name) {
      return animation.get();
    }
  }
  return nullptr;
}

void SkeletonData::setBounds(float x, float y, float width, float height) {
  x_ = x;
  y_ = y;
  width_ = width;
  height_ = height;
}

}  // namespace engine::spine
