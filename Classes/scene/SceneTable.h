#pragma once

#include <string>
#include <vector>

#include "scene/BannerRule.h"
#include "scene/ResourceManifest.h"

class MainModel;
class View;

// Builds a target scene for the model; null when the scene cannot be built.
using SceneFactory = View* (*)(MainModel* model);

// All the game knows of one loading target. Navigation, the loading scene,
// the manifest, each scene's stage and the command line read it here, so a
// scene is added with one row.
struct SceneRow {
  // The LoadingTarget: the payload of event 400, fixed for good.
  int target = 0;
  // What `--scene` calls it.
  std::string name;
  SceneFactory factory = nullptr;
  // The sheets its loading scene preloads and the scene holds until it
  // leaves the stage (for the run, the current map's list comes on top).
  ResourceManifest::SheetList sheets;
  // Applied by the scene's stage.
  BannerRule banner = BannerRule::Untouched;
  // Whether the way there preloads an interstitial advertisement.
  bool preloadsInterstitial = false;
  // The user intents that change the scene to this one.
  std::vector<int> intents;
};

namespace SceneTable {

// One row per loading target, in target order.
const std::vector<SceneRow>& rows();
// Null when no row has that target, name or intent.
const SceneRow* find(int target);
const SceneRow* findByName(const std::string& name);
const SceneRow* findByIntent(int code);

}  // namespace SceneTable
