/*
 * Turns a skeleton file, its text or an already parsed document into one SkeletonData; the three
 * entry points hand on to each other and the last does the building. The stages run in a fixed
 * order, bones, slots, skins, then animations, because names are resolved to indices against what
 * earlier stages have stored. A bad bone or slot ends the read, since later indices depend on
 * them, while an unusable attachment merely drops out. The reader itself holds just the atlas and
 * the scale, and reading changes neither.
 */
#include "engine/spine/SkeletonJson.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/JsonField.h"
#include "engine/base/Log.h"
#include "engine/spine/AnimationJson.h"

namespace engine::spine {

namespace {

using Field = JsonField;

// The match is exact and case-sensitive; any other word, a misspelt one included, becomes Normal
// without a log line.
TransformMode readTransformMode(const std::string& mode) {
  if (mode == "onlyTranslation") {
    return TransformMode::OnlyTranslation;
  }
  if (mode == "noRotationOrReflection") {
    return TransformMode::NoRotationOrReflection;
  }
  if (mode == "noScale") {
    return TransformMode::NoScale;
  }
  if (mode == "noScaleOrReflection") {
    return TransformMode::NoScaleOrReflection;
  }
  return TransformMode::Normal;
}

// Falls back in the same way as the transform modes: an unknown blend word draws as Normal.
BlendMode readBlendMode(const std::string& blend) {
  if (blend == "additive") {
    return BlendMode::Additive;
  }
  if (blend == "multiply") {
    return BlendMode::Multiply;
  }
  if (blend == "screen") {
    return BlendMode::Screen;
  }
  return BlendMode::Normal;
}

}  // namespace

SkeletonData* SkeletonJson::readSkeletonDataFile(const FileUtils& files,
                                                 const std::string& file) const {
  if (!files.isFileExist(file)) {
    logWarning("SkeletonJson: missing file \"%s\"", file.c_str());
    return nullptr;
  }
  return readSkeletonData(files.getStringFromFile(file), file);
}

SkeletonData* SkeletonJson::readSkeletonData(const std::string& text,
                                             const std::string& name) const {
  Json::Value root;
  if (!Field::parseObject(text, root)) {
    logWarning("SkeletonJson: \"%s\" is not a JSON object", name.c_str());
    return nullptr;
  }
  return readSkeletonData(root, name);
}

// The other two overloads end here, so a document parsed elsewhere gets the same treatment as a
// file.
SkeletonData* SkeletonJson::readSkeletonData(const Json::Value& root,
                                             const std::string& name) const {
  SkeletonData* data = SkeletonData::create(atlas_.get());
  if (data == nullptr) {
    return nullptr;
  }
  const Json::Value& skeleton = Field::getObject(root, "skeleton");
  data->setVersion(Field::getString(skeleton, "spine", ""));
  // The box stays in the file's own units: scale_ is not applied to it, unlike bone positions and
  // attachment sizes.
  data->setBounds(Field::getFloat(skeleton, "x", 0.0f), Field::getFloat(skeleton, "y", 0.0f),
                  Field::getFloat(skeleton, "width", 0.0f),
                  Field::getFloat(skeleton, "height", 0.0f));
  // The short circuit matters: slots look their bones up by name, so they are read only once every
  // bone is in place.
  if (!readBones(root, *data, name) || !readSlots(root, *data, name)) {
    return nullptr;
  }
  readSkins(root, *data, name);
  const AnimationJson animations(*data, scale_, name);
  const Json::Value& animationMap = Field::getObject(root, "animations");
  for (const std::string& animationName : animationMap.getMemberNames()) {
    data->addAnimation(animations.read(animationName, animationMap[animationName]));
  }
  return data;
}

// Appends the bones in file order, which is what keeps a parent's index below its children's.
bool SkeletonJson::readBones(const Json::Value& root, SkeletonData& data,
                             const std::string& name) const {
  for (const Json::Value& map : Field::getArray(root, "bones")) {
    BoneData bone;
    bone.name = Field::getString(map, "name", "");
    // The size before the push is the position the bone will take: the first gets 0, the next 1.
    bone.index = static_cast<int>(data.getBones().size());
    const std::string parent = Field::getString(map, "parent", "");
    // Only bones already stored can be found, so a bone that names itself or a later bone as
    // parent is refused below. -1 alone is ambiguous, root or unknown, hence the test on the
    // parent's name as well.
    bone.parent = parent.empty() ? -1 : data.findBoneIndex(parent);
    if (bone.name.empty() || (!parent.empty() && bone.parent < 0)) {
      logWarning("SkeletonJson: \"%s\" bone \"%s\" has no name or an unknown parent \"%s\"",
                 name.c_str(), bone.name.c_str(), parent.c_str());
      return false;
    }
    bone.length = Field::getFloat(map, "length", 0.0f) * scale_;
    bone.x = Field::getFloat(map, "x", 0.0f) * scale_;
    bone.y = Field::getFloat(map, "y", 0.0f) * scale_;
    // Angles and scale factors are independent of the unit of length, so scale_ leaves them alone.
    bone.rotation = Field::getFloat(map, "rotation", 0.0f);
    bone.scaleX = Field::getFloat(map, "scaleX", 1.0f);
    bone.scaleY = Field::getFloat(map, "scaleY", 1.0f);
    bone.shearX = Field::getFloat(map, "shearX", 0.0f);
    bone.shearY = Field::getFloat(map, "shearY", 0.0f);
    const std::string mode = Field::getString(map, "transform", "normal");
    bone.transformMode = readTransformMode(mode);
    // This only logs; the mode read from the file stays in the bone data.
    if (bone.transformMode != TransformMode::Normal &&
        bone.transformMode != TransformMode::OnlyTranslation) {
      logWarning("SkeletonJson: \"%s\" bone \"%s\" inherits as \"normal\", not \"%s\"",
                 name.c_str(), bone.name.c_str(), mode.c_str());
    }
    data.getBones().push_back(bone);
  }
  return true;
}

bool SkeletonJson::readSlots(const Json::Value& root, SkeletonData& data,
                             const std::string& name) const {
  for (const Json::Value& map : Field::getArray(root, "slots")) {
    SlotData slot;
    slot.name = Field::getString(map, "name", "");
    slot.index = static_cast<int>(data.getSlots().size());
    const std::string bone = Field::getString(map, "bone", "");
    // A slot without a "bone" looks up the empty name, which matches nothing because nameless
    // bones were refused.
    slot.bone = data.findBoneIndex(bone);
    if (slot.name.empty() || slot.bone < 0) {
      logWarning("SkeletonJson: \"%s\" slot \"%s\" has no name or an unknown bone \"%s\"",
                 name.c_str(), slot.name.c_str(), bone.c_str());
      return false;
    }
    slot.color = Field::getColor(map, "color", ColorRGBA::white());
    slot.attachmentName = Field::getString(map, "attachment", "");
    slot.blendMode = readBlendMode(Field::getString(map, "blend", "normal"));
    data.getSlots().push_back(slot);
  }
  return true;
}

void SkeletonJson::readSkins(const Json::Value& root, SkeletonData& data,
                             const std::string& name) const {
  const Json::Value* skins = Field::find(root, "skins");
  if (skins == nullptr) {
    return;
  }
  // The array form carries each skin's name inside the entry, and nameless entries are passed
  // over; in the object form the member name is the skin's name.
  if (skins->isArray()) {
    for (const Json::Value& skin : *skins) {
      const std::string skinName = Field::getString(skin, "name", "");
      if (!skinName.empty()) {
        data.addSkin(readSkin(skinName, Field::getObject(skin, "attachments"), data, name));
      }
    }
  } else if (skins->isObject()) {
    for (const std::string& skinName : skins->getMemberNames()) {
      data.addSkin(readSkin(skinName, (*skins)[skinName], data, name));
    }
  }
}

std::unique_ptr<Skin> SkeletonJson::readSkin(const std::string& skinName, const Json::Value& slots,
                                             const SkeletonData& data,
                                             const std::string& name) const {
  auto skin = std::make_unique<Skin>(skinName);
  // The empty skin is still added, so it can be found by name.
  if (!slots.isObject()) {
    return skin;
  }
  for (const std::string& slotName : slots.getMemberNames()) {
    const int slot = data.findSlotIndex(slotName);
    const Json::Value& attachments = slots[slotName];
    // A slot entry that is not an object is skipped here too, before its member names are asked
    // for.
    if (slot < 0 || !attachments.isObject()) {
      logWarning("SkeletonJson: \"%s\" skin \"%s\" names an unknown slot \"%s\"", name.c_str(),
                 skinName.c_str(), slotName.c_str());
      continue;
    }
    for (const std::string& key : attachments.getMemberNames()) {
      std::unique_ptr<RegionAttachment> attachment = readAttachment(key, attachments[key], name);
      if (attachment) {
        skin->setAttachment(slot, key, std::move(attachment));
      }
    }
  }
  return skin;
}

std::unique_ptr<RegionAttachment> SkeletonJson::readAttachment(const std::string& key,
                                                               const Json::Value& map,
                                                               const std::string& name) const {
  const std::string type = Field::getString(map, "type", "region");
  if (type != "region") {
    logWarning("SkeletonJson: \"%s\" attachment \"%s\" of type \"%s\" is not drawn", name.c_str(),
               key.c_str(), type.c_str());
    return nullptr;
  }
  auto attachment = std::make_unique<RegionAttachment>();
  attachment->name = Field::getString(map, "name", key);
  // Each name defaults to the one before: key "head" with name "head-red" and no path looks up
  // "head-red" in the atlas.
  attachment->path = Field::getString(map, "path", attachment->name);
  const AtlasRegion* region = atlas_ ? atlas_->findRegion(attachment->path) : nullptr;
  if (region == nullptr) {
    logWarning("SkeletonJson: \"%s\" attachment \"%s\" has no region \"%s\" in the atlas",
               name.c_str(), key.c_str(), attachment->path.c_str());
    return nullptr;
  }
  attachment->x = Field::getFloat(map, "x", 0.0f) * scale_;
  attachment->y = Field::getFloat(map, "y", 0.0f) * scale_;
  attachment->rotation = Field::getFloat(map, "rotation", 0.0f);
  // Left unscaled because setRegion multiplies it by the width, which already carries scale_. With
  // scale_ 0.5, a width of 100 and a scaleX of 2, the picture spans 50 * 2 = 100; scaling both
  // would give 50.
  attachment->scaleX = Field::getFloat(map, "scaleX", 1.0f);
  attachment->scaleY = Field::getFloat(map, "scaleY", 1.0f);
  attachment->width = Field::getFloat(map, "width", 32.0f) * scale_;
  attachment->height = Field::getFloat(map, "height", 32.0f) * scale_;
  attachment->color = Field::getColor(map, "color", ColorRGBA::white());
  // Must come last: it works out the corners from the placement fields above and does not look at
  // them again. Called before width and height were set, it would collapse all four corners into
  // one point.
  attachment->setRegion(region);
  return attachment;
}

}  // namespace engine::spine
