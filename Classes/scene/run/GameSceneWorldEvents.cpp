/*
 * Turns the model's world events into changes on the scene's nodes. processWorldEvent picks a
 * handler by the event's code; some handlers read the event's payload, others ask model_ for the
 * present player, tsunami or map block and cope with null. They share nodes_, and the actions they
 * start go on after they return, which is why the player handlers stop the beasts' actions before
 * anything else. Game state changes switch the frame step and the moving nodes together.
 */
#include "engine/actions/Blink.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "model/MainModel.h"
#include "scene/run/GameScene.h"

void GameScene::processWorldEvent(int32_t code, engine::RefCounted* data) {
  // Null both when the event has no payload and when the payload is of another kind, so each case
  // that reads the box tests it first.
  auto* box = dynamic_cast<engine::IntBox*>(data);
  switch (code) {
    case EventCode::MapTypeLeft:
    case EventCode::MapTypeComing:
      if (box != nullptr) {
        mapEvent(code, box->getValue());
      }
      break;
    case EventCode::MapChanged:
      // Takes effect just while no map is shown yet (type 0); with a map on screen the event
      // changes nothing here.
      if (shownMapType_ == 0 && model_->getCurrentMap() != nullptr) {
        showMapPictures(model_->getCurrentMap()->getType());
      }
      break;
    case EventCode::TutorialStepDone:
      nodes_.tutorialLayer->removeAllChildren();
      break;
    case EventCode::TutorialPrompt:
      // A missing payload becomes step 0, which showTutorial turns away with a warning instead of
      // indexing its pictures.
      showTutorial(box != nullptr ? box->getValue() : 0);
      break;
    case EventCode::PlayStarted:
      nodes_.pauseButton->setVisible(true);
      showHUD();
      showItemStatuses();
      break;
    case EventCode::GameStateChanged:
      processGameState();
      break;
    case EventCode::TsunamiCreated:
      if (Tsunami* tsunami = model_->getTsunami()) {
        nodes_.tsunami->setPosition(tsunami->getPosition());
      }
      break;
    case EventCode::PlayerTypeChanged:
      processPlayerTransform();
      break;
    case EventCode::PlayerDied:
      processPlayerDie();
      shakeRoot(0.8f);
      break;
    case EventCode::MilestoneRecord:
      nodes_.milestoneBanner->runAction(engine::Sequence::create(
          {engine::Show::create(), engine::DelayTime::create(3.0f), engine::Hide::create()}));
      break;
    case EventCode::MapObjectsAdded:
      // The payload is the model's own list, which it goes on changing:
      // copy its members, never keep the list.
      if (auto* objects = dynamic_cast<engine::RefList<GameObject>*>(data)) {
        for (const auto& object : *objects) {
          gameObjectList_->pushBack(object.get());
        }
      }
      break;
    case EventCode::MapGateAdded:
      addGate();
      break;
    case EventCode::TsunamiFrozen:
      nodes_.tsunami->setAnimation(1, "animation-02", false);
      fire(EventCode::TsunamiFrozenCue);
      break;
    case EventCode::TsunamiWarning:
      warnOfTsunami();
      break;
    case EventCode::Revived:
      hideRevivalLayer();
      break;
    default:
      break;
  }
}

// Builds the words for one form, and returns an empty string for a form outside the three. Form 1
// with a keyboard gives "Swipe up or press Up: wings", without one "Swipe up: wings".
std::string GameScene::tutorialHint(int form, bool keyboard) {
  const struct {
    const char* swipe;
    const char* key;
    const char* name;
  } kHints[] = {{"up", "Up", "wings"}, {"right", "Right", "power"}, {"down", "Down", "tiny"}};
  if (form < PlayerType::Wings || form > PlayerType::Tiny) {
    return "";
  }
  // Forms count from 1 and the table from 0, so the rows must stay in the order of the PlayerType
  // values.
  const auto& hint = kHints[form - 1];
  std::string text = std::string("Swipe ") + hint.swipe;
  if (keyboard) {
    text += std::string(" or press ") + hint.key;
  }
  return text + ": " + hint.name;
}

