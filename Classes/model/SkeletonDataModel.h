#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefCounted.h"
#include "engine/base/RefList.h"
#include "engine/base/RefPtr.h"
#include "engine/spine/SkeletonData.h"

class GameObject;

namespace Json {
class Value;
}  // namespace Json

namespace engine {
class FileUtils;
class JsonReadAhead;
}  // namespace engine

// The skeleton data cache: every skeletal animation of the game (the
// tsunami, fifteen beasts, six effects and ten animated obstacles) read
// once at launch and shared by every animation node that shows it. Each
// handle is null until loadDatas has read it, and stays null when its file
// is missing or malformed. The cache keeps a reference on every handle
// until it is destroyed.
class SkeletonDataModel : public engine::RefCounted {
 public:
  using SkeletonData = engine::spine::SkeletonData;

  static SkeletonDataModel* create();
  ~SkeletonDataModel() override;

  virtual SkeletonData* getSKDataTsunami() const;
  virtual SkeletonData* getSKDataBeast01() const;
  virtual SkeletonData* getSKDataBeast02() const;
  virtual SkeletonData* getSKDataBeast03() const;
  virtual SkeletonData* getSKDataBeast04() const;
  virtual SkeletonData* getSKDataBeast05() const;
  virtual SkeletonData* getSKDataBeast06() const;
  virtual SkeletonData* getSKDataBeast07() const;
  virtual SkeletonData* getSKDataBeast08() const;
  virtual SkeletonData* getSKDataBeast09() const;
  virtual SkeletonData* getSKDataBeast10() const;
  virtual SkeletonData* getSKDataBeast11() const;
  virtual SkeletonData* getSKDataBeast12() const;
  virtual SkeletonData* getSKDataBeast13() const;
  virtual SkeletonData* getSKDataBeast14() const;
  virtual SkeletonData* getSKDataBeast15() const;
  virtual SkeletonData* getSKDataEffectDie() const;
  virtual SkeletonData* getSKDataEffectProtect() const;
  virtual SkeletonData* getSKDataEffectInvisible() const;
  virtual SkeletonData* getSKDataEffectTranform() const;
  virtual SkeletonData* getSKDataEffectItemDestroyed() const;
  virtual SkeletonData* getSKDataEffectResume() const;
  virtual SkeletonData* getSKDataImpediment01() const;
  virtual SkeletonData* getSKDataImpediment03() const;
  virtual SkeletonData* getSKDataImpediment11() const;
  virtual SkeletonData* getSKDataImpediment13() const;
  virtual SkeletonData* getSKDataImpediment14() const;
  virtual SkeletonData* getSKDataImpediment15() const;
  virtual SkeletonData* getSKDataImpediment21() const;
  virtual SkeletonData* getSKDataImpediment23() const;
  virtual SkeletonData* getSKDataImpediment24() const;
  virtual SkeletonData* getSKDataImpediment26() const;
  virtual bool setUp();

  // The picture folder ("hd/" or "sd/") the files are read under; the run
  // model passes its own on.
  const std::string& getFolderPrefix() const { return folderPrefix_; }
  void setFolderPrefix(const std::string& prefix) { folderPrefix_ = prefix; }
  // The files the skeletons are read from; they must outlive the loads.
  void setFiles(const engine::FileUtils* files) { files_ = files; }

  // Reads the atlas and then the skeleton, both named under the folder
  // prefix, at scale 1. Null (logged) when either is missing
  // or malformed; otherwise under a deferred release, for the caller to keep.
  SkeletonData* createSkeletonData(const std::string& jsonFile, const std::string& atlasFile);
  // The 22 fixed skeletons in table order, then the skeleton of every
  // template whose id is an animated obstacle's; a later template of the
  // same id replaces the earlier one's data.
  void loadDatas(engine::RefList<GameObject>* gameObjects);
  // Starts parsing the fixed skeletons' files on other threads, under the
  // folder prefix and files set by then, for loadDatas to build them from
  // while what it needs before them loads.
  void readFixedAhead();

  // The fixed skeleton whose atlas name is exactly `atlasFile`; null for
  // any other name, obstacle atlases included.
  SkeletonData* findSKDataByAtlas(const std::string& atlasFile) const;
  // The obstacle skeleton of that template id; null for any other id.
  SkeletonData* findSKDataById(const std::string& id) const;

  static constexpr size_t kFixedCount = 22;
  static constexpr size_t kImpedimentCount = 10;

 private:
  static std::vector<std::string> fixedFiles();
  std::vector<std::string> pathsOf(const std::vector<std::string>& files) const;
  // With the skeleton already parsed when `parsed` is not null.
  SkeletonData* createSkeletonData(const std::string& jsonFile, const std::string& atlasFile,
                                   const Json::Value* parsed);

  std::string folderPrefix_;
  const engine::FileUtils* files_ = nullptr;
  std::array<engine::RefPtr<SkeletonData>, kFixedCount> fixed_;
  std::array<engine::RefPtr<SkeletonData>, kImpedimentCount> impediments_;
  std::unique_ptr<engine::JsonReadAhead> fixedAhead_;
  // The files fixedAhead_ parses.
  std::vector<std::string> fixedAheadPaths_;
};
