#pragma once

#include <json/json.h>

#include <memory>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/spine/Atlas.h"
#include "engine/spine/SkeletonData.h"

namespace engine {
class FileUtils;
}  // namespace engine

namespace engine::spine {

// Reads skeleton data from the Spine JSON layout (3.8, and the older form
// with skins as an object) over an atlas that supplies the attachments'
// regions. Positions, lengths and sizes are multiplied by the scale. What
// the runtime does not draw (constraints, events, deformations, attachments
// other than regions) is skipped; an attachment whose region the atlas
// lacks, or a timeline of an unknown bone or slot, is logged and skipped.
class SkeletonJson {
 public:
  explicit SkeletonJson(Atlas* atlas) : atlas_(atlas) {}

  float getScale() const { return scale_; }
  void setScale(float scale) { scale_ = scale; }

  // Read through `files`. Null, logged, when the file is missing or not
  // JSON, or when a bone's parent or a slot's bone does not exist.
  SkeletonData* readSkeletonDataFile(const FileUtils& files, const std::string& file) const;
  // `name` only labels complaints.
  SkeletonData* readSkeletonData(const std::string& text, const std::string& name) const;
  // From a document already parsed.
  SkeletonData* readSkeletonData(const Json::Value& root, const std::string& name) const;

 private:
  bool readBones(const Json::Value& root, SkeletonData& data, const std::string& name) const;
  bool readSlots(const Json::Value& root, SkeletonData& data, const std::string& name) const;
  void readSkins(const Json::Value& root, SkeletonData& data, const std::string& name) const;
  std::unique_ptr<Skin> readSkin(const std::string& skinName, const Json::Value& slots,
                                 const SkeletonData& data, const std::string& name) const;
  std::unique_ptr<RegionAttachment> readAttachment(const std::string& key, const Json::Value& map,
                                                   const std::string& name) const;

  RefPtr<Atlas> atlas_;
  float scale_ = 1.0f;
};

}  // namespace engine::spine
