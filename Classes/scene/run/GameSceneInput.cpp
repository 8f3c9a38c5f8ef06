/*
 * Turns touches, button presses and the move to the background into event codes sent through fire.
 * A drag is kept as two points until the touch ends, when SwipeRule makes a code of it. The button
 * callbacks send the click cue, change what the player sees or may press, and then report the
 * choice. Delayed steps, such as the resume countdown and the start of a run, are action sequences
 * on the scene itself, so their order is fixed by the sequence.
 */
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "model/MainModel.h"
#include "scene/run/GameScene.h"
#include "scene/run/SwipeRule.h"

// Sets only the start point. A tap that never moves therefore reaches codeFor with the zero end
// point that onTouchEnded left behind.
bool GameScene::onTouchBegan(engine::Touch* touch) {
  swipeStart_ = touch->getLocation();
  return true;
}

void GameScene::onTouchMoved(engine::Touch* touch) {
  swipeEnd_ = touch->getLocation();
}

void GameScene::onTouchEnded(engine::Touch*) {
  const int32_t code = SwipeRule::codeFor(swipeStart_, swipeEnd_);
  // Both points go back whatever the drag came to, so the next tap is
  // never read against an old end point.
  swipeStart_ = engine::PointF();
  swipeEnd_ = engine::PointF();
  // Zero means the drag made no swipe, so no event is sent.
  if (code != 0) {
    fire(code);
  }
}

void GameScene::onEnterBackground() {
  // The button stands for whether pausing is allowed at all. resumeCallback shows it only at the
  // end of its countdown, for instance, and a hidden or disabled button must not be pressed on the
  // player's behalf.
  if (model_->getGameState() == GameState::Running && nodes_.pauseButton->isVisible() &&
      nodes_.pauseButton->isEnabled()) {
    pauseCallback(nodes_.pauseButton);
  }
}

void GameScene::pauseCallback(engine::RefCounted*) {
  click();
  showOptionLayer();
  fire(EventCode::PausePressed);
}

void GameScene::resumeCallback(engine::RefCounted*) {
  click();
  hideOptionLayer();
  nodes_.resumeEffect->setVisible(true);
  // Drops a countdown that is still waiting, so ResumeCountdownDone is not sent twice. The tag set
  // at the end is what makes the new sequence findable here.
  stopActionByTag(kResumeTag);
  engine::Action* count = runAction(
      engine::Sequence::create({engine::CallFunc::create([this] {
                                  nodes_.resumeEffect->setAnimation(1, "animation-01", false);
                                }),
                                engine::DelayTime::create(3.0f), engine::CallFunc::create([this] {
                                  // The pause button comes back together with the event, three
                                  // seconds after the animation starts.
                                  nodes_.pauseButton->setVisible(true);
                                  fire(EventCode::ResumeCountdownDone);
                                })}));
  count->setTag(kResumeTag);
}

void GameScene::replayCallback(engine::RefCounted*) {
  click();
  pause();
  fire(EventCode::ReplayPressed);
}

void GameScene::quitCallback(engine::RefCounted*) {
  click();
  // One question at a time: while the prompt exists, another press only clicks.
  if (leavePrompt_) {
    return;
  }
  // The popup's buttons wait behind the question, keys included.
  nodes_.optionMenu->setEnabled(false);
  leavePrompt_ = LeaveRunPrompt::create(model_->getSoulSum(), [this](bool leaves) {
    if (leaves) {
      fire(EventCode::QuitPressed);
    } else {
      // From the next frame on: the key that answered must not also press
      // the popup's resume button, which the scene hears after the panel.
      runAction(engine::CallFunc::create([this] { nodes_.optionMenu->setEnabled(true); }));
    }
  });
  // Without a prompt nobody could answer, so the menu that was just disabled has to be given back
  // at once.
  if (!leavePrompt_) {
    nodes_.optionMenu->setEnabled(true);
    return;
  }
  leavePrompt_->setOnFinished([this] {
    // Taken off the scene before the reference is dropped. The empty leavePrompt_ is also what
    // lets quitCallback ask again.
    leavePrompt_->removeFromParent();
    leavePrompt_.reset();
  });
  addChild(leavePrompt_.get(), kPromptZ);
}

void GameScene::musicCallback(engine::RefCounted*) {
  click();
  fire(EventCode::MusicTogglePressed);
}

void GameScene::soundFXCallback(engine::RefCounted*) {
  click();
  fire(EventCode::EffectsTogglePressed);
}

void GameScene::saveMeCallback(engine::RefCounted*) {
  click();
  // Held until the model answers: a refusal gives both back.
  nodes_.saveButton->setEnabled(false);
  nodes_.giveUpButton->setEnabled(false);
  fire(EventCode::SaveMePressed);
}

void GameScene::giveUpCallback(engine::RefCounted*) {
  click();
  // Both buttons go dead, so the offer cannot be accepted after it was declined.
  nodes_.saveButton->setEnabled(false);
  nodes_.giveUpButton->setEnabled(false);
  fire(EventCode::GiveUpPressed);
}

void GameScene::backCallback(engine::RefCounted*) {
  click();
  fire(EventCode::BackPressed);
}

void GameScene::startGameCallback(engine::RefCounted*) {
  // A second press during the slide-out would start a second run.
  nodes_.shopMenu->setEnabled(false);
  nodes_.itemsMenu->setEnabled(false);
  click();
  fire(EventCode::RunMusicCue);
  // The timeline from the press: the shop closes at 0 seconds, the cut scene shows at 0.5, and the
  // item icons and RunBegin follow at 3.5.
  runAction(
      engine::Sequence::create({engine::CallFunc::create([this] {
                                  hideItemShop();
                                  fire(EventCode::ItemShopClosed);
                                }),
                                engine::DelayTime::create(0.5f), engine::CallFunc::create([this] {
                                  showCutScene();
                                  fire(EventCode::CutSceneCue);
                                }),
                                engine::DelayTime::create(3.0f), engine::CallFunc::create([this] {
                                  initItemStatuses();
                                  fire(EventCode::RunBegin);
                                })}));
}

void GameScene::buyItemCallback(engine::RefCounted*) {
  click();
  // The tag of the selected entry tells the listener what to buy. The outcome returns as
  // ItemBought or ItemBuyRefused, handled in processHudEvent; without a selection nothing is sent.
  if (selectedMenuItem_) {
    fire(EventCode::BuyItemPressed, engine::IntBox::create(selectedMenuItem_->getTag()));
  }
}

void GameScene::giftCallback(engine::RefCounted*) {
  click();
  // Only asks for the ad. The soul display changes when AdRewardGiven arrives, and AdLoadFailed
  // hides the gift.
  model_->showInterstitialAd();
}

void GameScene::closePurchaseCallback() {
  click();
}
