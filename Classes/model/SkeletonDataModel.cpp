/*
 * Loads the game's skeletal animations into two arrays of handles, one for the fixed skeletons and
 * one for the animated obstacles, and lends them out by getter, atlas name or template id.
 * loadDatas lists every file first, has the JSON parsed on other threads, then builds the
 * skeletons one by one on the calling thread. readFixedAhead can start the fixed part earlier, and
 * loadDatas uses that work only if the resolved paths still match. The folder prefix and the files
 * have to be set before either call.
 */
#include "model/SkeletonDataModel.h"

#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/JsonReadAhead.h"
#include "engine/base/Log.h"
#include "engine/spine/Atlas.h"
#include "engine/spine/SkeletonJson.h"
#include "world/GameObject.h"
#include "world/Impediment.h"

namespace {

// Both names are relative to the folder prefix, which is put in front only when a file is resolved
// or read.
struct SkeletonFiles {
  const char* json;
  const char* atlas;
};

// In handle order: the tsunami, beasts 01 to 15, then the effects die,
// protect, invisible, transform, item destroyed and resume.
const SkeletonFiles kFixedFiles[SkeletonDataModel::kFixedCount] = {
    {"datas_ani/data_590.json", "datas_ani/data_590.atlas"},
    {"datas_ani/data_136.json", "datas_ani/data_136.atlas"},
    {"datas_ani/data_137.json", "datas_ani/data_137.atlas"},
    {"datas_ani/data_138.json", "datas_ani/data_138.atlas"},
    {"datas_ani/data_139.json", "datas_ani/data_139.atlas"},
    {"datas_ani/data_140.json", "datas_ani/data_140.atlas"},
    {"datas_ani/data_141.json", "datas_ani/data_141.atlas"},
    {"datas_ani/data_142.json", "datas_ani/data_142.atlas"},
    {"datas_ani/data_143.json", "datas_ani/data_143.atlas"},
    {"datas_ani/data_144.json", "datas_ani/data_144.atlas"},
    {"datas_ani/data_145.json", "datas_ani/data_145.atlas"},
    {"datas_ani/data_146.json", "datas_ani/data_146.atlas"},
    {"datas_ani/data_147.json", "datas_ani/data_147.atlas"},
    {"datas_ani/data_148.json", "datas_ani/data_148.atlas"},
    {"datas_ani/data_149.json", "datas_ani/data_149.atlas"},
    {"datas_ani/data_150.json", "datas_ani/data_150.atlas"},
    {"datas_ani/data_400.json", "datas_ani/data_400.atlas"},
    {"datas_ani/data_405.json", "datas_ani/data_405.atlas"},
    {"datas_ani/data_401.json", "datas_ani/data_401.atlas"},
    {"datas_ani/data_407.json", "datas_ani/data_407.atlas"},
    {"datas_ani/data_402.json", "datas_ani/data_402.atlas"},
    {"datas_ani/data_406.json", "datas_ani/data_406.atlas"},
};

// This ties only the number of handles to the number of kinds. The order is not checked here, and
// the obstacle getters depend on it.
static_assert(SkeletonDataModel::kImpedimentCount == Impediment::kAnimatedCount,
              "one obstacle handle per animated obstacle kind");

// The obstacle handle of that id; kImpedimentCount when there is none.
size_t impedimentIndex(const std::string& id) {
  const int index = Impediment::animatedIndex(id);
  // Turning a negative index into the count lets callers test for a match with a single `index <
  // kImpedimentCount`.
  return index < 0 ? SkeletonDataModel::kImpedimentCount : static_cast<size_t>(index);
}

}  // namespace

SkeletonDataModel* SkeletonDataModel::create() {
  return engine::createWithSetUp<SkeletonDataModel>();
}

// Defined here and not in the header because fixedAhead_ points to a JsonReadAhead, which the
// header only declares; deleting it needs the full type.
SkeletonDataModel::~SkeletonDataModel() = default;

