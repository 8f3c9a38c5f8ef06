#include "app/SceneFactories.h"

#include "framework/LoadingTarget.h"

// Scene headers, one line each.
#include "scene/menu/AchievementScene.h"
#include "scene/menu/BeastScene.h"
#include "scene/menu/GameOverScene.h"
#include "scene/menu/MainScene.h"
#include "scene/menu/ShopScene.h"
#include "scene/run/GameScene.h"

namespace SceneFactories {

namespace {

struct Row {
  int target;
  SceneFactory factory;
};

// One line per target; null while the target's scene is not built yet, for
// example {LoadingTarget::Shop, [](MainModel* m) -> View* { return ShopScene::create(m); }}.
const Row kRows[] = {
    {LoadingTarget::MainMenu, [](MainModel* m) -> View* { return MainScene::create(m); }},

    {LoadingTarget::Shop, [](MainModel* m) -> View* { return ShopScene::create(m); }},

    {LoadingTarget::Beasts, [](MainModel* m) -> View* { return BeastScene::create(m); }},

    {LoadingTarget::Achievements,
     [](MainModel* m) -> View* { return AchievementScene::create(m); }},

    {LoadingTarget::Run, [](MainModel* m) -> View* { return GameScene::create(m); }},

    {LoadingTarget::GameOver, [](MainModel* m) -> View* { return GameOverScene::create(m); }},
};

}  // namespace

SceneFactory forTarget(int target) {
  for (const Row& row : kRows) {
    if (row.target == target) {
      return row.factory;
    }
  }
  return nullptr;
}

}  // namespace SceneFactories
