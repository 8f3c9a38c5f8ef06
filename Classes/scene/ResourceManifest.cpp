/*
 * Hands out sheet lists from two sources: the map lists and the loading scene's list are built
 * here on first use, while a target scene's list is read from its row in SceneTable. The single
 * lists come back as references to objects that live until the program ends, so a caller may keep
 * their address. When a run needs its scene and map together, the two are joined in a fresh copy.
 * The frame list check walks all the lists once and remembers the animation names.
 */
#include "scene/ResourceManifest.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "framework/LoadingTarget.h"
#include "scene/SceneTable.h"
#include "scene/SheetListBuilder.h"

namespace {

using SheetList = ResourceManifest::SheetList;

const SheetList& emptyList() {
  static const SheetList kEmpty;
  return kEmpty;
}

}  // namespace

const SheetList& ResourceManifest::jungleMapSheets() {
  static const SheetList kList = SheetListBuilder().framed(561, 570).animated(571, 574).build();
  return kList;
}

const SheetList& ResourceManifest::bridgeMapSheets() {
  static const SheetList kList = SheetListBuilder().framed(520, 526).animated(527, 528).build();
  return kList;
}

const SheetList& ResourceManifest::caveMapSheets() {
  static const SheetList kList = SheetListBuilder().framed(541, 547).animated(548, 551).build();
  return kList;
}

const SheetList& ResourceManifest::gameSceneSheets() {
  return sceneSheets(LoadingTarget::Run);
}

const SheetList& ResourceManifest::loadingSceneSheets() {
  static const SheetList kList = SheetListBuilder().framed(251, 253).build();
  return kList;
}

const SheetList& ResourceManifest::mainSceneSheets() {
  return sceneSheets(LoadingTarget::MainMenu);
}

const SheetList& ResourceManifest::shopSceneSheets() {
  return sceneSheets(LoadingTarget::Shop);
}

const SheetList& ResourceManifest::beastSceneSheets() {
  return sceneSheets(LoadingTarget::Beasts);
}

const SheetList& ResourceManifest::achievementSceneSheets() {
  return sceneSheets(LoadingTarget::Achievements);
}

const SheetList& ResourceManifest::gameOverSceneSheets() {
  return sceneSheets(LoadingTarget::GameOver);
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
  const SceneRow* row = SceneTable::find(target);
  // Both branches are lvalues, so the reference points at the row's list or at the shared empty
  // one. An emptyList that returned by value would make this a temporary, and the caller's
  // reference would dangle.
  return row != nullptr ? row->sheets : emptyList();
}

SheetList ResourceManifest::sheetsForTarget(int target, int mapType) {
  // Copied on purpose: the append below must not grow the table's own row. For the run with map
  // type 2, the nine bridge sheets, 520 to 528, follow the run's list.
  SheetList sheets = sceneSheets(target);
  if (target == LoadingTarget::Run) {
    const SheetList& map = mapSheets(mapType);
    sheets.insert(sheets.end(), map.begin(), map.end());
  }
  return sheets;
}

std::vector<const SheetList*> ResourceManifest::allLists() {
  std::vector<const SheetList*> lists = {&jungleMapSheets(), &bridgeMapSheets(), &caveMapSheets(),
                                         &loadingSceneSheets()};
  for (const SceneRow& row : SceneTable::rows()) {
    lists.push_back(&row.sheets);
  }
  return lists;
}

bool ResourceManifest::isSpriteFrameValid(const std::string& name) {
  // Built on the first call and then reused. The run and the beast scene share animation sheets,
  // and the set keeps each name once.
  static const std::set<std::string> kAnimationSheets = [] {
    std::set<std::string> names;
    for (const SheetList* list : allLists()) {
      std::copy_if(list->begin(), list->end(), std::inserter(names, names.end()),
                   [](const std::string& sheet) {
                     // Searching backwards from position 0 can match only at the start, so this is
                     // a prefix test.
                     return sheet.rfind(SheetListBuilder::kAnimationFolder, 0) == 0;
                   });
    }
    return names;
  }();
  return kAnimationSheets.count(name) == 0;
}