void GameScene::showTutorial(int step) {
  static const char* const kPictures[] = {"tut_swipe_up.png", "tut_swipe_right.png",
                                          "tut_swipe_down.png"};
  // Steps share their numbers with the forms: step 2 shows the picture for swiping right and,
  // through tutorialHint, the words for the power form. The test also keeps the index below within
  // the three pictures.
  if (step < 1 || step > 3) {
    engine::logWarning("GameScene: no tutorial picture for step %d", step);
    return;
  }
  engine::Sprite* prompt = picture(kPictures[step - 1]);
  prompt->setPosition(visible_.width / 2.0f, visible_.height / 2.0f);
  // The picture alone does not say which form a swipe brings, nor that a
  // key does the same.
  engine::Label* hint =
      factory_.createLabel(tutorialHint(step, engine::Director::getInstance()->isKeyboardPresent()),
                           36.0f, engine::TextHAlignment::Center);
  hint->enableOutline(engine::ColorRGBA(0, 0, 0, 255), 3.0f);
  // Above the picture, in the sky: below it the beast's head would cover
  // the words.
  hint->setPosition(prompt->getContentSize().width * 0.5f,
                    prompt->getContentSize().height + hint->getContentSize().height * 0.5f);
  // As a child of the picture the hint is placed in the picture's own coordinates: over a picture
  // 200 high, a hint 40 high has its centre at 220.
  prompt->addChild(hint);
  prompt->runAction(fadeLoop(0.5f, 1.0f));
  nodes_.tutorialLayer->addChild(prompt);
}

void GameScene::addGate() {
  MapBlock* last = model_->getLastMapBlock();
  if (last == nullptr) {
    engine::logWarning("GameScene: a gate without a map block to stand on");
    return;
  }
  engine::Sprite* gate = picture("gate.png");
  // Centres the gate on the last block across and on the visible area in height: a block at x 1000
  // and 400 wide puts it at x 1200.
  gate->setPosition(last->getX() + last->getWidth() * 0.5f, visible_.height / 2.0f);
  gate->setUserObject(engine::BoolBox::create(true));
  nodes_.gateLayer->addChild(gate, 1, kGateTag);
}

void GameScene::warnOfTsunami() {
  nodes_.tsunami->setAnimation(1, "animation-01", true);
  // Hidden again at the start so that a repeated warning shows the flash after the two pulses, not
  // before them.
  nodes_.warningFlash->setVisible(false);
  nodes_.warningIcon->setVisible(true);
  // The steps run in order: two pulses, then the flash with the warning cue, then 3 seconds later
  // the icon goes and the end cue fires.
  nodes_.warningIcon->runAction(engine::Sequence::create(
      {pulse(1.2f, 0.2f, 0.2f), pulse(1.2f, 0.2f, 0.2f), engine::CallFunc::create([this] {
         nodes_.warningFlash->setVisible(true);
         fire(EventCode::TsunamiWarningCue);
       }),
       engine::DelayTime::create(3.0f), engine::CallFunc::create([this] {
         nodes_.warningIcon->setVisible(false);
         fire(EventCode::TsunamiWarningEndCue);
       })}));
}

void GameScene::processGameState() {
  switch (model_->getGameState()) {
    case GameState::Running:
      // The flag keeps a repeated Running from scheduling the step twice. Stopped and Paused clear
      // it, so the next Running schedules the step again.
      if (!stepScheduled_) {
        scheduleStep(kStepPriority);
        stepScheduled_ = true;
      }
      resume();
      break;
    case GameState::Stopped:
      showRevivalLayer();
      unscheduleStep();
      stepScheduled_ = false;
      pause();
      break;
    case GameState::Paused:
      unscheduleStep();
      stepScheduled_ = false;
      pause();
      break;
    default:
      break;
  }
}

// The one list of what freezes and thaws, shared by pause and resume so that both reach the same
// kinds of node. Children of the three layers are picked up at the time of the call; a moving node
// kept elsewhere has to be added here.
void GameScene::forEachMovingNode(const std::function<void(engine::Node*)>& apply) {
  apply(nodes_.tsunami);
  for (engine::SkeletonNode* beast : nodes_.beasts) {
    apply(beast);
  }
  for (engine::Layer* layer : {nodes_.objectLayer, nodes_.soulLayer, nodes_.itemStatusLayer}) {
    for (const auto& child : layer->getChildren()) {
      apply(child.get());
    }
  }
}

void GameScene::pause() {
  // The qualified call runs Node's own version even where a subclass overrides it; resume does the
  // same, so the two stay a pair.
  forEachMovingNode([](engine::Node* node) { node->Node::pause(); });
}

