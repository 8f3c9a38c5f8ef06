#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefCounted.h"
#include "engine/base/RefPtr.h"
#include "engine/spine/Animation.h"
#include "engine/spine/Atlas.h"
#include "engine/spine/BoneData.h"
#include "engine/spine/Skin.h"
#include "engine/spine/SlotData.h"

namespace engine::spine {

// Everything read from one skeleton file: bones, slots, skins and
// animations. Shared by every skeleton made from it and never changed after
// reading; it keeps the atlas its attachments point into.
class SkeletonData : public RefCounted {
 public:
  static SkeletonData* create(Atlas* atlas) { return createWithSetUp<SkeletonData>(atlas); }
  bool setUp(Atlas* atlas);

  Atlas* getAtlas() const { return atlas_.get(); }
  std::vector<BoneData>& getBones() { return bones_; }
  const std::vector<BoneData>& getBones() const { return bones_; }
  std::vector<SlotData>& getSlots() { return slots_; }
  const std::vector<SlotData>& getSlots() const { return slots_; }
  const std::vector<std::unique_ptr<Skin>>& getSkins() const { return skins_; }
  const std::vector<std::unique_ptr<Animation>>& getAnimations() const { return animations_; }
  // A skin of the name replaces an earlier one.
  void addSkin(std::unique_ptr<Skin> skin);
  void addAnimation(std::unique_ptr<Animation> animation);

  // -1 when there is none of that name.
  int findBoneIndex(const std::string& name) const;
  int findSlotIndex(const std::string& name) const;
  // Null when there is none of that name.
  const Skin* findSkin(const std::string& name) const;
  const Skin* getDefaultSkin() const { return findSkin("default"); }
  const Animation* findAnimation(const std::string& name) const;

  // The setup pose's bounding box as the editor saved it.
  float getX() const { return x_; }
  float getY() const { return y_; }
  float getWidth() const { return width_; }
  float getHeight() const { return height_; }
  void setBounds(float x, float y, float width, float height);
  const std::string& getVersion() const { return version_; }
  void setVersion(const std::string& version) { version_ = version; }

 private:
  RefPtr<Atlas> atlas_;
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  std::vector<std::unique_ptr<Skin>> skins_;
  std::vector<std::unique_ptr<Animation>> animations_;
  float x_ = 0.0f;
  float y_ = 0.0f;
  float width_ = 0.0f;
  float height_ = 0.0f;
  std::string version_;
};

}  // namespace engine::spine
