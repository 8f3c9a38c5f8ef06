// The skeleton reader on any text, over the atlas named by KOVA_FUZZ_ATLAS
// (one of the generated atlases, so that attachments find their regions);
// what it reads is posed and every animation played, as a scene would.
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/spine/AnimationState.h"
#include "engine/spine/Atlas.h"
#include "engine/spine/Skeleton.h"
#include "engine/spine/SkeletonJson.h"

namespace {

engine::RefPtr<engine::spine::Atlas> gAtlas;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  std::string text;
  const char* path = std::getenv("KOVA_FUZZ_ATLAS");
  if (path == nullptr || !engine::FileUtils::readFile(path, text)) {
    text =
        "page.png\nsize: 64,64\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
        "body\n  rotate: false\n  xy: 0, 0\n  size: 32, 32\n  orig: 32, 32\n"
        "  offset: 0, 0\n  index: -1\n";
  }
  gAtlas = engine::spine::Atlas::createWithText(text, "", "fuzz");
  engine::AutoreleasePool::getInstance().drain();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    engine::spine::SkeletonJson reader(gAtlas.get());
    engine::RefPtr<engine::spine::SkeletonData> skeletonData =
        reader.readSkeletonData(fuzz::text(data, size), "fuzz");
    if (skeletonData) {
      engine::spine::Skeleton skeleton(skeletonData.get());
      engine::spine::AnimationState state(skeletonData.get());
      for (const auto& animation : skeletonData->getAnimations()) {
        state.setAnimation(1, *animation, true);
        for (float dt : {0.0f, 0.1f, 0.37f, 2.5f}) {
          state.update(dt);
          state.apply(skeleton);
          skeleton.updateWorldTransform();
        }
      }
    }
  }
  engine::AutoreleasePool::getInstance().drain();
  return 0;
}
