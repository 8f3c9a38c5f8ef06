/*
 * Turns the JSON of one animation into timelines bound to bone and slot indices. The read method
 * collects them in one list, bones first, then slots, then draw order, and the finished Animation
 * takes ownership of that list. Names are resolved against the skeleton data here, so its bones
 * and slots must be loaded before any animation is read. Key times and curves go through the same
 * helpers for the different kinds of timeline.
 */
#include "engine/spine/AnimationJson.h"

#include "engine/assets/JsonField.h"
#include "engine/base/Log.h"
#include "engine/spine/AttachmentTimeline.h"
#include "engine/spine/ColorTimeline.h"
#include "engine/spine/DrawOrderTimeline.h"
#include "engine/spine/RotateTimeline.h"
#include "engine/spine/ScaleTimeline.h"
#include "engine/spine/ShearTimeline.h"
#include "engine/spine/SkeletonData.h"
#include "engine/spine/TranslateTimeline.h"

namespace engine::spine {

namespace {

using Field = JsonField;

// A key without a time sits at 0 seconds.
float keyTime(const Json::Value& key) {
  return Field::getFloat(key, "time", 0.0f);
}

// Keys of a two-value bone timeline; `unit` is what both values default to
// and `scale` what they are multiplied by.
template <typename T>
std::unique_ptr<Timeline> readXY(int bone, const Json::Value& keys, float unit, float scale) {
  // T needs a constructor from a bone index and an addFrame taking time, x, y and curve. The
  // default is scaled too, so a missing value counts as unit * scale.
  auto timeline = std::make_unique<T>(bone);
  for (const Json::Value& key : keys) {
    timeline->addFrame(keyTime(key), Field::getFloat(key, "x", unit) * scale,
                       Field::getFloat(key, "y", unit) * scale, AnimationJson::readCurve(key));
  }
  return timeline;
}

}  // namespace

Curve AnimationJson::readCurve(const Json::Value& key) {
  const Json::Value* curve = Field::find(key, "curve");
  if (curve == nullptr) {
    return Curve::linear();
  }
  if (curve->isString()) {
    // A string other than "stepped" falls back to linear instead of failing the key.
    return curve->asString() == "stepped" ? Curve::stepped() : Curve::linear();
  }
  if (curve->isNumeric()) {
    // Missing siblings default to 0, 1 and 1, so a key with "curve" 0.25 and "c3" 0.75 gives
    // bezier(0.25, 0, 0.75, 1).
    return Curve::bezier(Field::getFloat(key, "curve", 0.0f), Field::getFloat(key, "c2", 0.0f),
                         Field::getFloat(key, "c3", 1.0f), Field::getFloat(key, "c4", 1.0f));
  }
  // Entries past the fourth are ignored; a shorter array, or a non-number among the first four,
  // makes the curve linear.
  if (curve->isArray() && curve->size() >= 4) {
    float points[4];
    for (Json::ArrayIndex i = 0; i < 4; ++i) {
      const Json::Value& point = (*curve)[i];
      if (!point.isNumeric()) {
        return Curve::linear();
      }
      points[i] = point.asFloat();
    }
    return Curve::bezier(points[0], points[1], points[2], points[3]);
  }
  return Curve::linear();
}

std::unique_ptr<Animation> AnimationJson::read(const std::string& name,
                                               const Json::Value& map) const {
  Timelines timelines;
  readBoneTimelines(name, Field::getObject(map, "bones"), timelines);
  readSlotTimelines(name, Field::getObject(map, "slots"), timelines);
  // Both spellings of the key are accepted, and the camel-case one wins when a file has both.
  const Json::Value* drawOrder = Field::find(map, "drawOrder");
  if (drawOrder == nullptr) {
    drawOrder = Field::find(map, "draworder");
  }
  if (drawOrder != nullptr && drawOrder->isArray()) {
    readDrawOrder(name, *drawOrder, timelines);
  }
  return std::make_unique<Animation>(name, std::move(timelines));
}

void AnimationJson::readBoneTimelines(const std::string& name, const Json::Value& bones,
                                      Timelines& timelines) const {
  for (const std::string& boneName : bones.getMemberNames()) {
    const int bone = data_.findBoneIndex(boneName);
    if (bone < 0) {
      logWarning("SkeletonJson: \"%s\" animation \"%s\" keys an unknown bone \"%s\"",
                 fileName_.c_str(), name.c_str(), boneName.c_str());
      continue;
    }
    const Json::Value& map = bones[boneName];
    const Json::Value& rotate = Field::getArray(map, "rotate");
    // An empty list adds no timeline, so this animation leaves the bone's rotation alone; the
    // other lists below work the same way.
    if (!rotate.empty()) {
      auto timeline = std::make_unique<RotateTimeline>(bone);
      for (const Json::Value& key : rotate) {
        timeline->addFrame(keyTime(key), Field::getFloat(key, "angle", 0.0f), readCurve(key));
      }
      timelines.push_back(std::move(timeline));
    }
    const Json::Value& translate = Field::getArray(map, "translate");
    if (!translate.empty()) {
      // Translation is a distance, so it is multiplied by the skeleton's load scale. Scale factors
      // and shear are not distances and pass through with a multiplier of 1.
      timelines.push_back(readXY<TranslateTimeline>(bone, translate, 0.0f, scale_));
    }
    const Json::Value& scale = Field::getArray(map, "scale");
    if (!scale.empty()) {
      // The default is 1, so a key that gives only x keeps a factor of 1 for y.
      timelines.push_back(readXY<ScaleTimeline>(bone, scale, 1.0f, 1.0f));
    }
    const Json::Value& shear = Field::getArray(map, "shear");
    if (!shear.empty()) {
      timelines.push_back(readXY<ShearTimeline>(bone, shear, 0.0f, 1.0f));
    }
  }
}

void AnimationJson::readSlotTimelines(const std::string& name, const Json::Value& slots,
                                      Timelines& timelines) const {
  for (const std::string& slotName : slots.getMemberNames()) {
    const int slot = data_.findSlotIndex(slotName);
    if (slot < 0) {
      logWarning("SkeletonJson: \"%s\" animation \"%s\" keys an unknown slot \"%s\"",
                 fileName_.c_str(), name.c_str(), slotName.c_str());
      continue;
    }
    const Json::Value& map = slots[slotName];
    const Json::Value& attachment = Field::getArray(map, "attachment");
    if (!attachment.empty()) {
      auto timeline = std::make_unique<AttachmentTimeline>(slot);
      for (const Json::Value& key : attachment) {
        // No curve is read here, since there is nothing between two attachment names to blend.
        timeline->addFrame(keyTime(key), Field::getString(key, "name", ""));
      }
      timelines.push_back(std::move(timeline));
    }
    // A two-colour key's light colour is the slot's tint; the dark one is
    // not drawn.
    const Json::Value& color = Field::getArray(map, "color");
    // Plain colour keys win when a slot has both kinds. The field name below is picked by the same
    // test, because the two kinds store the colour under different names.
    const Json::Value& keys = color.empty() ? Field::getArray(map, "twoColor") : color;
    const char* field = color.empty() ? "light" : "color";
    if (!keys.empty()) {
      auto timeline = std::make_unique<ColorTimeline>(slot);
      for (const Json::Value& key : keys) {
        timeline->addFrame(keyTime(key), Field::getColor(key, field, ColorRGBA::white()),
                           readCurve(key));
      }
      timelines.push_back(std::move(timeline));
    }
  }
}

void AnimationJson::readDrawOrder(const std::string& name, const Json::Value& keys,
                                  Timelines& timelines) const {
  auto timeline = std::make_unique<DrawOrderTimeline>();
  for (const Json::Value& key : keys) {
    // Each key needs its own empty vector: readDrawOrderKey leaves it untouched when there are no
    // offsets, and addFrame is given it by move.
    std::vector<int> order;
    if (!readDrawOrderKey(key, order)) {
      logWarning("SkeletonJson: \"%s\" animation \"%s\" has a malformed draw order key at %g",
                 fileName_.c_str(), name.c_str(), static_cast<double>(keyTime(key)));
      continue;
    }
    timeline->addFrame(keyTime(key), std::move(order));
  }
  timelines.push_back(std::move(timeline));
}

// Builds a list whose index is the place in the draw order and whose value is the setup index of
// the slot drawn there. With four slots and slot 0 offset by 2, slot 0 lands in place 2, slots 1,
// 2 and 3 fill the gaps, and the order is 1, 2, 0, 3.
bool AnimationJson::readDrawOrderKey(const Json::Value& key, std::vector<int>& order) const {
  const Json::Value* offsets = Field::find(key, "offsets");
  if (offsets == nullptr || !offsets->isArray()) {
    // A key without offsets is valid and leaves the order empty.
    return true;
  }
  const int slotCount = static_cast<int>(data_.getSlots().size());
  // A -1 marks a place not yet taken; it can't clash with a slot index, as those start at 0.
  order.assign(static_cast<size_t>(slotCount), -1);
  std::vector<int> unchanged;
  int next = 0;
  // Each listed slot moves by its offset from its setup place; the others
  // keep their setup order in the places left.
  for (const Json::Value& entry : *offsets) {
    const int slot = data_.findSlotIndex(Field::getString(entry, "slot", ""));
    // Entries must come in rising setup order, each slot once. A repeated or earlier slot is below
    // next, and so is the negative index of an unknown name.
    if (slot < next) {
      return false;
    }
    while (next < slot) {
      unchanged.push_back(next++);
    }
    const float offset = Field::getFloat(entry, "offset", 0.0f);
    // Checked as a float, before the cast, so a huge offset can't overflow the int. A fraction is
    // then cut toward zero.
    if (offset <= -slotCount || offset >= slotCount) {
      return false;
    }
    const int target = next + static_cast<int>(offset);
    // Two slots can't share a place; accepting that would lose the first one and leave a gap with
    // no slot to fill it.
    if (target < 0 || target >= slotCount || order[static_cast<size_t>(target)] != -1) {
      return false;
    }
    order[static_cast<size_t>(target)] = next++;
  }
  while (next < slotCount) {
    unchanged.push_back(next++);
  }
  size_t fill = 0;
  for (int& place : order) {
    if (place == -1) {
      // This can't run past the end: each slot either took one distinct place or is in unchanged,
      // so the gaps and the unchanged slots are equal in number.
      place = unchanged[fill++];
    }
  }
  return true;
}

}  // namespace engine::spine
