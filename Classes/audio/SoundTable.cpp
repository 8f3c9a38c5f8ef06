/*
 * Lists the sound steps of each event code and the files they use. Small builder functions fill in
 * the SoundStep fields an op needs, and one table made from them serves both public methods. Where
 * the sound depends on the event or the model, a step carries a chooser function instead of a
 * file, and the handler calls it when the step runs. Such files are not visible in the rows, so
 * soundFiles has to add them from the arrays the choosers pick from.
 */
#include "audio/SoundTable.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "data/Beast.h"
#include "engine/base/ValueBox.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "framework/LoadingTarget.h"
#include "model/MainModel.h"
#include "world/MapGame.h"

namespace {

const char* const kMainMusic = "sounds/bm_main.ogg";
const char* const kGameOverMusic = "sounds/bm_game_over.ogg";
const char* const kTransform = "sounds/transform.ogg";
const char* const kClaim = "sounds/claim_achievement.ogg";

// By map type 1 to 3; the last one serves every other type.
const char* const kRunMusic[] = {"sounds/bm_in_game_01.ogg", "sounds/bm_in_game_02.ogg",
                                 "sounds/bm_in_game_03.ogg", "sounds/bm_in_game_04.ogg"};
// By beast type 1 to 3.
const char* const kBeastBought[] = {"sounds/buy_wings.ogg", "sounds/buy_power.ogg",
                                    "sounds/buy_tiny.ogg"};

// Type 2 gives kRunMusic[1], the track "bm_in_game_02". With no current map the type counts as 0
// and the last track is used, so this chooser never returns null and a run cue always has music.
const char* runMusicFor(const GameEvent&, const MainModel& model) {
  const MapGame* map = model.getCurrentMap();
  const int type = map != nullptr ? map->getType() : 0;
  return type >= 1 && type <= 3 ? kRunMusic[type - 1] : kRunMusic[3];
}

// The event data has to be a Beast. Missing data, data of another class or a type outside 1 to 3
// gives null, and the purchase then makes no sound. Type 3 gives "buy_tiny".
const char* beastBoughtFor(const GameEvent& event, const MainModel&) {
  const auto* beast = dynamic_cast<const Beast*>(event.getEventData());
  const int type = beast != nullptr ? beast->getType() : 0;
  return type >= 1 && type <= 3 ? kBeastBought[type - 1] : nullptr;
}

// Null for a target other than Run, or for data that is no IntBox, makes the handler skip the
// step, so the current and the wanted track both stay as they are.
const char* loadedSceneMusicFor(const GameEvent& event, const MainModel&) {
  const auto* target = dynamic_cast<const engine::IntBox*>(event.getEventData());
  return target != nullptr && target->getValue() == LoadingTarget::Run ? kGameOverMusic : nullptr;
}

// Needs a fixed file: the handler passes the file of a preload step on directly and does not ask a
// chooser.
SoundStep preload(const char* file) {
  return {SoundOp::PreloadMusic, file};
}
SoundStep music(const char* file) {
  return {SoundOp::PlayMusic, file};
}
// The file stays null on purpose, because a chooser is only asked when the step has no file of its
// own.
SoundStep music(SoundFileChooser choose) {
  return {SoundOp::PlayMusic, nullptr, choose};
}
SoundStep wantedMusic() {
  return {SoundOp::PlayWantedMusic};
}
// The values follow the field order of SoundStep: op, file, chooseFile, loop, volume. The nulls
// and the -1 only fill the places before the volume, so reordering those fields would break the
// builders here.
SoundStep musicVolume(float volume) {
  return {SoundOp::MusicVolume, nullptr, nullptr, -1, volume};
}
SoundStep once(const char* file) {
  return {SoundOp::PlayOnce, file};
}
SoundStep once(SoundFileChooser choose) {
  return {SoundOp::PlayOnce, nullptr, choose};
}
// The id indexes the handler's array of effect ids, so it must be a SoundLoop value below Count.
SoundStep loop(int id, const char* file) {
  return {SoundOp::PlayLoop, file, nullptr, id};
}
SoundStep stop(int id) {
  return {SoundOp::StopLoop, nullptr, nullptr, id};
}
// Each loop started this way in the table also has a row that ends it with stopGuarded, such as
// TsunamiNearCue and TsunamiGoneCue. A new guarded loop needs such a pair, or it runs until a
// stopAll.
SoundStep guardedLoop(int id, const char* file) {
  return {SoundOp::StartGuardedLoop, file, nullptr, id};
}
SoundStep stopGuarded(int id) {
  return {SoundOp::StopGuardedLoop, nullptr, nullptr, id};
}
SoundStep pauseAll() {
  return {SoundOp::PauseAll};
}
SoundStep resumeAll() {
  return {SoundOp::ResumeAll};
}
SoundStep stopAll() {
  return {SoundOp::StopAll};
}

using Table = std::unordered_map<int32_t, std::vector<SoundStep>>;

// Built on the first call and never changed, so references into it stay valid. Each code may have
// only one row: a second one would be dropped by the map, not merged. Order within a row counts.
// DieCue pauses all effects before it plays its own sound, which would otherwise be paused as
// well, and the form cues stop the other running loops before they start theirs.
const Table& table() {
  using namespace EventCode;
  // Leaving a run in any way ends its loops: none piles up on the mixer
  // and no stale id can silence a sound of the next run.
  static const Table rows = {
      {SplashDone,
       {preload(kGameOverMusic), preload(kRunMusic[0]), preload(kRunMusic[1]), preload(kMainMusic),
        music(kMainMusic)}},
      {ReplayPressed, {stopAll()}},
      {PausePressed, {pauseAll(), musicVolume(0.5f)}},
      {ResumeCountdownDone, {resumeAll(), musicVolume(1.0f)}},
      {QuitPressed, {stopAll(), music(kMainMusic)}},
      {GiveUpPressed, {stopAll(), music(kGameOverMusic)}},
      {RevivalFinished, {resumeAll()}},
      {BackPressed, {stopAll(), music(kMainMusic)}},
      {MusicTogglePressed, {wantedMusic()}},
      {GameOverUpgradePressed, {music(kMainMusic)}},
      {GameOverMenuPressed, {music(kMainMusic)}},
      {LoadingDone, {music(loadedSceneMusicFor)}},
      {RunMusicCue, {music(runMusicFor)}},
      {CutSceneCue,
       {once("sounds/tsunami_cinematic.ogg"),
        loop(SoundLoop::RunningPower, "sounds/running_power.ogg")}},
      {WingsFormCue,
       {once(kTransform), stop(SoundLoop::RunningPower), stop(SoundLoop::RunningTiny),
        loop(SoundLoop::RunningWings, "sounds/running_wings.ogg")}},
      {PowerFormCue,
       {once(kTransform), stop(SoundLoop::RunningWings), stop(SoundLoop::RunningTiny),
        loop(SoundLoop::RunningPower, "sounds/running_power.ogg")}},
      {TinyFormCue,
       {once(kTransform), stop(SoundLoop::RunningWings), stop(SoundLoop::RunningPower),
        loop(SoundLoop::RunningTiny, "sounds/running_tiny.ogg")}},
      {ClickCue, {once("sounds/click.ogg")}},
      {UpgradeCue, {once("sounds/upgrade_item.ogg")}},
      {ClaimCue, {once(kClaim)}},
      {BeastBoughtCue, {once(beastBoughtFor)}},
      {SoulCue, {once("sounds/destroy_soul.ogg")}},
      {CountingCue, {once("sounds/counting_soul.ogg")}},
      {TsunamiNearCue, {guardedLoop(SoundLoop::Tsunami, "sounds/tsunami_in_game.ogg")}},
      {TsunamiWarningCue, {guardedLoop(SoundLoop::TsunamiWarning, "sounds/tsunami_warning.ogg")}},
      {ObstacleDestroyedCue, {once("sounds/destroy_obstacle.ogg")}},
      {DieCue, {pauseAll(), once("sounds/die.ogg")}},
      {RevivalCue, {once("sounds/revival.ogg")}},
      {BonusCue, {once("sounds/bonus.ogg")}},
      {NotEnoughSoulsCue, {once("sounds/not_enough_soul.ogg")}},
      {SoulChangeCue, {once("sounds/decrease_increase_soul.ogg")}},
      {ChooseItemCue, {once("sounds/choose_item.ogg")}},
      {TsunamiWarningEndCue, {stopGuarded(SoundLoop::TsunamiWarning)}},
      {TsunamiGoneCue, {stopGuarded(SoundLoop::Tsunami)}},
      {MusicDimCue, {musicVolume(0.5f)}},
      {MusicRestoreCue, {musicVolume(1.0f)}},
      {ProtectOnCue, {guardedLoop(SoundLoop::ItemProtect, "sounds/item_protect.ogg")}},
      {ProtectOffCue, {stopGuarded(SoundLoop::ItemProtect)}},
      {InvisibleOnCue, {guardedLoop(SoundLoop::ItemInvisible, "sounds/item_invisible.ogg")}},
      {InvisibleOffCue, {stopGuarded(SoundLoop::ItemInvisible)}},
      {ItemCollectedCue, {once("sounds/item_destroyed.ogg")}},
      {TsunamiFrozenCue, {once("sounds/tsunami_freezed.ogg")}},
      {BonusClaimCue, {once(kClaim)}},
  };
  return rows;
}

// Compares the text, not the pointers: "running_power.ogg" is written out in two rows, and equal
// literals need not share an address.
void addOnce(std::vector<const char*>& files, const char* file) {
  const bool known = std::any_of(files.begin(), files.end(), [file](const char* other) {
    return std::string_view(other) == file;
  });
  if (!known) {
    files.push_back(file);
  }
}

}  // namespace

// An unlisted code gets a shared empty list, so callers can loop over the result without a check.
// The reference stays valid after the call, since both lists are static.
const std::vector<SoundStep>& SoundTable::stepsFor(int32_t code) {
  static const std::vector<SoundStep> kSilent;
  const auto found = table().find(code);
  return found != table().end() ? found->second : kSilent;
}

// Gathers the fixed files of the rows first, in the unspecified order of the hash map, then the
// files only choosers return. The game-over track that loadedSceneMusicFor returns needs no extra
// loop, because other rows name it. A new chooser with files of its own does need one.
std::vector<const char*> SoundTable::soundFiles() {
  std::vector<const char*> files;
  for (const auto& row : table()) {
    for (const SoundStep& step : row.second) {
      if (step.file != nullptr) {
        addOnce(files, step.file);
      }
    }
  }
  // The first two tracks are already known from the SplashDone preloads, so only the third and
  // fourth are added here.
  for (const char* file : kRunMusic) {
    addOnce(files, file);
  }
  // No row names these files, as beastBoughtFor alone picks them.
  for (const char* file : kBeastBought) {
    addOnce(files, file);
  }
  return files;
}
