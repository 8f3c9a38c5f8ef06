// The skeleton atlas reader on any text.
#include "FuzzSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/spine/Atlas.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    // The block ends this reference before the pool is drained, so an atlas does not outlive its
    // own input.
    engine::RefPtr<engine::spine::Atlas> atlas =
        engine::spine::Atlas::createWithText(fuzz::text(data, size), "", "fuzz");
    // Text the reader refuses may give null.
    if (atlas) {
      atlas->findRegion("");
    }
  }
  engine::AutoreleasePool::getInstance().drain();
  return 0;
}
