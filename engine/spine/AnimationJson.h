#pragma once

#include <json/json.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/spine/Animation.h"
#include "engine/spine/Curve.h"

namespace engine::spine {

class SkeletonData;

// Reads the animations of a skeleton file: bone rotate, translate, scale
// and shear keys, slot attachment and colour keys, and draw order keys.
// Timelines of bones or slots the skeleton lacks, and malformed draw order
// keys, are logged and skipped; the rest of the animation stays.
class AnimationJson {
 public:
  // `fileName` only labels complaints.
  AnimationJson(const SkeletonData& data, float scale, const std::string& fileName)
      : data_(data), scale_(scale), fileName_(fileName) {}

  std::unique_ptr<Animation> read(const std::string& name, const Json::Value& map) const;
  // A key's curve: absent means linear, "stepped" holds, a number with
  // its "c2" to "c4" siblings or an array of four numbers is a Bezier.
  static Curve readCurve(const Json::Value& key);

 private:
  using Timelines = std::vector<std::unique_ptr<Timeline>>;

  void readBoneTimelines(const std::string& name, const Json::Value& bones,
                         Timelines& timelines) const;
  void readSlotTimelines(const std::string& name, const Json::Value& slots,
                         Timelines& timelines) const;
  void readDrawOrder(const std::string& name, const Json::Value& keys, Timelines& timelines) const;
  // The order one draw order key sets; false when it is malformed.
  bool readDrawOrderKey(const Json::Value& key, std::vector<int>& order) const;

  const SkeletonData& data_;
  float scale_;
  std::string fileName_;
};

}  // namespace engine::spine
