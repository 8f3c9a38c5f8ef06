#pragma once

#include <string>
#include <vector>

// The picture sheets each scene needs, as base names under the resolution
// folder ("datas/data_101", "datas_ani/data_136"). A name stands for the
// texture name + ".pvr" and, for the "datas/" entries, the frame list
// name + ".plist". The lists are fixed and walked from the first entry by
// the loading scene, the run scene's map streaming and every scene's
// release step. A target scene's list is its row of the scene table; the
// map lists and the loading scene's own are kept here.
class ResourceManifest {
 public:
  using SheetList = std::vector<std::string>;

  static const SheetList& jungleMapSheets();
  static const SheetList& bridgeMapSheets();
  static const SheetList& caveMapSheets();
  static const SheetList& gameSceneSheets();
  static const SheetList& loadingSceneSheets();
  static const SheetList& mainSceneSheets();
  static const SheetList& shopSceneSheets();
  static const SheetList& beastSceneSheets();
  static const SheetList& achievementSceneSheets();
  static const SheetList& gameOverSceneSheets();

  // The list of a map type (1 jungle, 2 bridge, 3 cave); empty for any
  // other type.
  static const SheetList& mapSheets(int mapType);
  // The target scene's own list: for the run scene gameSceneSheets, whose
  // map list comes on top (mapSheets). Empty for a target without a row.
  static const SheetList& sceneSheets(int target);
  // Everything a loading scene preloads for a target, in order: the
  // scene's list and, for the run scene, the list of `mapType` after it.
  static SheetList sheetsForTarget(int target, int mapType);

  // The map lists, the loading scene's, then every row's of the scene table.
  static std::vector<const SheetList*> allLists();

  // False exactly for the animation sheets ("datas_ani/") of the lists,
  // which have a texture but no frame list; true for any other name.
  static bool isSpriteFrameValid(const std::string& name);
};
