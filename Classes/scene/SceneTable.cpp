/*
 * Holds the fixed table that describes each loading target and answers lookups by target, name or
 * intent. The rows are built once, on the first call of rows(), with their sheet lists written
 * through SheetListBuilder. Each lookup goes through findRow, which walks the rows in order and
 * returns a pointer into the table. The table is const and never resized, so these pointers, and
 * references to a row's sheets, stay valid until the program ends.
 */
#include "scene/SceneTable.h"

#include <algorithm>

#include "framework/EventCode.h"
#include "framework/LoadingTarget.h"
#include "scene/SheetListBuilder.h"

// Scene headers, one line each.
#include "scene/menu/AchievementScene.h"
#include "scene/menu/BeastScene.h"
#include "scene/menu/GameOverScene.h"
#include "scene/menu/MainScene.h"
#include "scene/menu/SettingsScene.h"
#include "scene/menu/ShopScene.h"
#include "scene/run/GameScene.h"

namespace {

// Gives each scene class's create the one signature that SceneFactory asks for. The pointer to S
// converts to View*, so S has to derive from View.
template <typename S>
View* make(MainModel* model) {
  return S::create(model);
}

// The beast in its forms, drawn by the run and the beast scene.
SheetListBuilder& beastAnimations(SheetListBuilder& builder) {
  // Adds 16 sheets: nine from 136 to 144, the two halves of 145, and five from 146 to 150. The
  // suffixed names break the numeric run, so they go in as strings. Returning the builder lets
  // beastSheets call build() on the result.
  return builder.animated(136, 144).animated("145_a").animated("145_b").animated(146, 150);
}

ResourceManifest::SheetList runSheets() {
  SheetListBuilder b;
  b.framed(101).framed(102).framed(104).framed(106, 115).framed(151, 157).framed(501, 513);
  b.framed(519).framed(589).framed(591).framed(592).framed(593).framed(594);
  beastAnimations(b);
  for (const char* name : {"400_a", "400_b", "400_c", "401_a", "401_b", "402", "405", "406",
                           "407_a", "407_b", "590_a", "590_b", "590_c", "590_d", "590_e"}) {
    b.animated(name);
  }
  return b.build();
}

ResourceManifest::SheetList beastSheets() {
  SheetListBuilder b;
  // The single animation sheet is written as the range 71 to 71, because animated has no overload
  // for one number.
  b.framed(51, 70).framed(101).framed(104, 110).animated(71, 71);
  return beastAnimations(b).build();
}

// Columns: target, --scene name, factory, sheets, banner, interstitial on the
// way there, the intents that lead there.
std::vector<SceneRow> buildRows() {
  // An intent should stand in one row only: findByIntent stops at the first match, so a repeat
  // further down would never be reached. In the achievements row, framed(1, 8, 2) pads to two
  // digits and gives "datas/data_01" to "datas/data_08".
  return {
      {LoadingTarget::MainMenu,
       "menu",
       make<MainScene>,
       SheetListBuilder().framed(103).framed(105).framed(301, 305).animated(404, 404).build(),
       BannerRule::WhileOnStage,
       false,
       {EventCode::SplashDone, EventCode::QuitPressed, EventCode::BackPressed,
        EventCode::ShopBackPressed, EventCode::GameOverMenuPressed,
        EventCode::AchievementsBackPressed, EventCode::BeastsBackPressed,
        EventCode::SettingsBackPressed}},
      {LoadingTarget::Shop,
       "shop",
       make<ShopScene>,
       SheetListBuilder()
           .framed(101)
           .framed(102)
           .framed(104)
           .framed(106, 115)
           .framed(351, 354)
           .animated(355, 355)
           .animated(403, 403)
           .build(),
       BannerRule::Shown,
       true,
       {EventCode::UpgradePressed, EventCode::GameOverUpgradePressed}},
      {LoadingTarget::Beasts,
       "beasts",
       make<BeastScene>,
       beastSheets(),
       BannerRule::Hidden,
       false,
       {EventCode::BeastsPressed}},
      {LoadingTarget::Achievements,
       "achievements",
       make<AchievementScene>,
       SheetListBuilder()
           .framed(1, 8, 2)
           .framed(101)
           .framed(102)
           .framed(104)
           .framed(106, 110)
           .build(),
       BannerRule::Shown,
       false,
       {EventCode::AchievementsPressed}},
      {LoadingTarget::Run,
       "run",
       make<GameScene>,
       runSheets(),
       BannerRule::Untouched,
       true,
       {EventCode::ReplayPressed, EventCode::PlayPressed, EventCode::TryAgainPressed}},
      {LoadingTarget::GameOver,
       "game-over",
       make<GameOverScene>,
       SheetListBuilder().framed(51, 65).framed(103).framed(201, 204).animated(205, 205).build(),
       BannerRule::Hidden,
       false,
       {EventCode::GiveUpPressed}},
      {LoadingTarget::Settings,
       "settings",
       make<SettingsScene>,
       SheetListBuilder().framed(101).framed(107).framed(301).build(),
       BannerRule::Hidden,
       false,
       {EventCode::SettingsPressed}},
  };
}

template <typename Match>
const SceneRow* findRow(Match match) {
  // Has to stay a reference: with a copy, the pointer returned below would outlive the vector it
  // points into.
  const std::vector<SceneRow>& all = SceneTable::rows();
  auto found = std::find_if(all.begin(), all.end(), match);
  return found != all.end() ? &*found : nullptr;
}

}  // namespace

namespace SceneTable {

const std::vector<SceneRow>& rows() {
  // buildRows must not reach rows() again, not even through ResourceManifest::sceneSheets, because
  // entering a static's initialisation a second time from within it is undefined behaviour.
  static const std::vector<SceneRow> kRows = buildRows();
  return kRows;
}

const SceneRow* find(int target) {
  return findRow([target](const SceneRow& row) { return row.target == target; });
}

const SceneRow* findByName(const std::string& name) {
  return findRow([&name](const SceneRow& row) { return row.name == name; });
}

const SceneRow* findByIntent(int code) {
  return findRow([code](const SceneRow& row) {
    // A code that is in no row's intents, such as EventCode::ClickCue, gives null, which tells the
    // caller that the event leads to no scene.
    return std::find(row.intents.begin(), row.intents.end(), code) != row.intents.end();
  });
}

}  // namespace SceneTable
