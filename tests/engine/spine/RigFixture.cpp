/*
 * Reads the atlas first because the skeleton reader resolves attachments against it, and sets the
 * scale before reading because it is applied as the values are read.
 */
#include "RigFixture.h"

#include "engine/core/Director.h"
#include "engine/spine/Atlas.h"
#include "engine/spine/SkeletonJson.h"

engine::spine::SkeletonData* loadRigData(float scale) {
  engine::spine::Atlas* atlas = engine::spine::Atlas::createWithFile(
      engine::Director::getInstance()->getFileUtils(), "spine/rig.atlas");
  if (atlas == nullptr) {
    return nullptr;
  }
  engine::spine::SkeletonJson json(atlas);
  json.setScale(scale);
  return json.readSkeletonDataFile(engine::Director::getInstance()->getFileUtils(),
                                   "spine/rig.json");
}
