/*
 * Ends runs on the model and follows the game over screen through its show: counting, a possible
 * new best, the bonus lines and then the buttons. endRun() credits the run and puts the scene on
 * stage; the tests then step time to just before and just after the moments set by the timeline.
 * The balance is settled before the scene appears, so the show merely displays it and may be cut
 * short by a tap, Enter or Space. Shown captures the visible state, which lets a cut show be
 * compared with one that ran to its end.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Classes/scene/MenuSceneTest.h"
#include "framework/EventCode.h"
#include "platform/AdmobHelper.h"
#include "scene/menu/GameOverScene.h"

namespace {

class GameOverSceneTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    loadSheets(ResourceManifest::gameOverSceneSheets());
  }

  // A run of `souls` souls over `metres` metres, given up as navigation
  // ends it, then the game over scene on stage. Returns what the run added
  // to the balance.
  int endRun(int souls, float metres, const std::vector<int>& beasts = {}) {
    // Selecting a beast replaces the one in use in its own form only. With {2, 8} beast 11 of the
    // third form stays in use, so three lines follow from two ids.
    for (int id : beasts) {
      model_->findBeast(id)->setState(BeastState::Owned);
      model_->selectBeast(model_->findBeast(id));
    }
    model_->reset();
    model_->prepare();
    model_->start();
    model_->playGame();
    // The map is emptied before the run's single step, so that no object placed at the start can
    // be met during it.
    model_->getMapObjectList()->clear();
    model_->setLastMapBlock(nullptr);
    // The opening speed runs 100 units, one metre, a second.
    model_->step(metres);
    for (int i = 0; i < souls; ++i) {
      model_->getGameObjectModel()->increaseSoulValue();
    }
    // Read before the run ends and again once the scene is on stage, so a second credit made by
    // the scene would show in the result.
    const int before = user()->getSoulTotal();
    model_->giveup();
    model_->stop();
    scene_ = enter(GameOverScene::create(model_));
    return user()->getSoulTotal() - before;
  }
  // Gives the lines in the layer's order, hidden ones included. The pointers are not owning: they
  // belong to the current scene and must not be used after another endRun().
  std::vector<engine::Node*> bonusLines() const {
    std::vector<engine::Node*> lines;
    for (const auto& child : scene_->getBonusLayer()->getChildren()) {
      lines.push_back(child.get());
    }
    return lines;
  }
  // Gives null if the child is not a menu item. The order is try again, main menu, upgrade.
  engine::MenuItem* button(size_t index) const {
    return dynamic_cast<engine::MenuItem*>(scene_->getMenu()->getChildren().at(index).get());
  }

  // Points to the scene entered last; each endRun() replaces it.
  GameOverScene* scene_ = nullptr;
};

}  // namespace

// Beasts 2 (5 %), 8 (10 %) and 11 (0 %), one per form: 37 souls pay
// ceil(42.55) = 43; the lines add ceil(1.85) = 2, ceil(3.7) = 4 and 0.
TEST_F(GameOverSceneTest, TheShowCountsTheRunThenEachBonusLineThenShowsTheButtons) {
  // 900 m is above the run's 250 m, so there is no new best and the first line is due at 1.0 s.
  user()->setHighScore(900);
  const int paid = endRun(37, 250.5f, {2, 8});
  ASSERT_EQ(paid, 43);
  EXPECT_EQ(heardCodes(), (std::vector<int>{EventCode::CountingCue}));
  EXPECT_EQ(scene_->getHighScoreLabel()->getString(), "900 m");
  const std::vector<engine::Node*> lines = bonusLines();
  ASSERT_EQ(lines.size(), 3u);

  stepFrames(1);
  EXPECT_EQ(scene_->getDistanceLabel()->getString(), "12 m");
  // The looks at 0.95 s and 1.05 s stand on either side of the first line's start.
  stepSeconds(0.95);
  EXPECT_FALSE(lines[0]->isVisible());
  stepSeconds(0.1);  // 1.05 s
  EXPECT_EQ(scene_->getDistanceLabel()->getString(), "250 m");
  EXPECT_EQ(scene_->getSoulLabel()->getString(), "37");
  EXPECT_TRUE(lines[0]->isVisible());
  // A line comes in enlarged and has shrunk to its normal size by 1.25 s, when its counting cue
  // has been heard as well.
  EXPECT_GT(lines[0]->getScale(), 1.5f);
  EXPECT_FALSE(lines[1]->isVisible());
  events_->heard.clear();
  stepSeconds(0.2);  // 1.25 s: the first line adds its 2
  EXPECT_EQ(heardCodes(), (std::vector<int>{EventCode::BonusCue, EventCode::CountingCue}));
  EXPECT_FLOAT_EQ(lines[0]->getScale(), 1.0f);
  stepSeconds(1.0);
  // 37 + 2 from the first line.
  EXPECT_EQ(scene_->getSoulLabel()->getString(), "39");
  stepSeconds(0.2);  // 2.45 s
  EXPECT_TRUE(lines[1]->isVisible());
  // The first line has faded out by the time the second one shows.
  EXPECT_EQ(lines[0]->getOpacity(), 0);
  stepSeconds(1.2);  // 3.65 s
  // 39 + 4 from the second line, which is already all that the run paid.
  EXPECT_EQ(scene_->getSoulLabel()->getString(), "43");
  events_->heard.clear();
  stepSeconds(0.4);  // 4.05 s: the third line adds nothing
  EXPECT_TRUE(lines[2]->isVisible());
  // No counting cue here, since there is nothing to count up.
  EXPECT_EQ(heardCodes(), (std::vector<int>{EventCode::BonusCue}));
  EXPECT_EQ(scene_->getShownSouls(), paid);
  stepSeconds(1.1);  // 5.15 s
  // Three lines, 1.4 s apart from 1.0 s on, put the buttons at 5.2 s.
  EXPECT_FALSE(scene_->getMenu()->isVisible());
  EXPECT_FALSE(scene_->getMenu()->isEnabled());
  stepSeconds(0.1);  // 5.25 s
  EXPECT_TRUE(scene_->getMenu()->isVisible());
  // The buttons can be pressed as soon as they appear, while they are still fading in.
  EXPECT_TRUE(scene_->getMenu()->isEnabled());
  EXPECT_LT(scene_->getMenu()->getOpacity(), 255);
  stepSeconds(1.5);
  EXPECT_EQ(scene_->getMenu()->getOpacity(), 255);
  EXPECT_EQ(scene_->getSoulLabel()->getString(), "43");
  EXPECT_FALSE(scene_->getBestMark()->isVisible());
  EXPECT_EQ(heardCount(EventCode::BonusClaimCue), 0);
}

// The new best takes 0.9 s more before the lines: they start at 1.9, 3.3 and 4.7 s and the buttons
// at 6.1 s. From 1.85 s on, the steps look 0.05 s before and after each of these.
TEST_F(GameOverSceneTest, ANewBestGrowsTheLongestRunAndShowsTheMark) {
  user()->setHighScore(100);
  endRun(10, 250.5f, {2, 8});
  // The label has the new best from the start, not the 100 m it replaced.
  EXPECT_EQ(scene_->getHighScoreLabel()->getString(), "250 m");
  const std::vector<engine::Node*> lines = bonusLines();
  stepSeconds(1.1);
  EXPECT_GT(scene_->getHighScoreLabel()->getScale(), 1.0f);
  EXPECT_FALSE(scene_->getBestMark()->isVisible());
  stepSeconds(0.4);  // 1.5 s
  EXPECT_TRUE(scene_->getBestMark()->isVisible());
  EXPECT_FLOAT_EQ(scene_->getHighScoreLabel()->getScale(), 1.0f);
  // Both labels read "250 m", so once the growth is over they stand at the same place in their
  // columns.
  EXPECT_FLOAT_EQ(scene_->getHighScoreLabel()->getPositionX(),
                  scene_->getDistanceLabel()->getPositionX());
  stepSeconds(0.35);  // 1.85 s
  EXPECT_EQ(heardCount(EventCode::BonusClaimCue), 0);
  EXPECT_FALSE(lines[0]->isVisible());
  stepSeconds(0.1);  // 1.95 s
  EXPECT_EQ(heardCount(EventCode::BonusClaimCue), 1);
  EXPECT_TRUE(lines[0]->isVisible());
  stepSeconds(1.3);  // 3.25 s
  EXPECT_FALSE(lines[1]->isVisible());
  stepSeconds(0.1);
  EXPECT_TRUE(lines[1]->isVisible());
  stepSeconds(1.3);  // 4.65 s
  EXPECT_FALSE(lines[2]->isVisible());
  stepSeconds(0.1);
  EXPECT_TRUE(lines[2]->isVisible());
  stepSeconds(1.3);  // 6.05 s
  EXPECT_FALSE(scene_->getMenu()->isVisible());
  stepSeconds(0.1);
  EXPECT_TRUE(scene_->getMenu()->isVisible());
}

TEST_F(GameOverSceneTest, ARunWithoutSoulsOrMetresShowsZerosAtOnce) {
  // Half a metre is cut to 0 m, and beast 2 brings no gain as 5 % of no souls is 0.
  endRun(0, 0.5f, {2});
  // Read before any step: with nothing to count, the final texts are there as soon as the scene
  // is.
  EXPECT_EQ(scene_->getDistanceLabel()->getString(), "0 m");
  EXPECT_EQ(scene_->getSoulLabel()->getString(), "0");
  // Right-aligned in their column like every counted value.
  const float panelWidth = scene_->getSoulLabel()->getParent()->getContentSize().width;
  for (const auto& [label, margin] :
       {std::pair{scene_->getDistanceLabel(), 160.0f}, std::pair{scene_->getSoulLabel(), 200.0f}}) {
    // A label's position is its centre, so half the width is added to get its right edge.
    EXPECT_FLOAT_EQ(label->getPositionX() + label->getContentSize().width * 0.5f,
                    panelWidth - margin)
        << label->getString();
  }
  // A tie with the recorded 0 m is a new best; beasts 2, 6 and 11 give
  // three lines, none of which adds a soul.
  stepSeconds(scene_->getTimeline().getMenuAt());
  // The one counting cue comes from the opening. The new best is heard before the lines, and a
  // line that adds nothing fires only its own cue.
  EXPECT_EQ(heardCodes(),
            (std::vector<int>{EventCode::CountingCue, EventCode::BonusClaimCue, EventCode::BonusCue,
                              EventCode::BonusCue, EventCode::BonusCue}));
  EXPECT_EQ(scene_->getSoulLabel()->getString(), "0");
  EXPECT_EQ(scene_->getDistanceLabel()->getString(), "0 m");
}

TEST_F(GameOverSceneTest, ABonusLineShowsItsBeastAndWhatItAdds) {
  endRun(37, 10.0f, {5});  // beasts 5, 6 and 11: 35 % in all
  const std::vector<engine::Node*> lines = bonusLines();
  ASSERT_EQ(lines.size(), 3u);
  // The line carries its beast as user object, and the beast of the first form comes first.
  EXPECT_EQ(lines[0]->getUserObject(), model_->findBeast(5));
  std::vector<std::string> texts;
  for (const auto& child : lines[0]->getChildren()) {
    // Keeps the labels and passes over the line's other children.
    if (auto* label = dynamic_cast<engine::Label*>(child.get())) {
      texts.push_back(label->getString());
    }
  }
  // 35 % of 37 is 12.95, rounded up to 13.
  EXPECT_EQ(texts, (std::vector<std::string>{"Bonus 35%", "+ 13"}));
  EXPECT_EQ(scene_->getTimeline().getShownTotal(), 37 + 13);
}

TEST_F(GameOverSceneTest, TheButtonsWorkOnlyOnceTheShowIsOver) {
  endRun(5, 300.0f);
  const struct {
    size_t index;
    int intent;
  } buttons[] = {{0, EventCode::TryAgainPressed},
                 {1, EventCode::GameOverMenuPressed},
                 {2, EventCode::GameOverUpgradePressed}};
  // Half a second is well within the counting, so the buttons are still hidden.
  stepSeconds(0.5);
  events_->heard.clear();
  // The tap that lands on a hidden button only ends the show.
  tap(button(0));
  EXPECT_TRUE(events_->heard.empty()) << "a hidden button was pressed";
  EXPECT_TRUE(scene_->isShowOver());
  stepSeconds(0.5);
  // All three are pressed in turn on the same scene, so a press must leave the others usable.
  for (const auto& b : buttons) {
    events_->heard.clear();
    tap(button(b.index));
    EXPECT_EQ(heardCodes(), (std::vector<int>{EventCode::ClickCue, b.intent})) << b.index;
  }
}

namespace {

// What a player sees of the game over screen.
struct Shown {
  std::string distance, souls, highScore;
  float distanceRight = 0.0f, soulsRight = 0.0f, highScoreX = 0.0f, highScoreScale = 0.0f;
  bool bestMark = false;
  float bestMarkScale = 0.0f;
  // A line that has faded to nothing does not count, even if it is still marked visible.
  int linesOnScreen = 0;
  bool menuReady = false;
  int shownSouls = 0;

  // Copies every value out of the scene, so a snapshot stays valid after that scene has been
  // replaced by the one it is compared with.
  explicit Shown(const GameOverScene* scene) {
    auto right = [](const engine::Label* label) {
      return label->getPositionX() + label->getContentSize().width * 0.5f;
    };
    distance = scene->getDistanceLabel()->getString();
    souls = scene->getSoulLabel()->getString();
    highScore = scene->getHighScoreLabel()->getString();
    distanceRight = right(scene->getDistanceLabel());
    soulsRight = right(scene->getSoulLabel());
    highScoreX = scene->getHighScoreLabel()->getPositionX();
    highScoreScale = scene->getHighScoreLabel()->getScale();
    bestMark = scene->getBestMark()->isVisible();
    bestMarkScale = scene->getBestMark()->getScale();
    for (const auto& line : scene->getBonusLayer()->getChildren()) {
      linesOnScreen += line->isVisible() && line->getOpacity() > 0 ? 1 : 0;
    }
    const engine::Menu* menu = scene->getMenu();
    // Ready means fully faded in as well, which is stricter than being pressable.
    menuReady = menu->isVisible() && menu->isEnabled() && menu->getOpacity() == 255;
    shownSouls = scene->getShownSouls();
  }
  // The floats are compared exactly, as a cut must land on the very values the show ends with. A
  // new field has to be added here, in the constructor and in the output, or a difference in it
  // goes unnoticed.
  bool operator==(const Shown& o) const {
    return distance == o.distance && souls == o.souls && highScore == o.highScore &&
           distanceRight == o.distanceRight && soulsRight == o.soulsRight &&
           highScoreX == o.highScoreX && highScoreScale == o.highScoreScale &&
           bestMark == o.bestMark && bestMarkScale == o.bestMarkScale &&
           linesOnScreen == o.linesOnScreen && menuReady == o.menuReady &&
           shownSouls == o.shownSouls;
  }
};

// Lets a failed comparison print both screens in readable form.
std::ostream& operator<<(std::ostream& out, const Shown& s) {
  return out << s.distance << " at " << s.distanceRight << ", " << s.souls << " at " << s.soulsRight
             << ", best " << s.highScore << " at " << s.highScoreX << " x" << s.highScoreScale
             << ", mark " << s.bestMark << " x" << s.bestMarkScale << ", " << s.linesOnScreen
             << " lines, menu " << s.menuReady << ", " << s.shownSouls;
}

}  // namespace

// A tap, a click, Enter or Space at any moment of the show leaves the
// screen as the whole show does, and the balance as the run left it.
TEST_F(GameOverSceneTest, CuttingTheShowShortLeavesWhatTheWholeShowLeaves) {
  // The cuts fall in different parts of the show: during the counting, during the new best, in the
  // first bonus line (due at 1.9 s) and before any time has passed. Beasts chosen by one row stay
  // in use for the next, so the row with {5} still has beast 8.
  const struct {
    int highScore;
    int souls;
    float metres;
    std::vector<int> beasts;
    double skipAt;
    engine::KeyCode key;  // Escape: a tap
  } cases[] = {
      {900, 37, 250.5f, {2, 8}, 0.3, engine::KeyCode::Escape},
      {100, 1234, 2500.0f, {2, 8}, 1.3, engine::KeyCode::Enter},
      {100, 10, 250.5f, {5}, 2.0, engine::KeyCode::Space},
      {0, 0, 0.5f, {}, 0.0, engine::KeyCode::Escape},
  };
  for (const auto& c : cases) {
    user()->setHighScore(c.highScore);
    endRun(c.souls, c.metres, c.beasts);
    // Taken after the run was credited; building the scene a second time and cutting it must both
    // leave it alone.
    const int balance = user()->getSoulTotal();
    // The extra 0.1 s makes sure that the fade has ended, as the snapshot needs the menu at full
    // opacity.
    stepSeconds(scene_->getTimeline().getMenuAt() + GameOverTimeline::kMenuFadeSeconds + 0.1);
    const Shown whole(scene_);
    ASSERT_TRUE(whole.menuReady);
    // The same run's screen once more, cut short.
    scene_ = enter(GameOverScene::create(model_));
    stepSeconds(c.skipAt);
    EXPECT_FALSE(scene_->isShowOver());
    // Escape can stand for a touch in the table because that key does not cut the show.
    if (c.key == engine::KeyCode::Escape) {
      director()->getEventDispatcher().dispatchTouchBegan(0, engine::PointF(20.0f, 20.0f));
      director()->getEventDispatcher().dispatchTouchEnded(0, engine::PointF(20.0f, 20.0f));
    } else {
      director()->getEventDispatcher().dispatchKeyPressed(c.key);
    }
    EXPECT_TRUE(scene_->isShowOver());
    // No time is stepped after the cut, so the end state must be there at once, the menu's opacity
    // included.
    EXPECT_EQ(Shown(scene_), whole) << c.souls << " souls, skipped at " << c.skipAt;
    // Runs well past the fade, so that any part of the show still pending would change the screen.
    stepSeconds(GameOverTimeline::kMenuFadeSeconds + 5.0);
    EXPECT_EQ(Shown(scene_), whole) << c.souls << " souls, after the cut";
    EXPECT_EQ(user()->getSoulTotal(), balance);
  }
}

TEST_F(GameOverSceneTest, EachValueStandsOnTheLineOfItsTitleAndTheRowsAreEven) {
  endRun(5, 300.0f);
  stepSeconds(scene_->getTimeline().getMenuAt() + 2.0);
  const engine::Label* values[] = {scene_->getHighScoreLabel(), scene_->getDistanceLabel(),
                                   scene_->getSoulLabel()};
  std::vector<std::pair<std::string, float>> titles;
  for (const auto& child : values[0]->getParent()->getChildren()) {
    const auto* label = dynamic_cast<const engine::Label*>(child.get());
    // Titles are told from values by their left alignment, so another left-aligned label in this
    // panel would join the list. Its order is also checked.
    if (label != nullptr && label->getAlignment() == engine::TextHAlignment::Left) {
      titles.emplace_back(label->getString(), label->getPositionY());
    }
  }
  const std::vector<std::pair<std::string, float>> expected = {
      {"LONGEST RUN:", values[0]->getPositionY()},
      {"DISTANCE:", values[1]->getPositionY()},
      {"SOUL:", values[2]->getPositionY()}};
  EXPECT_EQ(titles, expected);
  EXPECT_FLOAT_EQ(values[0]->getPositionY() - values[1]->getPositionY(),
                  values[1]->getPositionY() - values[2]->getPositionY());
}

TEST_F(GameOverSceneTest, OnlyEnterAndSpaceOfTheKeysCutTheShowShort) {
  endRun(5, 300.0f);
  events_->heard.clear();
  for (engine::KeyCode key : {engine::KeyCode::Up, engine::KeyCode::Escape, engine::KeyCode::M}) {
    director()->getEventDispatcher().dispatchKeyPressed(key);
    EXPECT_FALSE(scene_->isShowOver());
  }
  director()->getEventDispatcher().dispatchKeyPressed(engine::KeyCode::Enter);
  EXPECT_TRUE(scene_->isShowOver());
  // The key that ended the show pressed nothing.
  EXPECT_EQ(heardCount(EventCode::TryAgainPressed), 0);
}

TEST_F(GameOverSceneTest, EscapeIsTheMainMenuButtonOnceTheButtonsShow) {
  endRun(5, 300.0f);
  events_->heard.clear();
  // The buttons are not there yet, so Escape neither fires the intent nor ends the show.
  director()->getEventDispatcher().dispatchKeyPressed(engine::KeyCode::Escape);
  EXPECT_TRUE(events_->heard.empty());
  // Leaves 1.5 s for the buttons after they appear.
  stepSeconds(scene_->getTimeline().getMenuAt() + 1.5);
  events_->heard.clear();
  director()->getEventDispatcher().dispatchKeyPressed(engine::KeyCode::Escape);
  EXPECT_EQ(heardCodes(), (std::vector<int>{EventCode::ClickCue, EventCode::GameOverMenuPressed}));
}

TEST_F(GameOverSceneTest, TheBannerIsHiddenAndTheSheetsGoWithTheScene) {
  // The flag is static, so it is set here instead of relying on what an earlier test left.
  AdmobHelper::isAdShowing = true;
  endRun(1, 1.0f);
  EXPECT_EQ(bridge_->countCalls("hideAd"), 1);
  auto& frames = director()->getSpriteFrameCache();
  // The frame must be present first, or its absence after the change of scene would prove nothing.
  EXPECT_NE(frames.getSpriteFrameByName("best_score.png"), nullptr);
  director()->replaceScene(engine::Scene::create());
  // The replacement takes effect with the next frame.
  stepFrames(1);
  EXPECT_EQ(frames.getSpriteFrameByName("best_score.png"), nullptr);
}
