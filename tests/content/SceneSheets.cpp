/*
 * Builds the table of which sheets and pictures belong to each scene and answers lookups on it.
 * Sheet lists are taken from the resource manifest, while picture names are spelled out here
 * through small helpers that expand numbered series and button states. The first call to
 * allScenes() assembles the table, and later calls share that one constant copy. Lookups by scene
 * name and the list of distinct sheets both read it, so the order in which scenes are added shows
 * in their results. Nothing here opens a file.
 */
#include "SceneSheets.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "data/ItemTable.h"
#include "scene/ResourceManifest.h"

namespace content {

namespace {
// The pattern must take exactly one int, as snprintf cannot check it here. A result longer than 95
// characters would be cut short without an error.
std::string picture(const char* pattern, int n) {
  char buf[96];
  std::snprintf(buf, sizeof buf, pattern, n);
  return buf;
}

// Both ends are included, and nothing is added when `from` is greater than `to`.
void range(std::vector<std::string>& out, const char* pattern, int from, int to) {
  for (int n = from; n <= to; ++n)
    out.push_back(picture(pattern, n));
}

// Keeps the order of the parts and any duplicates. The strings are copied out, so the temporary
// vectors a caller passes in need only live until the call ends.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts)
    out.insert(out.end(), p.begin(), p.end());
  return out;
}

// For example, "soul_idle_%d.png" from 0 to 16 gives 17 names, soul_idle_0.png to
// soul_idle_16.png.
std::vector<std::string> numbered(const char* pattern, int from, int to) {
  std::vector<std::string> out;
  range(out, pattern, from, to);
  return out;
}

// Takes the name without its ending: "button_buy" gives button_buy_normal.png and
// button_buy_selected.png.
std::vector<std::string> pressed(const std::string& stem) {
  return {stem + "_normal.png", stem + "_selected.png"};
}

// Reads the names from the item table, four per item, so an item added there is expected in both
// the run and the shop without a change here.
std::vector<std::string> itemPictures() {
  std::vector<std::string> out;
  for (const ItemDefinition& item : ItemTable::all()) {
    out.insert(out.end(), {item.normalFileName, item.selectedFileName, item.disableFileName,
                           item.iconFileName});
  }
  return out;
}

// Three forms, five levels and three states make 45 names, the states varying fastest.
std::vector<std::string> beastIcons() {
  std::vector<std::string> out;
  for (const char* form : {"swings", "power", "tiny"}) {
    for (int level = 1; level <= 5; ++level) {
      // The form and state are joined in first and "%02d" is left for picture() to fill, so
      // "power", "normal" and level 3 give beast_icon_power_normal_03.png. Neither word may
      // contain a percent sign.
      for (const char* state : {"normal", "selected", "selecting"})
        out.push_back(picture(
            (std::string("beast_icon_") + form + "_" + state + "_%02d.png").c_str(), level));
    }
  }
  return out;
}

// A picture that several scenes show, such as icon_soul.png, is repeated in each one's list,
// because each scene is paired with its own sheets.
std::vector<std::string> runFrames() {
  return join({{"background_status.png",
                "icon_soul.png",
                "icon_warning_01.png",
                "icon_warning_02.png",
                "new_map.png",
                "gate.png",
                "tut_swipe_up.png",
                "tut_swipe_down.png",
                "tut_swipe_right.png",
                "background_item_shop_popup.png",
                "background_option.png",
                "background_shadow.png",
                "button_revival_highlight.png",
                "button_start_game_scene.png",
                "button_toggle_off.png",
                "button_toggle_on.png",
                "icon_unlimited.png",
                "button_pause.png",
                "button_pause_selected.png",
                "background_04.png",
                "foreground_04.png"},
               pressed("button_back"),
               pressed("button_buy"),
               pressed("button_quit"),
               pressed("button_restart"),
               pressed("button_resume"),
               pressed("button_revival"),
               numbered("soul_idle_%d.png", 0, 16),
               numbered("soul_destroyed_01_%d.png", 0, 8),
               numbered("soul_destroyed_02_%d.png", 0, 8),
               itemPictures()});
}

// The main menu.
SceneSheets mainScene() {
  // The frames start empty and are filled in by the next statement.
  SceneSheets main{"main", ResourceManifest::mainSceneSheets(), {}};
  main.frames = join({{"background_menu_scene.png", "button-leaderboard-normal.png",
                       "button-leaderboard-selected.png", "icon_new_01.png", "icon_new_02.png"},
                      pressed("button_achivement"),
                      pressed("button_beast"),
                      pressed("button_play"),
                      pressed("button_toggle_music"),
                      pressed("button_toggle_soundfx"),
                      pressed("button_upgrade")});
  return main;
}

// The item shop.
SceneSheets shopScene() {
  SceneSheets shop{"shop", ResourceManifest::shopSceneSheets(), {}};
  shop.frames =
      join({{"background_shop_scene.png", "background_status.png", "background_upgrades_popup.png",
             "icon_soul.png", "light_effect_01.png", "light_effect_02.png"},
            pressed("button_back"),
            pressed("button_cost"),
            itemPictures()});
  return shop;
}

// The achievements list.
SceneSheets achievementScene() {
  SceneSheets achievement{"achievement", ResourceManifest::achievementSceneSheets(), {}};
  achievement.frames =
      join({{"achievement_complete.png", "achievement_incomplete.png",
             "achievement_icon_complete_all.png", "achievement_icon_shadow.png",
             "achievement_line.png", "background_achievement_scene.png",
             "background_scroll_bar_01.png", "background_scroll_bar_02.png",
             "foreground_achievement_scene.png", "foreground_achievement_scene_top.png"},
            pressed("button_cost"),
            numbered("achievement_%02d_icon.png", 1, 10),
            numbered("achievement_%02d_icon_complete.png", 1, 10)});
  return achievement;
}

// The game over scene, which shows the beasts the run used.
SceneSheets gameOverScene() {
  SceneSheets over{"game over", ResourceManifest::gameOverSceneSheets(), {}};
  over.frames =
      join({{"background_game_over.png", "background_game_over_scene.jpg", "best_score.png"},
            pressed("button_menu"),
            pressed("button_try_again"),
            pressed("button_upgrade"),
            beastIcons()});
  return over;
}

// The order here is the order allScenes() returns and so decides which sheet allSheetNames() meets
// first.
std::vector<SceneSheets> buildScenes() {
  std::vector<SceneSheets> scenes;
  // The names of the three map entries are also used by playedMaps(), so renaming one means
  // changing it there too.
  scenes = {
      {"jungle", ResourceManifest::jungleMapSheets(), {"background_01.png", "foreground_01.png"}},
      {"bridge", ResourceManifest::bridgeMapSheets(), {"background_02.png", "foreground_02.png"}},
      {"cave", ResourceManifest::caveMapSheets(), {"background_03.png", "foreground_03.png"}},
      {"game", ResourceManifest::gameSceneSheets(), runFrames()}};
  scenes.push_back(
      {"loading",
       ResourceManifest::loadingSceneSheets(),
       {"background_loading.png", "loading_logo.png", "loading_bar_01.png", "loading_bar_02.png"}});
  scenes.push_back(mainScene());
  scenes.push_back(shopScene());
  scenes.push_back({"beast", ResourceManifest::beastSceneSheets(),
                    join({{"background_beast_scene.png", "beast_icon_lock.png",
                           "beast_icon_lock_selected.png", "beast_shadow.png",
                           "beast_symble_01.png", "beast_symble_02.png", "button_arrow_disable.png",
                           "foreground_beast_scene.png", "icon_new_01.png", "icon_new_02.png"},
                          pressed("button_arrow"),
                          pressed("button_beast_scene"),
                          beastIcons()})});
  scenes.push_back(achievementScene());
  scenes.push_back(gameOverScene());
  return scenes;
}
}  // namespace