// The fixed getters use literal positions in kFixedFiles, so moving a row in that table means
// changing the number here too. The pointer is lent: no reference is added for the caller.
SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataTsunami() const {
  return fixed_[0].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataBeast01() const {
  return fixed_[1].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataBeast02() const {
  return fixed_[2].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataBeast03() const {
  return fixed_[3].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataBeast04() const {
  return fixed_[4].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataBeast05() const {
  return fixed_[5].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataBeast06() const {
  return fixed_[6].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataBeast07() const {
  return fixed_[7].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataBeast08() const {
  return fixed_[8].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataBeast09() const {
  return fixed_[9].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataBeast10() const {
  return fixed_[10].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataBeast11() const {
  return fixed_[11].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataBeast12() const {
  return fixed_[12].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataBeast13() const {
  return fixed_[13].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataBeast14() const {
  return fixed_[14].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataBeast15() const {
  return fixed_[15].get();
}

// The effects follow the tsunami at 0 and the beasts at 1 to 15, so they start at 16.
SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataEffectDie() const {
  return fixed_[16].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataEffectProtect() const {
  return fixed_[17].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataEffectInvisible() const {
  return fixed_[18].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataEffectTranform() const {
  return fixed_[19].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataEffectItemDestroyed() const {
  return fixed_[20].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataEffectResume() const {
  return fixed_[21].get();
}

// Obstacle handles are packed although the numbers in the names have gaps: 03 is at position 1 and
// 26 at position 9. loadDatas stores by Impediment::animatedIndex, so these positions must follow
// its order.
SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataImpediment01() const {
  return impediments_[0].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataImpediment03() const {
  return impediments_[1].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataImpediment11() const {
  return impediments_[2].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataImpediment13() const {
  return impediments_[3].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataImpediment14() const {
  return impediments_[4].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataImpediment15() const {
  return impediments_[5].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataImpediment21() const {
  return impediments_[6].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataImpediment23() const {
  return impediments_[7].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataImpediment24() const {
  return impediments_[8].get();
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::getSKDataImpediment26() const {
  return impediments_[9].get();
}

// Nothing is read yet, so a new model has only null handles until loadDatas runs.
bool SkeletonDataModel::setUp() {
  return true;
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::createSkeletonData(
    const std::string& jsonFile, const std::string& atlasFile) {
  // A null `parsed` makes the other overload read the skeleton file itself.
  return createSkeletonData(jsonFile, atlasFile, nullptr);
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::createSkeletonData(const std::string& jsonFile,
                                                                       const std::string& atlasFile,
                                                                       const Json::Value* parsed) {
  // Without files neither the atlas nor the skeleton can be read, so this is checked before files_
  // is dereferenced below.
  if (files_ == nullptr) {
    engine::logError("SkeletonDataModel: no files to read \"%s\" from", jsonFile.c_str());
    return nullptr;
  }
  // The atlas comes first because the skeleton reader is constructed on it; when it fails, the
  // skeleton is not attempted.
  engine::spine::Atlas* atlas =
      engine::spine::Atlas::createWithFile(*files_, folderPrefix_ + atlasFile);
  if (atlas == nullptr) {
    return nullptr;
  }
  const engine::spine::SkeletonJson json(atlas);
  // Both branches pass the same prefixed name. A file that was not parsed ahead is read here
  // instead, so a failed read-ahead does not by itself lose the skeleton.
  return parsed != nullptr ? json.readSkeletonData(*parsed, folderPrefix_ + jsonFile)
                           : json.readSkeletonDataFile(*files_, folderPrefix_ + jsonFile);
}

void SkeletonDataModel::loadDatas(engine::RefList<GameObject>* gameObjects) {
  // One skeleton to build and the place to store it. The pointer stays valid while `loads` grows,
  // because it aims into the member arrays and not into the vector.
  struct Load {
    std::string json;
    std::string atlas;
    engine::RefPtr<SkeletonData>* handle;
  };
  std::vector<Load> loads;
  // The fixed skeletons take the first kFixedCount places in `loads`; the index arithmetic further
  // down relies on this.
  for (size_t i = 0; i < kFixedCount; ++i) {
    loads.push_back(Load{kFixedFiles[i].json, kFixedFiles[i].atlas, &fixed_[i]});
  }
  // A null list is accepted and simply loads no obstacles.
  if (gameObjects != nullptr) {
    for (const engine::RefPtr<GameObject>& object : *gameObjects) {
      const size_t index = impedimentIndex(object->getId());
      // Templates without an animated obstacle id are skipped. Two with the same id are both built
      // in list order, so the later result stays, even when it is null.
      if (index < kImpedimentCount) {
        loads.push_back(
            Load{object->getJsonFileName(), object->getAtlasFileName(), &impediments_[index]});
      }
    }
  }
  // The skeleton files are parsed ahead on other threads while each one
  // before is built here, in order, so that what is logged comes as ever.
  std::vector<std::string> obstacleFiles;
  // Obstacle file n is load kFixedCount + n, which keeps the two read-aheads numbered separately
  // from 0.
  for (size_t i = kFixedCount; i < loads.size(); ++i) {
    obstacleFiles.push_back(loads[i].json);
  }
  // Parsed ahead under another folder or root, they are not these files.
  if (!fixedAhead_ || fixedAheadPaths_ != pathsOf(fixedFiles())) {
    // Also covers a load that no one prepared with readFixedAhead, and a second loadDatas, since
    // the move below leaves fixedAhead_ null.
    readFixedAhead();
  }
  // Taken out of the member so that the parsed files are released when this function returns and
  // are not kept for the life of the cache.
  const std::unique_ptr<engine::JsonReadAhead> fixed = std::move(fixedAhead_);
  // Created before the loop so that the obstacle files can be parsed while the fixed skeletons are
  // still being built.
  engine::JsonReadAhead obstacles(pathsOf(obstacleFiles));
  for (size_t i = 0; i < loads.size(); ++i) {
    Json::Value root;
    // Picks the read-ahead that owns this load: i = 21 takes fixed file 21, while i = 24 takes
    // obstacle file 2. When take returns false, null is passed on and the file is read directly.
    const bool parsed =
        i < kFixedCount ? fixed->take(i, root) : obstacles.take(i - kFixedCount, root);
    *loads[i].handle = createSkeletonData(loads[i].json, loads[i].atlas, parsed ? &root : nullptr);
  }
}

void SkeletonDataModel::readFixedAhead() {
  // The paths are kept beside the parser so that loadDatas can notice a folder prefix or file
  // source changed since this call.
  fixedAheadPaths_ = pathsOf(fixedFiles());
  fixedAhead_ = std::make_unique<engine::JsonReadAhead>(fixedAheadPaths_);
}

std::vector<std::string> SkeletonDataModel::fixedFiles() {
  std::vector<std::string> files;
  for (const SkeletonFiles& fixed : kFixedFiles) {
    files.push_back(fixed.json);
  }
  return files;
}

std::vector<std::string> SkeletonDataModel::pathsOf(const std::vector<std::string>& files) const {
  std::vector<std::string> paths;
  for (const std::string& file : files) {
    // Without files each path is empty, but the list keeps its length, so positions still match
    // those of `files`.
    paths.push_back(files_ != nullptr ? files_->fullPathForFilename(folderPrefix_ + file)
                                      : std::string());
  }
  return paths;
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::findSKDataByAtlas(
    const std::string& atlasFile) const {
  for (size_t i = 0; i < kFixedCount; ++i) {
    // The names are compared without the folder prefix, exactly as they stand in the table. A
    // match can still return null if that skeleton was not loaded.
    if (atlasFile == kFixedFiles[i].atlas) {
      return fixed_[i].get();
    }
  }
  return nullptr;
}

SkeletonDataModel::SkeletonData* SkeletonDataModel::findSKDataById(const std::string& id) const {
  const size_t index = impedimentIndex(id);
  // Null means either that the id is no animated obstacle's or that its skeleton has not been
  // loaded.
  return index < kImpedimentCount ? impediments_[index].get() : nullptr;
}
