#pragma once

#include <string>
#include <vector>

// The sheets each scene loads (the game's own lists) and the pictures it shows, written down
// independently of the generator so that the checks catch a generator that forgets a sheet or
// files a picture in the wrong one.
namespace content {

struct SceneSheets {
  std::string scene;
  std::vector<std::string> sheets;  // "datas/data_101", "datas_ani/data_136", ...
  std::vector<std::string> frames;  // pictures the scene takes from its picture sheets
};

// The ten lists the loading scene and the run scene's map streaming walk, in their order, with
// the pictures each scene names.
const std::vector<SceneSheets>& allScenes();
const SceneSheets& scene(const std::string& name);
// Every distinct sheet name of all lists, in first-seen order.
std::vector<std::string> allSheetNames();
bool isAnimationSheet(const std::string& sheet);

// The played maps' content ids and the names of their sheet lists.
struct PlayedMap {
  std::string id;
  std::string sheets;  // the scene name of its list
};
const std::vector<PlayedMap>& playedMaps();

// The folder the build generated.
std::string resourcePath(const std::string& relative);

}  // namespace content
