/*
 * Builds the numbered message codes of the game from one macro list, so that a code's number and
 * its name are written in a single place. The list takes a macro X and applies it to each pair of
 * name and number; the enum below expands it into constants, and nameOf goes back from a number to
 * a name. A scene fires an event with a code such as SwipeUp, the controller passes it to its
 * handlers, and a handler picks its case by the same constant. The list macro stays defined after
 * the header, so whoever includes it can expand it again with a different X.
 */
#pragma once

#include <cstdint>

// Every message between the parts of the game carries one of these codes.
// The numbers never change; the band tells the direction of travel.
namespace EventCode {

// Every code once, with its number; the enumerators and their names are
// both made from this list.
#define KOVA_EVENT_CODES(X)                                                     \
  /* Frame events between the splash scene, the controller and its handlers. */ \
  X(SplashDone, 1)                                                              \
  X(ControllerStop, 3)                                                          \
  X(ControllerStart, 4)                                                         \
  /* Model events, fired by the model to the scenes that listen to it. */       \
  X(ItemBuyRefused, 99)                                                         \
  X(ItemBought, 100)                                                            \
  X(SoulsGained, 101)                                                           \
  X(SoulsSpent, 102)                                                            \
  X(ItemUpgradeRefused, 103)                                                    \
  X(ItemUpgraded, 104)                                                          \
  X(MapTypeLeft, 105)                                                           \
  X(MapTypeComing, 106)                                                         \
  X(MapChanged, 107)                                                            \
  X(TutorialStepDone, 108)                                                      \
  X(TutorialPrompt, 109)                                                        \
  X(PlayStarted, 110)                                                           \
  X(GameStateChanged, 111)                                                      \
  X(TsunamiCreated, 112)                                                        \
  X(RunStartNotice, 113)                                                        \
  X(PlayerTypeChanged, 114)                                                     \
  X(PlayerDied, 115)                                                            \
  X(ImpedimentPassed, 117)                                                      \
  X(ImpedimentDestroyed, 118)                                                   \
  X(MapBlockPassed, 119)                                                        \
  X(DecorationPassed, 120)                                                      \
  X(SoulPassed, 121)                                                            \
  X(SoulCollected, 122)                                                         \
  X(SoulAttracted, 123)                                                         \
  X(ItemPassed, 124)                                                            \
  X(ItemCollected, 125)                                                         \
  X(MilestoneRecord, 126)                                                       \
  X(SoulCountChanged, 127)                                                      \
  X(ItemEffectStarted, 130)                                                     \
  X(ItemEffectEnding, 131)                                                      \
  X(ItemEffectEnded, 132)                                                       \
  X(MapObjectsAdded, 133)                                                       \
  X(MapGateAdded, 134)                                                          \
  X(TsunamiFrozen, 135)                                                         \
  X(TsunamiWarning, 136)                                                        \
  X(RevivalRefused, 137)                                                        \
  X(Revived, 138)                                                               \
  X(AchievementClaimed, 139)                                                    \
  X(BeastSelected, 140)                                                         \
  X(BeastBought, 141)                                                           \
  X(BeastBuyRefused, 142)                                                       \
  X(AdRewardGiven, 147)                                                         \
  X(AdLoadFailed, 148)                                                          \
  X(AdOpened, 150)                                                              \
  /* User intents, fired by a scene to the controller. */                       \
  X(RunBegin, 201)                                                              \
  X(SwipeUp, 202)                                                               \
  X(SwipeDown, 203)                                                             \
  X(SwipeRight, 204)                                                            \
  X(SwipeLeft, 205)                                                             \
  X(ReplayPressed, 206)                                                         \
  X(PausePressed, 207)                                                          \
  X(ResumeCountdownDone, 208)                                                   \
  X(QuitPressed, 209)                                                           \
  X(BuyItemPressed, 211)                                                        \
  X(ItemShopClosed, 212)                                                        \
  X(SaveMePressed, 213)                                                         \
  X(GiveUpPressed, 214)                                                         \
  X(RevivalFinished, 215)                                                       \
  X(BackPressed, 216)                                                           \
  X(RunSettingsPressed, 217)                                                    \
  X(PlayPressed, 250)                                                           \
  X(UpgradePressed, 251)                                                        \
  X(BeastsPressed, 252)                                                         \
  X(AchievementsPressed, 253)                                                   \
  X(MusicTogglePressed, 255)                                                    \
  X(EffectsTogglePressed, 256)                                                  \
  X(LeaderboardPressed, 257)                                                    \
  X(SettingsPressed, 258)                                                       \
  X(MusicVolumeChanged, 260)                                                    \
  X(EffectsVolumeChanged, 261)                                                  \
  X(FullscreenChanged, 262)                                                     \
  X(WindowSizeChosen, 263)                                                      \
  X(ShopBackPressed, 300)                                                       \
  X(UpgradeItemPressed, 301)                                                    \
  X(TryAgainPressed, 350)                                                       \
  X(GameOverUpgradePressed, 351)                                                \
  X(GameOverMenuPressed, 352)                                                   \
  X(LoadingDone, 400)                                                           \
  X(AchievementsBackPressed, 450)                                               \
  X(ClaimAchievementPressed, 451)                                               \
  X(BeastsBackPressed, 500)                                                     \
  X(SelectBeastPressed, 501)                                                    \
  X(BuyBeastPressed, 502)                                                       \
  X(SettingsBackPressed, 550)                                                   \
  /* Sound cues, fired by a scene; only the sound handler acts on them. */      \
  X(RunMusicCue, 1000)                                                          \
  X(CutSceneCue, 1003)                                                          \
  X(WingsFormCue, 1004)                                                         \
  X(PowerFormCue, 1005)                                                         \
  X(TinyFormCue, 1006)                                                          \
  X(ClickCue, 1007)                                                             \
  X(UpgradeCue, 1008)                                                           \
  X(ClaimCue, 1010)                                                             \
  X(BeastBoughtCue, 1011)                                                       \
  X(SoulCue, 1013)                                                              \
  X(CountingCue, 1014)                                                          \
  X(TsunamiNearCue, 1016)                                                       \
  X(TsunamiWarningCue, 1017)                                                    \
  X(ObstacleDestroyedCue, 1018)                                                 \
  X(DieCue, 1019)                                                               \
  X(RevivalCue, 1020)                                                           \
  X(BonusCue, 1021)                                                             \
  X(NotEnoughSoulsCue, 1022)                                                    \
  X(SoulChangeCue, 1023)                                                        \
  X(ChooseItemCue, 1024)                                                        \
  X(TsunamiWarningEndCue, 1027)                                                 \
  X(TsunamiGoneCue, 1028)                                                       \
  X(MusicDimCue, 1029)                                                          \
  X(MusicRestoreCue, 1030)                                                      \
  X(ProtectOnCue, 1031)                                                         \
  X(ProtectOffCue, 1032)                                                        \
  X(InvisibleOnCue, 1033)                                                       \
  X(InvisibleOffCue, 1034)                                                      \
  X(ItemCollectedCue, 1035)                                                     \
  X(TsunamiFrozenCue, 1036)                                                     \
  X(BonusClaimCue, 1037)

// The enum has no name and is unscoped, so a constant turns into a plain int32_t without a cast:
// it can go straight into GameEvent::create and serve as a case label against getEventCode(). The
// namespace keeps short names such as DieCue out of the global scope, which is why users write
// EventCode::DieCue. The fixed int32_t type matches the type the event stores. As events carry a
// bare integer, a switch over codes gets no compiler help when a code is left out, so handlers
// need a default case.
enum : int32_t {
// Turns one entry into one enumerator: X(SwipeUp, 202) becomes "SwipeUp = 202,". The comma belongs
// to the macro because the list puts nothing between its entries; the one left after the last
// entry is legal in an enum. Each number is written out, so adding or moving an entry shifts no
// other code. A repeated name stops the build here, but a repeated number does not: two names
// would then share one code, and a receiver could not tell their events apart. Pick a number the
// list does not hold yet.
#define KOVA_EVENT_CODE_ENUMERATOR(name, number) name = number,
  // The macro is passed by name, without arguments, and the list calls it once for each entry. For
  // this to work the list must stay one logical line: each of its lines but the last ends in a
  // backslash, and its headings are block comments, since a // comment would swallow all the
  // entries joined after it. The numbers have gaps, for example 115 is followed by 117 and 261 to
  // 263 by 300, so a code is no index into a table. The helper macro is undefined right after,
  // because macros ignore the namespace and would stay visible to every includer.
  KOVA_EVENT_CODES(KOVA_EVENT_CODE_ENUMERATOR)
#undef KOVA_EVENT_CODE_ENUMERATOR
};

// The name of a code, or null for a number that is not a code.
const char* nameOf(int32_t code);

}  // namespace EventCode