void GameScene::resume() {
  forEachMovingNode([](engine::Node* node) { node->Node::resume(); });
}

void GameScene::processPlayerTransform() {
  Player* player = model_->getPlayer();
  // All beasts are cleared, not just the previous form's, because a change may come while an
  // earlier form's delayed appearance is still waiting; stopping its actions keeps two beasts from
  // showing together.
  for (engine::SkeletonNode* beast : nodes_.beasts) {
    beast->stopAllActions();
    beast->setVisible(false);
  }
  const int type = player != nullptr ? player->getType() : 0;
  // No player counts as type 0 and leaves here too, with all beasts hidden. The test also guards
  // the type - 1 index into the beasts and the cues.
  if (type < PlayerType::Wings || type > PlayerType::Tiny) {
    return;
  }
  engine::SkeletonNode* beast = nodes_.beasts[type - 1];
  // The player is asked for again inside each callback, since it may have moved or gone during the
  // 0.3 seconds between the effect and the beast.
  beast->runAction(engine::Sequence::create(
      {engine::CallFunc::create([this] {
         Player* now = model_->getPlayer();
         nodes_.transformEffect->setScale(0.5f);
         nodes_.transformEffect->setAnimation(1, "animation", false);
         if (now != nullptr) {
           nodes_.transformEffect->setPosition(now->getCenterPosition());
         }
         nodes_.transformEffect->setVisible(true);
       }),
       engine::DelayTime::create(0.3f), engine::CallFunc::create([this, beast] {
         beast->setVisible(true);
         if (Player* now = model_->getPlayer()) {
           beast->setPosition(now->getPosition());
         }
       })}));
  static const int32_t kCues[] = {EventCode::WingsFormCue, EventCode::PowerFormCue,
                                  EventCode::TinyFormCue};
  // Fires at once, ahead of the beast's appearance; the cues follow the same order as the beasts.
  fire(kCues[type - 1]);
}

void GameScene::processPlayerDie() {
  for (engine::SkeletonNode* beast : nodes_.beasts) {
    beast->stopAllActions();
    beast->setVisible(false);
  }
  // The other effects are hidden before the death effect is set up, so the later setVisible(true)
  // has the last word on it.
  for (const auto& effect : nodes_.effectLayer->getChildren()) {
    effect->setVisible(false);
  }
  Player* player = model_->getPlayer();
  const int type = player != nullptr ? player->getType() : 0;
  if (type == PlayerType::Power) {
    nodes_.dieEffect->setScale(1.0f);
  } else if (type == PlayerType::Wings || type == PlayerType::Tiny) {
    // With no player, or an unknown type, the effect keeps the scale and position it had.
    nodes_.dieEffect->setScale(0.5f);
  }
  nodes_.dieEffect->setAnimation(1, "animation-01", false);
  if (player != nullptr) {
    nodes_.dieEffect->setPosition(player->getCenterPosition());
  }
  nodes_.dieEffect->setVisible(true);
  fire(EventCode::DieCue);
}

void GameScene::processPlayerRevival() {
  for (engine::SkeletonNode* beast : nodes_.beasts) {
    beast->stopAllActions();
    beast->setVisible(false);
  }
  Player* player = model_->getPlayer();
  if (player == nullptr) {
    return;
  }
  nodes_.dieEffect->setPosition(player->getCenterPosition());
  nodes_.dieEffect->setVisible(true);
  const int type = player->getType();
  if (type < PlayerType::Wings || type > PlayerType::Tiny) {
    return;
  }
  nodes_.dieEffect->setScale(type == PlayerType::Power ? 1.0f : 0.5f);
  engine::SkeletonNode* beast = nodes_.beasts[type - 1];
  beast->setPosition(player->getPosition());
  // Plays the second death animation for 0.9 seconds before the beast appears and blinks. The
  // sequence runs on the beast itself, so a later stopAllActions, as on a death or a change of
  // form, cancels whatever is left of it.
  beast->runAction(
      engine::Sequence::create({engine::CallFunc::create([this] {
                                  nodes_.dieEffect->setAnimation(1, "animation-02", false);
                                }),
                                engine::DelayTime::create(0.9f),
                                engine::CallFunc::create([beast] { beast->setVisible(true); }),
                                engine::Blink::create(3.0f, 9)}));
}