// Being a local static, the table is built once, on first use, and references into it stay valid
// afterwards.
const std::vector<SceneSheets>& allScenes() {
  static const std::vector<SceneSheets> kScenes = buildScenes();
  return kScenes;
}

// The match is exact, including case and the space in "game over".
const SceneSheets& scene(const std::string& name) {
  for (const SceneSheets& s : allScenes()) {
    if (s.scene == name)
      return s;
  }
  // A misspelt name stops the caller here, where an empty scene could let a check pass with
  // nothing to look at.
  throw std::invalid_argument("no scene " + name);
}

// The set only remembers what has been seen; the vector keeps the order. Lists A, B and B, C give
// A, B, C.
std::vector<std::string> allSheetNames() {
  std::vector<std::string> out;
  std::set<std::string> seen;
  for (const SceneSheets& s : allScenes()) {
    for (const std::string& sheet : s.sheets) {
      if (seen.insert(sheet).second)
        out.push_back(sheet);
    }
  }
  return out;
}

// The manifest's answer is turned round. The name is not looked up in the scene table, so one that
// is on no list gets an answer too.
bool isAnimationSheet(const std::string& sheet) {
  return !ResourceManifest::isSpriteFrameValid(sheet);
}

// Each second value must equal a scene name in the table, or passing it to scene() throws.
const std::vector<PlayedMap>& playedMaps() {
  static const std::vector<PlayedMap> kMaps = {{"8f5d7eae-93cd-44fc-9d85-9b8a3deaccd5", "jungle"},
                                               {"17ab713e-7cf3-4ee5-984c-bee0adfabc44", "bridge"},
                                               {"8bf08b1f-f0e1-44b6-b2ee-56dd5fe63b48", "cave"}};
  return kMaps;
}

// Joins with one slash, so `relative` should not begin with its own. Whether the file exists is
// not checked.
std::string resourcePath(const std::string& relative) {
  return std::string(KOVA_RESOURCES_DIR) + "/" + relative;
}

}  // namespace content
