// The content loader on any "db.json": object prototypes, then the maps and
// their regions, as a launch reads them.
#include "FuzzSupport.h"
#include "data/DataModel.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "support/TempDir.h"

namespace {

// Made once and removed when the run ends, so that runs leave no folders
// behind in the temporary folder.
const TempDir& resources() {
  static const TempDir dir;
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  resources().write(DataModel::kContentFile, fuzz::text(data, size));
  engine::FileUtils& files = engine::Director::getInstance()->getFileUtils();
  files.setResourceRoot(resources().path());
  {
    engine::RefPtr<DataModel> model = DataModel::create();
    model->setStorage(&files, nullptr);
    model->loadGameObjects();
    model->loadMapGames();
  }
  engine::Director::destroyInstance();
  engine::AutoreleasePool::getInstance().drain();
  return 0;
}
