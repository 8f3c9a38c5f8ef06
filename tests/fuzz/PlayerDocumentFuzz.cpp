// The player save on any document (scrambled here as the game stores it):
// it loads over the catalogues, and the save that follows always leaves a
// readable document with every catalogue entry.
#include "FuzzSupport.h"
#include "data/DataModel.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "support/TempDir.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TempDir save;
  engine::Director* director = engine::Director::getInstance();
  director->getFileUtils().setWritablePath(save.path());
  {
    engine::RefPtr<Security> security = Security::create();
    director->getKeyValueStore().setStringForKey(DataModel::kUserKey,
                                                 security->encrypt(fuzz::text(data, size)));
    engine::RefPtr<DataModel> model = DataModel::create();
    model->setStorage(&director->getFileUtils(), &director->getKeyValueStore());
    model->loadItemShops();
    model->loadAchievements();
    model->loadBeasts();
    model->loadUser();
    if (!model->saveDatas()) {
      fuzz::fail("the save after loading failed");
    }
    Json::Value root;
    if (!DataModel::parseUserDocument(
            director->getKeyValueStore().getStringForKey(DataModel::kUserKey), root) ||
        root["items"].size() < 5 || root["achievements"].size() < 10 ||
        root["beasts"].size() < 15) {
      fuzz::fail("the saved document is not a whole player document");
    }
  }
  engine::Director::destroyInstance();
  engine::AutoreleasePool::getInstance().drain();
  return 0;
}
