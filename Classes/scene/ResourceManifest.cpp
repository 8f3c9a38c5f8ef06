#include "scene/ResourceManifest.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <set>

#include "framework/LoadingTarget.h"

namespace {

using SheetList = ResourceManifest::SheetList;

const char* const kFramedFolder = "datas/data_";
const char* const kAnimationFolder = "datas_ani/data_";

// Writes the lists the way they are read out: runs of numbered sheets and
// single names with a suffix.
class ListBuilder {
 public:
  // Framed sheets from `from` to `to`; `digits` pads the numbers with zeros.
  ListBuilder& framed(int from, int to, int digits = 0) {
    return run(kFramedFolder, from, to, digits);
  }
  ListBuilder& framed(int number) { return framed(number, number); }
  ListBuilder& animated(int from, int to) { return run(kAnimationFolder, from, to, 0); }
  ListBuilder& animated(const char* name) {
    list_.push_back(std::string(kAnimationFolder) + name);
    return *this;
  }
  SheetList build() { return list_; }

 private:
  ListBuilder& run(const char* folder, int from, int to, int digits) {
    for (int n = from; n <= to; ++n) {
      char number[16];
      std::snprintf(number, sizeof number, "%0*d", digits, n);
      list_.push_back(folder + std::string(number));
    }
    return *this;
  }

  SheetList list_;
};

ListBuilder& runAnimations(ListBuilder& builder) {
  builder.animated(136, 144).animated("145_a").animated("145_b").animated(146, 150);
  return builder;
}

SheetList buildGameSheets() {
  ListBuilder b;
  b.framed(101).framed(102).framed(104).framed(106, 115).framed(151, 157).framed(501, 513);
  b.framed(519).framed(589).framed(591).framed(592).framed(593).framed(594);
  runAnimations(b);
  for (const char* name : {"400_a", "400_b", "400_c", "401_a", "401_b", "402", "405", "406",
                           "407_a", "407_b", "590_a", "590_b", "590_c", "590_d", "590_e"}) {
    b.animated(name);
  }
  return b.build();
}

SheetList buildBeastSheets() {
  ListBuilder b;
  b.framed(51, 70).framed(101).framed(104, 110).animated(71, 71);
  return runAnimations(b).build();
}

const SheetList& emptyList() {
  static const SheetList kEmpty;
  return kEmpty;
}

}  // namespace

const SheetList& ResourceManifest::jungleMapSheets() {
  static const SheetList kList = ListBuilder().framed(561, 570).animated(571, 574).build();
  return kList;
}

const SheetList& ResourceManifest::bridgeMapSheets() {
  static const SheetList kList = ListBuilder().framed(520, 526).animated(527, 528).build();
  return kList;
}

const SheetList& ResourceManifest::caveMapSheets() {
  static const SheetList kList = ListBuilder().framed(541, 547).animated(548, 551).build();
  return kList;
}

const SheetList& ResourceManifest::gameSceneSheets() {
  static const SheetList kList = buildGameSheets();
  return kList;
}

const SheetList& ResourceManifest::loadingSceneSheets() {
  static const SheetList kList = ListBuilder().framed(251, 253).build();
  return kList;
}

const SheetList& ResourceManifest::mainSceneSheets() {
  static const SheetList kList =
      ListBuilder().framed(103).framed(105).framed(301, 305).animated(404, 404).build();
  return kList;
}

const SheetList& ResourceManifest::shopSceneSheets() {
  static const SheetList kList = ListBuilder()
                                     .framed(101)
                                     .framed(102)
                                     .framed(104)
                                     .framed(106, 115)
                                     .framed(351, 354)
                                     .animated(355, 355)
                                     .animated(403, 403)
                                     .build();
  return kList;
}

const SheetList& ResourceManifest::beastSceneSheets() {
  static const SheetList kList = buildBeastSheets();
  return kList;
}

const SheetList& ResourceManifest::achievementSceneSheets() {
  static const SheetList kList =
      ListBuilder().framed(1, 8, 2).framed(101).framed(102).framed(104).framed(106, 110).build();
  return kList;
}

const SheetList& ResourceManifest::gameOverSceneSheets() {
  static const SheetList kList =
      ListBuilder().framed(51, 65).framed(103).framed(201, 204).animated(205, 205).build();
  return kList;
}

const SheetList& ResourceManifest::mapSheets(int mapType) {
  switch (mapType) {
    case 1:
      return jungleMapSheets();
    case 2:
      return bridgeMapSheets();
    case 3:
      return caveMapSheets();
    default:
      return emptyList();
  }
}

const SheetList& ResourceManifest::sceneSheets(int target) {
  switch (target) {
    case LoadingTarget::MainMenu:
      return mainSceneSheets();
    case LoadingTarget::Shop:
      return shopSceneSheets();
    case LoadingTarget::Beasts:
      return beastSceneSheets();
    case LoadingTarget::Achievements:
      return achievementSceneSheets();
    case LoadingTarget::Run:
      return gameSceneSheets();
    case LoadingTarget::GameOver:
      return gameOverSceneSheets();
    default:
      return emptyList();
  }
}

SheetList ResourceManifest::sheetsForTarget(int target, int mapType) {
  SheetList sheets = sceneSheets(target);
  if (target == LoadingTarget::Run) {
    const SheetList& map = mapSheets(mapType);
    sheets.insert(sheets.end(), map.begin(), map.end());
  }
  return sheets;
}

std::vector<const SheetList*> ResourceManifest::allLists() {
  return {&jungleMapSheets(),        &bridgeMapSheets(),    &caveMapSheets(),   &gameSceneSheets(),
          &loadingSceneSheets(),     &mainSceneSheets(),    &shopSceneSheets(), &beastSceneSheets(),
          &achievementSceneSheets(), &gameOverSceneSheets()};
}

bool ResourceManifest::isSpriteFrameValid(const std::string& name) {
  static const std::set<std::string> kAnimationSheets = [] {
    std::set<std::string> names;
    for (const SheetList* list : allLists()) {
      std::copy_if(list->begin(), list->end(), std::inserter(names, names.end()),
                   [](const std::string& sheet) { return sheet.rfind(kAnimationFolder, 0) == 0; });
    }
    return names;
  }();
  return kAnimationSheets.count(name) == 0;
}
