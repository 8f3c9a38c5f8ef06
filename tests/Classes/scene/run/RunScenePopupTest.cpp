/*
 * Works through the popups of a run scene: the item shop, the pause options with settings and
 * leave prompt, the revival offer and the gift. Each test presses buttons or keys, steps frames so
 * that slides and count-downs can pass, and compares the fired codes with the state of the model
 * and the nodes. The frame counts matter, since some buttons appear late and some events come at
 * the end of a wait. Repeated presses are used on purpose, to show that a choice takes effect
 * once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RunSceneTest.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"

namespace {

class RunScenePopupTest : public RunSceneTest {
 protected:
  // The buttons are tagged with their item type; a type without a button gives null.
  engine::MenuItem* itemButton(int type) const {
    return dynamic_cast<engine::MenuItem*>(scene_->getNodes().itemsMenu->getChildByTag(type));
  }
  // Kills the beast: the world holds what it cannot pass.
  void die() {
    // Frames run without input until an obstacle ends the run; the limit stops the loop if none
    // does. The assertion leaves just this helper when it fails, so the calling test goes on.
    for (int i = 0; i < 6000 && model_->getGameState() == GameState::Running; ++i) {
      stepFrames(1);
    }
    ASSERT_EQ(model_->getGameState(), GameState::Stopped);
  }
  // The refusal note shows, centred just under `price`.
  bool isNoteUnder(const engine::Node* price) const {
    const RefusalNote* note = scene_->getNodes().refusalNote;
    // Both points are taken in world space, since the note and the price need not share a parent.
    // The note's top may lie up to 20 below the price's foot.
    const engine::PointF bottom =
        price->convertToWorldSpace(engine::PointF(price->getContentSize().width * 0.5f, 0.0f));
    const engine::PointF top = note->convertToWorldSpace(
        engine::PointF(note->getContentSize().width * 0.5f, note->getContentSize().height));
    EXPECT_EQ(note->getString(), "Not enough souls");
    return note->isVisible() && note->getOpacity() == 255 && std::abs(top.x - bottom.x) < 0.5f &&
           top.y < bottom.y && top.y > bottom.y - 20.0f;
  }
};

TEST_F(RunScenePopupTest, StartRunsTheSequenceOnceHoweverOftenItIsPressed) {
  buildScene();
  clearEvents();
  press(scene_->getNodes().startButton);
  press(scene_->getNodes().startButton);
  stepFrames(10);
  press(scene_->getNodes().startButton);
  const std::vector<int> sequence = {EventCode::ClickCue, EventCode::RunMusicCue,
                                     EventCode::ItemShopClosed, EventCode::CutSceneCue,
                                     EventCode::RunBegin};
  // Codes are kept with their repeats, so a second start would lengthen this list. After 10 frames
  // the first three have come, after 60 the cut scene, and after 360 the beginning of the run.
  EXPECT_EQ(sceneCodesAmong(sequence), std::vector<int>(sequence.begin(), sequence.begin() + 3));
  stepFrames(50);
  EXPECT_EQ(sceneCodesAmong(sequence), std::vector<int>(sequence.begin(), sequence.begin() + 4));
  EXPECT_FALSE(scene_->getNodes().itemShopLayer->isVisible());
  stepFrames(300);
  EXPECT_EQ(sceneCodesAmong(sequence), sequence);
  EXPECT_TRUE(scene_->getNodes().pauseButton->isVisible());
  EXPECT_FALSE(scene_->getNodes().backButton->isVisible());
}

TEST_F(RunScenePopupTest, ChoosingAnItemTwiceClearsTheChoice) {
  buildScene();
  const GameScene::Nodes& n = scene_->getNodes();
  engine::MenuItem* magnet = itemButton(ItemType::Magnet);
  ASSERT_NE(magnet, nullptr);
  clearEvents();
  press(magnet);
  EXPECT_EQ(sceneCodes(), std::vector<int>{EventCode::ChooseItemCue});
  EXPECT_EQ(scene_->getSelectedMenuItem(), magnet);
  EXPECT_TRUE(magnet->isSelected());
  EXPECT_TRUE(n.buyButton->isEnabled());
  EXPECT_EQ(n.itemNameLabel->getString(), model_->findItemShop(ItemType::Magnet)->getName());
  // Choosing another item moves the choice and frees the first button; pressing the chosen one
  // again leaves nothing chosen, so the buy button and both texts must go back to empty as well.
  press(itemButton(ItemType::Protect));
  EXPECT_FALSE(magnet->isSelected());
  press(itemButton(ItemType::Protect));
  EXPECT_EQ(scene_->getSelectedMenuItem(), nullptr);
  EXPECT_FALSE(n.buyButton->isEnabled());
  EXPECT_EQ(n.itemNameLabel->getString(), "");
  EXPECT_EQ(n.itemDescriptionLabel->getString(), "");
}

TEST_F(RunScenePopupTest, BuyingPaysAndLocksTheKindRefusalPulsesTheCounter) {
  // Enough for the first item but, once its price is paid, too little for the second.
  model_->getUser()->setSoulTotal(700);
  buildScene();
  const GameScene::Nodes& n = scene_->getNodes();
  const int price = model_->findItemShop(ItemType::Double)->getBuyCost();
  press(itemButton(ItemType::Double));
  clearEvents();
  press(n.buyButton);
  EXPECT_EQ(sceneCodes().front(), EventCode::ClickCue);
  EXPECT_TRUE(sceneFired(EventCode::BuyItemPressed));
  EXPECT_EQ(model_->getUser()->getSoulTotal(), 700 - price);
  // A bought kind cannot be bought again, and the choice is dropped so that the buy button has
  // nothing left to buy.
  EXPECT_FALSE(itemButton(ItemType::Double)->isEnabled());
  EXPECT_EQ(scene_->getSelectedMenuItem(), nullptr);
  EXPECT_FALSE(n.buyButton->isEnabled());
  EXPECT_TRUE(n.changeLabel->isVisible());
  EXPECT_EQ(n.changeLabel->getString(), "-" + std::to_string(price));

  // Another kind still works; one the player cannot pay is refused.
  stepFrames(150);
  press(itemButton(ItemType::Tsunami));
  clearEvents();
  EXPECT_FALSE(n.refusalNote->isVisible());
  press(n.buyButton);
  EXPECT_TRUE(sceneFired(EventCode::NotEnoughSoulsCue));
  // The 150 frames before let the count of the first purchase run out, so an action on the label
  // here belongs to the refusal.
  EXPECT_GT(n.soulLabel->getNumberOfRunningActions(), 0);
  EXPECT_EQ(model_->getUser()->getSoulTotal(), 700 - price);
  EXPECT_TRUE(isNoteUnder(n.buyButton));
}

TEST_F(RunScenePopupTest, PauseAndResumeWithItsCountdown) {
  buildScene();
  playIntro();
  const GameScene::Nodes& n = scene_->getNodes();
  clearEvents();
  press(n.pauseButton);
  EXPECT_EQ(sceneCodes(), (std::vector<int>{EventCode::ClickCue, EventCode::PausePressed}));
  EXPECT_EQ(model_->getGameState(), GameState::Paused);
  // With the scene's step off the schedule the run stands still, while frames still move the
  // popup.
  EXPECT_FALSE(scene_->isStepScheduled());
  EXPECT_TRUE(n.optionLayer->isOpen());
  EXPECT_FALSE(n.pauseButton->isVisible());
  stepFrames(30);
  clearEvents();
  press(n.resumeButton);
  // A second press while the popup slides away does nothing.
  press(n.resumeButton);
  EXPECT_EQ(sceneCodes(), std::vector<int>{EventCode::ClickCue});
  // The count-down lasts 300 frames: at 299 nothing has fired, two frames later the event has come
  // once and the pause button is back.
  stepFrames(299);
  EXPECT_FALSE(sceneFired(EventCode::ResumeCountdownDone));
  stepFrames(2);
  EXPECT_EQ(sceneCodesAmong({EventCode::ResumeCountdownDone}).size(), 1u);
  EXPECT_TRUE(n.pauseButton->isVisible());
  EXPECT_FALSE(n.optionLayer->isVisible());
  EXPECT_EQ(model_->getGameState(), GameState::Running);
}

TEST_F(RunScenePopupTest, OptionButtonsFireTheirEvents) {
  buildScene();
  playIntro();
  const GameScene::Nodes& n = scene_->getNodes();
  press(n.pauseButton);
  stepFrames(30);
  const struct {
    engine::MenuItem* button;
    int code;
  } cases[] = {
      {n.musicToggle, EventCode::MusicTogglePressed},
      {n.soundToggle, EventCode::EffectsTogglePressed},
      {n.restartButton, EventCode::ReplayPressed},
  };
  // activate, not press: with the shipped pictures the toggles overlap the
  // restart button, and the front-most takes a touch.
  for (const auto& c : cases) {
    // Cleared for each button, so the list holds just its click and its own code.
    clearEvents();
    c.button->activate();
    EXPECT_EQ(sceneCodes(), (std::vector<int>{EventCode::ClickCue, c.code})) << c.code;
  }
  // One activation has moved the toggle from its first face to its second.
  EXPECT_EQ(n.musicToggle->getSelectedIndex(), 1);
}

// The settings open over the paused run, which stays paused under them;
// back closes them onto the option popup again, and resume still resumes.
TEST_F(RunScenePopupTest, SettingsOpenOverThePausedRunAndBackReturnsToTheOptions) {
  buildScene();
  playIntro();
  const GameScene::Nodes& n = scene_->getNodes();
  press(n.pauseButton);
  stepFrames(30);
  clearEvents();
  press(n.settingsButton);
  EXPECT_EQ(sceneCodes(), (std::vector<int>{EventCode::ClickCue, EventCode::RunSettingsPressed}));
  EXPECT_TRUE(n.settingsLayer->isVisible());
  EXPECT_TRUE(n.settingsLayer->isOpen());
  EXPECT_EQ(model_->getGameState(), GameState::Paused);
  // Back is the settings' own now, not the option popup's resume.
  clearEvents();
  director()->getEventDispatcher().dispatchKeyPressed(engine::KeyCode::Escape);
  EXPECT_EQ(sceneCodes(), std::vector<int>{EventCode::ClickCue});
  EXPECT_FALSE(n.settingsLayer->isVisible());
  EXPECT_TRUE(n.optionLayer->isOpen());
  EXPECT_EQ(model_->getGameState(), GameState::Paused);
  clearEvents();
  director()->getEventDispatcher().dispatchKeyPressed(engine::KeyCode::Escape);
  // One frame more than the count-down, which shows that this second Escape reached the option
  // popup and resumed the run.
  stepFrames(301);
  EXPECT_EQ(sceneCodesAmong({EventCode::ResumeCountdownDone}).size(), 1u);
}

TEST_F(RunScenePopupTest, QuitAndBackFireTheirEvents) {
  buildScene();
  clearEvents();
  press(scene_->getNodes().backButton);
  EXPECT_EQ(sceneCodes(), (std::vector<int>{EventCode::ClickCue, EventCode::BackPressed}));
  // Called directly, without the popup being open. It fires nothing yet but opens the leave
  // prompt, and QuitPressed comes with the answer.
  scene_->quitCallback(nullptr);
  ASSERT_NE(scene_->getLeavePrompt(), nullptr);
  scene_->getLeavePrompt()->answer(true);
  EXPECT_EQ(sceneCodesAmong({EventCode::QuitPressed}).size(), 1u);
}

// Leaving from the pause popup asks first, with what the run loses; Esc and Play on go back
// to the popup, whose buttons wait meanwhile, and Enter leaves.
TEST_F(RunScenePopupTest, LeavingARunAsksFirst) {
  // One soul takes the singular, and thousands are split by a dot as on the counter.
  EXPECT_EQ(LeaveRunPrompt::lossText(85), "Its 85 souls are lost.");
  EXPECT_EQ(LeaveRunPrompt::lossText(1), "Its 1 soul is lost.");
  EXPECT_EQ(LeaveRunPrompt::lossText(1500), "Its 1.500 souls are lost.");
  buildScene();
  playIntro();
  const GameScene::Nodes& n = scene_->getNodes();
  press(n.pauseButton);
  stepFrames(30);
  // Escape has to come first: it returns to the popup, whose quit button is then pressed again.
  // Enter leaves for good, so the menu stays disabled after it.
  for (engine::KeyCode answer : {engine::KeyCode::Escape, engine::KeyCode::Enter}) {
    clearEvents();
    press(n.quitButton);
    ASSERT_NE(scene_->getLeavePrompt(), nullptr);
    EXPECT_FALSE(n.optionMenu->isEnabled());
    director()->getEventDispatcher().dispatchKeyPressed(answer);
    stepFrames(1);
    EXPECT_EQ(scene_->getLeavePrompt(), nullptr);
    const bool leaves = answer == engine::KeyCode::Enter;
    EXPECT_EQ(sceneCodesAmong({EventCode::QuitPressed}).size(), leaves ? 1u : 0u);
    EXPECT_FALSE(sceneFired(EventCode::ResumeCountdownDone));
    // Resuming closes the popup at once, so its being open shows that the prompt kept the key for
    // itself.
    EXPECT_TRUE(n.optionLayer->isOpen());
    EXPECT_EQ(n.optionMenu->isEnabled(), !leaves);
  }
}

TEST_F(RunScenePopupTest, RevivalOfferShowsItsCostAndGivingUpFiresOnce) {
  buildScene();
  playIntro();
  die();
  const GameScene::Nodes& n = scene_->getNodes();
  EXPECT_TRUE(n.revivalLayer->isVisible());
  EXPECT_EQ(n.saveLabel->getString(), "SAVE ME!\n500");
  EXPECT_FALSE(n.saveButton->isVisible());
  // The buttons come late, after the offer has been on screen for a while; a press before that
  // would find none.
  stepFrames(225);
  EXPECT_TRUE(n.saveButton->isVisible());
  EXPECT_TRUE(sceneFired(EventCode::MusicDimCue));
  clearEvents();
  press(n.giveUpButton);
  press(n.giveUpButton);
  // The first answer settles the offer, so neither the second press nor the other button may fire
  // after it.
  press(n.saveButton);
  EXPECT_EQ(sceneCodesAmong({EventCode::GiveUpPressed, EventCode::SaveMePressed}),
            std::vector<int>{EventCode::GiveUpPressed});
}

TEST_F(RunScenePopupTest, EscapeOnTheRevivalOfferGivesUp) {
  buildScene();
  playIntro();
  die();
  stepFrames(225);
  // Escape presses the button that is shown, so it has to be visible before the key is sent.
  ASSERT_TRUE(scene_->getNodes().giveUpButton->isVisible());
  clearEvents();
  director()->getEventDispatcher().dispatchKeyPressed(engine::KeyCode::Escape);
  EXPECT_EQ(sceneCodesAmong({EventCode::ClickCue, EventCode::GiveUpPressed,
                             EventCode::SaveMePressed, EventCode::PausePressed}),
            (std::vector<int>{EventCode::ClickCue, EventCode::GiveUpPressed}));
}

TEST_F(RunScenePopupTest, SavingWithoutSoulsIsRefusedAndWithSoulsRevives) {
  model_->getUser()->setSoulTotal(0);
  buildScene();
  playIntro();
  die();
  const GameScene::Nodes& n = scene_->getNodes();
  stepFrames(225);
  EXPECT_EQ(n.revivalBalance->getString(), "You have 0 souls");
  // The gift taken on the offer raises the balance shown by the price.
  model_->onAdClosed();
  EXPECT_EQ(n.revivalBalance->getString(), "You have 100 souls");
  // Takes the gift's 100 back, so the save is refused for want of souls.
  model_->getUser()->setSoulTotal(0);
  clearEvents();
  press(n.saveButton);
  EXPECT_TRUE(sceneFired(EventCode::NotEnoughSoulsCue));
  EXPECT_TRUE(isNoteUnder(n.revivalBalance));
  // A refusal must not settle the offer: both buttons stay usable, so the player can still pay
  // later or give up.
  EXPECT_TRUE(n.saveButton->isEnabled());
  EXPECT_TRUE(n.giveUpButton->isEnabled());

  model_->getUser()->setSoulTotal(2000);
  clearEvents();
  press(n.saveButton);
  press(n.saveButton);
  EXPECT_EQ(sceneCodesAmong({EventCode::SaveMePressed}).size(), 1u);
  // 2000 - 500 = 1500. A second press that counted would have taken another 500.
  EXPECT_EQ(model_->getUser()->getSoulTotal(), 1500);
  stepFrames(310);
  EXPECT_FALSE(n.revivalLayer->isVisible());
  EXPECT_TRUE(n.pauseButton->isVisible());
  EXPECT_EQ(sceneCodesAmong(
                {EventCode::MusicRestoreCue, EventCode::RevivalCue, EventCode::RevivalFinished}),
            (std::vector<int>{EventCode::MusicRestoreCue, EventCode::RevivalCue,
                              EventCode::RevivalFinished}));
  EXPECT_EQ(model_->getGameState(), GameState::Running);
}

TEST_F(RunScenePopupTest, GiftAsksForAnAdvertisement) {
  buildScene();
  // Drops the calls made while the scene was built, so the one counted below is the gift's
  // request.
  bridge_->clear();
  clearEvents();
  scene_->giftCallback(nullptr);
  EXPECT_EQ(sceneCodes(), std::vector<int>{EventCode::ClickCue});
  EXPECT_EQ(bridge_->getCalls().size(), 1u);
}

}  // namespace
