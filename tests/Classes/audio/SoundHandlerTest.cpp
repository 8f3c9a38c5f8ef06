/*
 * Checks which music and effects each game event starts, stops, pauses or dims. The handler works
 * on recording players, which play nothing and keep the calls and sounds they were given, so a
 * test fires events and reads the records back. Whether music and effects are on comes from the
 * player record in the model, so a test changes the record before it fires the event. Loops are
 * followed by the id the handler keeps for them, with -1 for none. One-shots are found by their
 * file name.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundHandler.h"
#include "audio/SoundTable.h"
#include "data/Beast.h"
#include "engine/audio/RecordingEffectPlayer.h"
#include "engine/audio/RecordingMusicPlayer.h"
#include "engine/base/RefPtr.h"
#include "engine/base/ValueBox.h"
#include "framework/Controller.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "model/MainModel.h"
#include "support/EngineTest.h"
#include "world/MapGame.h"

namespace {

using engine::RecordingEffectPlayer;
using State = RecordingEffectPlayer::State;
using Calls = std::vector<std::string>;
using Files = std::vector<std::string>;

// A sound handler behind a controller whose model holds a fresh player
// record, on recording players.
class SoundHandlerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto music = std::make_unique<engine::RecordingMusicPlayer>();
    auto effects = std::make_unique<RecordingEffectPlayer>();
    // The plain pointers are taken before ownership moves to the director, which keeps the players
    // alive for the rest of the test.
    music_ = music.get();
    effects_ = effects.get();
    director()->setAudioPlayers(std::move(music), std::move(effects));
    model_ = MainModel::getInstance();
    // The storage has to be set before the record can be loaded from it.
    model_->setStorage(director()->getFileUtils(), director()->getKeyValueStore());
    model_->getDataModel()->loadUser();
    controller_ = Controller::create();
    controller_->setModel(model_);
    handler_ = SoundHandler::create(*music_, *effects_);
    controller_->addHandler(handler_);
  }
  void TearDown() override {
    // The controller is let go while the players its handler was made with still exist.
    controller_.reset();
    EngineTest::TearDown();
  }

  void fire(int code, engine::RefCounted* data = nullptr) {
    // Goes straight to the handler, so no other part of the controller has a hand in the result.
    handler_->processEvent(GameEvent::create(code, data));
  }
  void fireTimes(int code, int times) {
    for (int i = 0; i < times; ++i) {
      fire(code);
    }
  }
  void setMusic(bool on) { model_->getUser()->setIsMusicOn(on); }
  void setEffects(bool on) { model_->getUser()->setIsEffectOn(on); }
  // What navigation does before this handler sees the toggle.
  void toggleMusic(bool on) {
    setMusic(on);
    fire(EventCode::MusicTogglePressed);
  }
  void clear() {
    music_->clearCalls();
    effects_->clear();
  }
  Files played() const { return effects_->getPlayedFiles(); }
  State stateOf(int loop) const {
    // A loop without an id finds no sound and counts as stopped.
    const RecordingEffectPlayer::Sound* sound = effects_->findSound(handler_->getLoopId(loop));
    return sound != nullptr ? sound->state : State::Stopped;
  }
  // The recording player never ends a sound, so the one-shots are left out.
  size_t activeLoops() const {
    size_t count = 0;
    for (const RecordingEffectPlayer::Sound& sound : effects_->getSounds()) {
      // A paused loop counts as active, because it can still be resumed.
      count += sound.loop && sound.state != State::Stopped ? 1 : 0;
    }
    return count;
  }
  // Starts the loops a run holds at its busiest: running, tsunami, warning
  // and both items.
  void startRunLoops() {
    // CutSceneCue also plays the cinematic one-shot, so these five events leave six sounds, five
    // of them loops.
    for (int code :
         {EventCode::CutSceneCue, EventCode::TsunamiNearCue, EventCode::TsunamiWarningCue,
          EventCode::ProtectOnCue, EventCode::InvisibleOnCue}) {
      fire(code);
    }
  }

  engine::RecordingMusicPlayer* music_ = nullptr;
  RecordingEffectPlayer* effects_ = nullptr;
  MainModel* model_ = nullptr;
  engine::RefPtr<Controller> controller_;
  SoundHandler* handler_ = nullptr;
};

const char* const kMain = "sounds/bm_main.ogg";
const char* const kGameOver = "sounds/bm_game_over.ogg";

// The calls a change of track makes: the old one is stopped first, then the new one plays in a
// loop.
Calls play(const std::string& track) {
  return {"stop", "play " + track + " loop"};
}

TEST_F(SoundHandlerTest, LaunchPreloadsFourTracksAndPlaysTheMenuMusic) {
  fire(EventCode::SplashDone);
  // The order is compared too: the preloads come before the menu music starts.
  EXPECT_EQ(music_->getCalls(),
            (Calls{"preload sounds/bm_game_over.ogg", "preload sounds/bm_in_game_01.ogg",
                   "preload sounds/bm_in_game_02.ogg", "preload sounds/bm_main.ogg", "stop",
                   "play sounds/bm_main.ogg loop"}));
}

TEST_F(SoundHandlerTest, MusicEventsPlayTheirTrack) {
  const struct {
    int code;
    int target;  // payload of 400; 0 for none
    // An empty list means that the event leaves the music as it is. That holds for PlayPressed,
    // and for LoadingDone with any of these targets but 5.
    Calls calls;
  } cases[] = {
      {EventCode::QuitPressed, 0, play(kMain)},
      {EventCode::BackPressed, 0, play(kMain)},
      {EventCode::GameOverUpgradePressed, 0, play(kMain)},
      {EventCode::GameOverMenuPressed, 0, play(kMain)},
      {EventCode::GiveUpPressed, 0, play(kGameOver)},
      {EventCode::LoadingDone, 5, play(kGameOver)},
      {EventCode::LoadingDone, 1, {}},
      {EventCode::LoadingDone, 2, {}},
      {EventCode::LoadingDone, 3, {}},
      {EventCode::LoadingDone, 4, {}},
      {EventCode::LoadingDone, 6, {}},
      {EventCode::LoadingDone, 0, {}},
      {EventCode::PlayPressed, 0, {}},
  };
  for (const auto& c : cases) {
    clear();
    // Target 0 sends no payload at all, so this row also covers a LoadingDone with nothing in it.
    fire(c.code, c.target != 0 ? engine::IntBox::create(c.target) : nullptr);
    EXPECT_EQ(music_->getCalls(), c.calls) << c.code << " " << c.target;
  }
}

TEST_F(SoundHandlerTest, RunMusicFollowsTheMapType) {
  // Types 1 to 4 have a track each. 0 and -1 lie outside and get the fourth track, as does a model
  // without a map.
  const struct {
    int type;
    const char* track;
  } cases[] = {{1, "sounds/bm_in_game_01.ogg"}, {2, "sounds/bm_in_game_02.ogg"},
               {3, "sounds/bm_in_game_03.ogg"}, {4, "sounds/bm_in_game_04.ogg"},
               {0, "sounds/bm_in_game_04.ogg"}, {-1, "sounds/bm_in_game_04.ogg"}};
  for (const auto& c : cases) {
    MapGame* map = MapGame::create("map");
    map->setType(c.type);
    model_->setCurrentMap(map);
    clear();
    fire(EventCode::RunMusicCue);
    EXPECT_EQ(music_->getCalls(), play(c.track)) << c.type;
  }
  // Takes away the map of the last case, so that the handler has no type to read.
  model_->setCurrentMap(nullptr);
  clear();
  fire(EventCode::RunMusicCue);
  EXPECT_EQ(music_->getCalls(), play("sounds/bm_in_game_04.ogg")) << "no map";
}

TEST_F(SoundHandlerTest, CuesPlayTheirEffectOnce) {
  const struct {
    int code;
    const char* file;
  } cases[] = {
      {EventCode::ClickCue, "sounds/click.ogg"},
      {EventCode::UpgradeCue, "sounds/upgrade_item.ogg"},
      {EventCode::ClaimCue, "sounds/claim_achievement.ogg"},
      {EventCode::SoulCue, "sounds/destroy_soul.ogg"},
      {EventCode::CountingCue, "sounds/counting_soul.ogg"},
      {EventCode::ObstacleDestroyedCue, "sounds/destroy_obstacle.ogg"},
      {EventCode::RevivalCue, "sounds/revival.ogg"},
      {EventCode::BonusCue, "sounds/bonus.ogg"},
      {EventCode::NotEnoughSoulsCue, "sounds/not_enough_soul.ogg"},
      {EventCode::SoulChangeCue, "sounds/decrease_increase_soul.ogg"},
      {EventCode::ChooseItemCue, "sounds/choose_item.ogg"},
      {EventCode::ItemCollectedCue, "sounds/item_destroyed.ogg"},
      {EventCode::TsunamiFrozenCue, "sounds/tsunami_freezed.ogg"},
      {EventCode::BonusClaimCue, "sounds/claim_achievement.ogg"},
  };
  for (const auto& c : cases) {
    clear();
    fire(c.code);
    // Exactly one sound for one event; the assertion also guards the access to the first element.
    ASSERT_EQ(effects_->getSounds().size(), 1u) << c.code;
    const RecordingEffectPlayer::Sound& sound = effects_->getSounds()[0];
    EXPECT_EQ(sound.file, c.file) << c.code;
    EXPECT_FALSE(sound.loop) << c.code;
    EXPECT_EQ(sound.volume, 1.0f) << c.code;
    // An effect must not disturb the music, not even by a stop.
    EXPECT_TRUE(music_->getCalls().empty()) << c.code;
  }
}

TEST_F(SoundHandlerTest, BoughtBeastSoundsByItsType) {
  const struct {
    int type;
    // An empty list means silence: types 0 and 4 lie just outside the range that has sounds.
    Files files;
  } cases[] = {{1, {"sounds/buy_wings.ogg"}},
               {2, {"sounds/buy_power.ogg"}},
               {3, {"sounds/buy_tiny.ogg"}},
               {0, {}},
               {4, {}}};
  for (const auto& c : cases) {
    Beast* beast = Beast::create(1);
    beast->setType(c.type);
    clear();
    fire(EventCode::BeastBoughtCue, beast);
    EXPECT_EQ(played(), c.files) << c.type;
  }
  clear();
  // First no payload, then one of another type; both must be passed over without a sound.
  fire(EventCode::BeastBoughtCue);
  fire(EventCode::BeastBoughtCue, engine::IntBox::create(1));
  EXPECT_TRUE(played().empty()) << "no beast in the payload";
}

TEST_F(SoundHandlerTest, GuardedLoopsStartOnceAndStopOnce) {
  const struct {
    int start;
    int stop;
    int loop;
    const char* file;
  } cases[] = {
      {EventCode::TsunamiNearCue, EventCode::TsunamiGoneCue, SoundLoop::Tsunami,
       "sounds/tsunami_in_game.ogg"},
      {EventCode::TsunamiWarningCue, EventCode::TsunamiWarningEndCue, SoundLoop::TsunamiWarning,
       "sounds/tsunami_warning.ogg"},
      {EventCode::ProtectOnCue, EventCode::ProtectOffCue, SoundLoop::ItemProtect,
       "sounds/item_protect.ogg"},
      {EventCode::InvisibleOnCue, EventCode::InvisibleOffCue, SoundLoop::ItemInvisible,
       "sounds/item_invisible.ogg"},
  };
  for (const auto& c : cases) {
    clear();
    // Stops without a running loop must do nothing.
    fireTimes(c.stop, 3);
    // The start events may come again and again during a run. Once the loop has its id the further
    // 59 are ignored, so a single sound is recorded.
    fireTimes(c.start, 60);
    ASSERT_EQ(effects_->getSounds().size(), 1u) << c.start;
    EXPECT_EQ(effects_->getSounds()[0].file, c.file);
    EXPECT_TRUE(effects_->getSounds()[0].loop);
    EXPECT_EQ(handler_->getLoopId(c.loop), effects_->getSounds()[0].id);

    fire(c.stop);
    EXPECT_EQ(effects_->getSounds()[0].state, State::Stopped) << c.stop;
    // Going back to -1 is what lets the next start event through.
    EXPECT_EQ(handler_->getLoopId(c.loop), -1);
    fireTimes(c.stop, 3);
    fire(c.start);
    // The recording keeps stopped sounds, so the second start shows as a second entry.
    EXPECT_EQ(effects_->getSounds().size(), 2u) << "a new loop after the stop " << c.start;
  }
}

TEST_F(SoundHandlerTest, AGuardedLoopThatCouldNotPlayIsTriedAgain) {
  effects_->setUnplayable("sounds/tsunami_in_game.ogg");
  fire(EventCode::TsunamiNearCue);
  // A play that failed leaves the id at -1, the same as a loop that never started, so the guard
  // does not take it for a running one.
  EXPECT_EQ(handler_->getLoopId(SoundLoop::Tsunami), -1);
  // The stop that belongs to it then has nothing to stop and leaves the id as it was.
  fire(EventCode::TsunamiGoneCue);
  EXPECT_EQ(handler_->getLoopId(SoundLoop::Tsunami), -1);
}

TEST_F(SoundHandlerTest, FormsSwapTheRunningLoop) {
  fire(EventCode::CutSceneCue);
  EXPECT_EQ(played(), (Files{"sounds/tsunami_cinematic.ogg", "sounds/running_power.ogg"}));
  // Kept so that this very sound can be looked up after the change of form.
  const int power = handler_->getLoopId(SoundLoop::RunningPower);
  EXPECT_EQ(stateOf(SoundLoop::RunningPower), State::Playing);

  fire(EventCode::WingsFormCue);
  EXPECT_EQ(effects_->findSound(power)->state, State::Stopped);
  EXPECT_EQ(stateOf(SoundLoop::RunningWings), State::Playing);
  // The running ids are kept after their stop.
  EXPECT_EQ(handler_->getLoopId(SoundLoop::RunningPower), power);

  fire(EventCode::TinyFormCue);
  EXPECT_EQ(stateOf(SoundLoop::RunningWings), State::Stopped);
  EXPECT_EQ(stateOf(SoundLoop::RunningTiny), State::Playing);
  fire(EventCode::PowerFormCue);
  EXPECT_EQ(stateOf(SoundLoop::RunningTiny), State::Stopped);
  EXPECT_EQ(stateOf(SoundLoop::RunningPower), State::Playing);
  // However often the form changes, a single running loop is left.
  EXPECT_EQ(activeLoops(), 1u);
  // A change of form plays the transform sound before the new running loop.
  EXPECT_EQ(played(),
            (Files{"sounds/tsunami_cinematic.ogg", "sounds/running_power.ogg",
                   "sounds/transform.ogg", "sounds/running_wings.ogg", "sounds/transform.ogg",
                   "sounds/running_tiny.ogg", "sounds/transform.ogg", "sounds/running_power.ogg"}));
}

TEST_F(SoundHandlerTest, PauseHalvesTheMusicUntilTheNextEvent) {
  startRunLoops();
  fire(EventCode::PausePressed);
  EXPECT_EQ(music_->getMusicVolume(), 0.5f);
  // Pausing keeps the loops, so they can go on from where they were.
  EXPECT_EQ(activeLoops(), 5u);
  // All six sounds are paused, the cinematic one-shot among them.
  for (const RecordingEffectPlayer::Sound& sound : effects_->getSounds()) {
    EXPECT_EQ(sound.state, State::Paused) << sound.file;
  }
  // Any next event sets the music back to full volume, even a click. The click itself is heard
  // while the loops stay paused, and these wait for the end of the countdown.
  fire(EventCode::ClickCue);
  EXPECT_EQ(music_->getMusicVolume(), 1.0f);
  EXPECT_EQ(effects_->getSounds().back().state, State::Playing);

  fire(EventCode::ResumeCountdownDone);
  EXPECT_EQ(stateOf(SoundLoop::Tsunami), State::Playing);
  fire(EventCode::MusicDimCue);
  EXPECT_EQ(music_->getMusicVolume(), 0.5f);
  fire(EventCode::MusicRestoreCue);
  EXPECT_EQ(music_->getMusicVolume(), 1.0f);
}

TEST_F(SoundHandlerTest, DeathPausesTheLoopsAndPlaysOverThem) {
  startRunLoops();
  fire(EventCode::DieCue);
  EXPECT_EQ(stateOf(SoundLoop::RunningPower), State::Paused);
  EXPECT_EQ(stateOf(SoundLoop::Tsunami), State::Paused);
  // The loops are paused before the death sound starts, so it is not paused along with them.
  EXPECT_EQ(effects_->getSounds().back().file, "sounds/die.ogg");
  EXPECT_EQ(effects_->getSounds().back().state, State::Playing);
  // The end of the revival resumes the loops, as the countdown does after a pause.
  fire(EventCode::RevivalFinished);
  EXPECT_EQ(stateOf(SoundLoop::RunningPower), State::Playing);
}

TEST_F(SoundHandlerTest, LeavingARunEndsEveryLoop) {
  for (int code : {EventCode::ReplayPressed, EventCode::QuitPressed, EventCode::BackPressed,
                   EventCode::GiveUpPressed}) {
    for (bool effectsOn : {true, false}) {
      // The loops need the effects on to start. They are switched off afterwards for the second
      // round, so that leaving has to end loops already playing with the effects off.
      setEffects(true);
      clear();
      startRunLoops();
      // Comes on top of the power loop the cut scene has started. If the new id replaced that of a
      // loop still playing, the old loop could no longer be stopped by its id.
      fire(EventCode::PowerFormCue);
      setEffects(effectsOn);
      fire(code);
      EXPECT_EQ(effects_->countActive(), 0u) << code << " effects " << effectsOn;
      // Leaving a run forgets the ids of the running loops too, which a mere change of form keeps.
      for (int loop = 0; loop < SoundLoop::Count; ++loop) {
        EXPECT_EQ(handler_->getLoopId(loop), -1) << code << " loop " << loop;
      }
      // The next run's first warning is heard, and its end stops it.
      setEffects(true);
      // An id left over from the old run would make the guard ignore this event, and the warning
      // would stay silent.
      fire(EventCode::TsunamiWarningCue);
      EXPECT_EQ(stateOf(SoundLoop::TsunamiWarning), State::Playing) << code;
      fire(EventCode::TsunamiWarningEndCue);
      EXPECT_EQ(effects_->countActive(), 0u) << code;
    }
  }
}

TEST_F(SoundHandlerTest, EffectsOffStartNothingButStillStopPauseAndResume) {
  startRunLoops();
  // The loops are already playing at this point, so the rest of the test shows what still reaches
  // them.
  setEffects(false);
  fire(EventCode::ClickCue);
  fire(EventCode::BeastBoughtCue, Beast::create(1));
  EXPECT_EQ(music_->getEffectsVolume(), 0.0f);
  // The six sounds of startRunLoops(); neither the click nor the beast has added one.
  EXPECT_EQ(effects_->getSounds().size(), 6u) << "nothing new played";

  fire(EventCode::PausePressed);
  EXPECT_EQ(stateOf(SoundLoop::Tsunami), State::Paused);
  fire(EventCode::ResumeCountdownDone);
  EXPECT_EQ(stateOf(SoundLoop::Tsunami), State::Playing);

  for (int code : {EventCode::TsunamiGoneCue, EventCode::TsunamiWarningEndCue,
                   EventCode::ProtectOffCue, EventCode::InvisibleOffCue}) {
    fire(code);
  }
  // The wings form still stops the power loop but starts none of its own, so with the guarded
  // loops gone nothing is left.
  fire(EventCode::WingsFormCue);
  EXPECT_EQ(activeLoops(), 0u);
  fire(EventCode::TsunamiNearCue);
  fire(EventCode::DieCue);
  EXPECT_EQ(effects_->getSounds().size(), 6u);

  setEffects(true);
  // The attempt made with the effects off left no id behind, so this event starts the loop anew.
  fire(EventCode::TsunamiNearCue);
  EXPECT_EQ(music_->getEffectsVolume(), 1.0f);
  EXPECT_EQ(stateOf(SoundLoop::Tsunami), State::Playing);
}

TEST_F(SoundHandlerTest, MusicOffChangesNoTrackAndSilencesTheOneThatPlays) {
  fire(EventCode::SplashDone);
  toggleMusic(false);
  // Switching off turns the volume to 0 and leaves the track running, so it can be heard again
  // without starting over.
  EXPECT_EQ(music_->getMusicVolume(), 0.0f);
  EXPECT_TRUE(music_->isMusicPlaying()) << "the menu music goes on unheard";
  clear();
  // With music on these events set the volume to a half or to full; with music off it must stay at
  // 0.
  for (int code : {EventCode::PausePressed, EventCode::MusicDimCue, EventCode::MusicRestoreCue,
                   EventCode::ClickCue}) {
    fire(code);
    EXPECT_EQ(music_->getMusicVolume(), 0.0f) << code;
  }
  fire(EventCode::GiveUpPressed);
  // A new track is due, so the old one is stopped, but nothing is played in its place.
  EXPECT_EQ(music_->getCalls(), (Calls{"stop"})) << "the old track does not come back";
  fire(EventCode::QuitPressed);
  // Still a single stop: the second change finds no track playing and makes no further call.
  EXPECT_EQ(music_->getCalls(), (Calls{"stop"}));
}

TEST_F(SoundHandlerTest, MusicSwitchedOnPlaysTheWantedTrack) {
  const struct {
    const char* name;
    // Events fired with the music off. The handler remembers the last track they asked for and
    // plays it on the switch.
    std::vector<int> whileOff;
    Calls onSwitchOn;
  } cases[] = {
      {"never any track", {EventCode::ClickCue}, {}},
      {"launched with music off", {EventCode::SplashDone}, play(kMain)},
      {"into a run",
       {EventCode::SplashDone, EventCode::PlayPressed, EventCode::RunMusicCue},
       play("sounds/bm_in_game_02.ogg")},
      {"given up", {EventCode::RunMusicCue, EventCode::GiveUpPressed}, play(kGameOver)},
  };
  for (const auto& c : cases) {
    // A new handler for each case, since the old one may still remember a track from the case
    // before. handler_ has to follow, because fire() sends its events there.
    SoundHandler* handler = SoundHandler::create(*music_, *effects_);
    controller_->removeHandler(handler_);
    controller_->addHandler(handler);
    handler_ = handler;
    MapGame* map = MapGame::create("bridge");
    // The bridge map is the one whose music is the second in-game track, expected by the case that
    // goes into a run.
    map->setType(MapType::Bridge);
    model_->setCurrentMap(map);
    setMusic(false);
    for (int code : c.whileOff) {
      fire(code);
    }
    EXPECT_EQ(music_->getMusicVolume(), 0.0f);
    // Drops the stops recorded while the music was off, so that the calls of the switch stand
    // alone.
    clear();
    toggleMusic(true);
    EXPECT_EQ(music_->getMusicVolume(), 1.0f) << c.name;
    EXPECT_EQ(music_->getCalls(), c.onSwitchOn) << c.name;
  }
}

TEST_F(SoundHandlerTest, MusicOffAndOnAgainKeepsTheTrackThatPlays) {
  fire(EventCode::SplashDone);
  toggleMusic(false);
  clear();
  toggleMusic(true);
  // The wanted track is already playing, so the switch raises the volume and starts nothing over.
  EXPECT_TRUE(music_->getCalls().empty());
  EXPECT_EQ(music_->getMusicVolume(), 1.0f);
  EXPECT_EQ(music_->getCurrentTrack(), kMain);
}

TEST_F(SoundHandlerTest, WithoutAPlayerRecordOnlyTheLaunchPreloads) {
  MainModel::destroyInstance();
  // The old model is gone, so the test's pointer and the controller's both have to move to the new
  // one, which has no player record loaded.
  model_ = MainModel::getInstance();
  controller_->setModel(model_);
  fire(EventCode::SplashDone);
  fire(EventCode::ClickCue);
  // The four preloads and nothing more: without a record there is no setting to say that music may
  // play.
  EXPECT_EQ(music_->getCalls().size(), 4u);
  EXPECT_TRUE(played().empty());
}

TEST(SoundTableTest, EverySoundItNamesIsInTheResources) {
  const std::vector<const char*> files = SoundTable::soundFiles();
  // The count notices a sound dropped from the table, which the check of the files alone would let
  // pass.
  EXPECT_EQ(files.size(), 32u);
  for (const char* file : files) {
    EXPECT_TRUE(std::filesystem::exists(std::string(KOVA_RESOURCES_DIR) + "/" + file)) << file;
  }
}

}  // namespace
