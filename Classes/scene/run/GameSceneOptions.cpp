/*
 * Builds and drives three popups of the run scene: the pause options, the settings opened from
 * them, and the choice between being saved and giving up. The create methods put the nodes into
 * nodes_, and the show and hide methods then move, fade and enable them, so each create has to
 * come before its show. Much of the flow lives in action sequences: a hide method returns at once,
 * and callbacks finish the work later. Soul numbers and switch states come from the model's user,
 * who may be null.
 */
#include "action/AppHelper.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/LayerColor.h"
#include "framework/EventCode.h"
#include "model/MainModel.h"
#include "platform/DeviceSettings.h"
#include "scene/menu/BackButtonLayer.h"
#include "scene/menu/SettingsPanel.h"
#include "scene/run/GameScene.h"

namespace {

// Times the option popup's slides and the HUD's slides around the revival layer.
constexpr float kSlideSeconds = 0.2f;

engine::MenuItemToggle* toggle(NodeFactory& factory, bool on, engine::MenuItem::Callback callback) {
  engine::MenuItemToggle* item =
      factory.createToggle({"button_toggle_on.png", "button_toggle_off.png"}, std::move(callback));
  // Index 0 is the on picture because of the order of the two file names above; swapping them
  // would invert the switches.
  item->setSelectedIndex(on ? 0 : 1);
  return item;
}

}  // namespace

// Builds the popup below the screen with its menu disabled, so it takes no presses until
// showOptionLayer slides it in.
void GameScene::createOptionLayer() {
  nodes_.optionLayer = PopupLayer::create();
  engine::Sprite* background = picture("background_option.png");
  const engine::SizeF size = background->getContentSize();
  nodes_.optionLayer->setContentSize(size);
  background->setPosition(size.width / 2.0f, size.height / 2.0f);
  nodes_.optionLayer->addChild(background);
  // Centred across and one full height down: on a screen 1280 wide, a popup of 600 by 700 gets x
  // 340 and y -700.
  nodes_.optionLayer->setPosition(visible_.width * 0.5f - size.width * 0.5f, -size.height);

  nodes_.resumeButton = button("button_resume_normal.png", "button_resume_selected.png", "",
                               &GameScene::resumeCallback);
  nodes_.resumeButton->setPosition(size.width - 265.0f, size.height - 130.0f);
  nodes_.restartButton = button("button_restart_normal.png", "button_restart_selected.png", "",
                                &GameScene::replayCallback);
  // Each button is placed from the one before it and lowered by its own height, so moving the
  // resume button moves the whole column. With resume at y 570 and heights of 100, restart lands
  // at 470 and quit at 370.
  nodes_.restartButton->setPosition(
      nodes_.resumeButton->getPositionX(),
      nodes_.resumeButton->getPositionY() - nodes_.restartButton->getContentSize().height);
  nodes_.quitButton =
      button("button_quit_normal.png", "button_quit_selected.png", "", &GameScene::quitCallback);
  nodes_.quitButton->setPosition(
      nodes_.restartButton->getPositionX(),
      nodes_.restartButton->getPositionY() - nodes_.quitButton->getContentSize().height);
  User* user = model_->getUser();
  // With no user the switch starts as on, and the music switch below follows the same rule.
  nodes_.soundToggle = toggle(factory_, user == nullptr || user->getIsEffectOn(),
                              [this](engine::RefCounted* sender) { soundFXCallback(sender); });
  nodes_.soundToggle->setPosition(219.0f, size.height * 0.5f + 20.0f);
  nodes_.musicToggle = toggle(factory_, user == nullptr || user->getIsMusicOn(),
                              [this](engine::RefCounted* sender) { musicCallback(sender); });
  nodes_.musicToggle->setPosition(
      nodes_.soundToggle->getPositionX() + nodes_.soundToggle->getContentSize().width + 27.0f,
      nodes_.soundToggle->getPositionY());
  // Under the two switches, in the middle of their well.
  nodes_.settingsButton =
      button("button_settings_wide_normal.png", "button_settings_wide_selected.png", "",
             &GameScene::settingsCallback);
  // Needs both switches in place first: with sound at x 219 and 150 wide, music sits at 396 and
  // this button at 307.5.
  nodes_.settingsButton->setPosition(
      (nodes_.soundToggle->getPositionX() + nodes_.musicToggle->getPositionX()) * 0.5f,
      nodes_.soundToggle->getPositionY() - 130.0f);
  nodes_.optionMenu = engine::Menu::create(static_cast<engine::MenuItem*>(nodes_.resumeButton),
                                           static_cast<engine::MenuItem*>(nodes_.restartButton),
                                           static_cast<engine::MenuItem*>(nodes_.quitButton),
                                           static_cast<engine::MenuItem*>(nodes_.musicToggle),
                                           static_cast<engine::MenuItem*>(nodes_.soundToggle),
                                           static_cast<engine::MenuItem*>(nodes_.settingsButton));
  nodes_.optionMenu->setPosition(0.0f, 0.0f);
  nodes_.optionMenu->setEnabled(false);
  background->addChild(nodes_.optionMenu);
}

// Raises the popup from wherever it stands, even partway through a slide down. The pause button
// goes away here, and hideOptionLayer leaves it as it is.
void GameScene::showOptionLayer() {
  nodes_.pauseButton->setVisible(false);
  PopupLayer* options = nodes_.optionLayer;
  // A slide started by hideOptionLayer ends in Hide; left running, it would hide the popup after
  // it was reopened.
  options->stopAllActions();
  options->setVisible(true);
  options->open(nullptr);
  nodes_.optionMenu->setEnabled(true);
  // The popup's middle ends 50 above the screen's middle: for a screen 720 high and a popup 500
  // high, y is 360 - 250 + 50 = 160.
  options->runAction(engine::MoveTo::create(
      kSlideSeconds,
      engine::PointF(options->getPositionX(),
                     visible_.height * 0.5f - options->getContentSize().height * 0.5f + 50.0f)));
}

void GameScene::hideOptionLayer() {
  PopupLayer* options = nodes_.optionLayer;
  // Nothing in the popup may be pressed again while it slides away.
  nodes_.optionMenu->setEnabled(false);
  options->close();
  // Drops an opening slide still under way, so that two moves do not pull the popup to different
  // places.
  options->stopAllActions();
  // Hide comes last, so the popup stays visible while it moves.
  options->runAction(engine::Sequence::create(
      {engine::MoveTo::create(kSlideSeconds, engine::PointF(options->getPositionX(),
                                                            -options->getContentSize().height)),
       engine::Hide::create()}));
}

// Covers the whole visible area and does not slide. The panel reports through fire, so its events
// take the same route as the scene's own.
void GameScene::createSettingsLayer() {
  nodes_.settingsLayer = PopupLayer::create();
  nodes_.settingsLayer->setContentSize(visible_);
  // At 235 of 255 the sheet is about 92 percent opaque, so the scene behind it shows only faintly.
  nodes_.settingsLayer->addChild(
      engine::LayerColor::create(engine::ColorRGBA(0, 0, 0, 235), visible_.width, visible_.height));
  nodes_.settingsLayer->addChild(SettingsPanel::create(
      factory_, visible_, [this](int code, engine::RefCounted* data) { fire(code, data); }));
  nodes_.settingsLayer->addChild(BackButtonLayer::create(
      factory_, [this](engine::RefCounted* sender) { closeSettingsCallback(sender); }));
}

// The option popup is neither closed nor moved here, so closing the settings leads back to it.
void GameScene::settingsCallback(engine::RefCounted*) {
  click();
  fire(EventCode::RunSettingsPressed);
  nodes_.settingsLayer->setVisible(true);
  nodes_.settingsLayer->open(nodes_.optionLayer);
}

void GameScene::closeSettingsCallback(engine::RefCounted*) {
  click();
  nodes_.settingsLayer->close();
  nodes_.settingsLayer->setVisible(false);
  // Saves on each closing, whether or not anything was changed.
  DeviceSettings::getInstance()->save();
}

// Builds the choice under a shadow picture that starts fully transparent. The cost and the balance
// are written by showRevivalLayer, since they can differ from one showing to the next.
void GameScene::createRevivalLayer() {
  nodes_.revivalLayer = PopupLayer::create();
  nodes_.shadow = picture("background_shadow.png");
  nodes_.shadow->setPosition(visible_.width / 2.0f, visible_.height / 2.0f);
  nodes_.shadow->setOpacity(0);
  nodes_.revivalLayer->addChild(nodes_.shadow);
  // Both choices use the same pictures and are told apart by their labels. They stand 168 to
  // either side of the middle, at 472 and 808 on a screen 1280 wide.
  nodes_.saveButton = button("button_revival_normal.png", "button_revival_selected.png", "",
                             &GameScene::saveMeCallback);
  nodes_.saveButton->setPosition(visible_.width * 0.5f - 168.0f, visible_.height * 0.5f);
  nodes_.giveUpButton = button("button_revival_normal.png", "button_revival_selected.png", "",
                               &GameScene::giveUpCallback);
  nodes_.giveUpButton->setPosition(visible_.width * 0.5f + 168.0f, visible_.height * 0.5f);
  engine::Menu* menu = engine::Menu::create(static_cast<engine::MenuItem*>(nodes_.saveButton),
                                            static_cast<engine::MenuItem*>(nodes_.giveUpButton));
  menu->setPosition(0.0f, 0.0f);
  nodes_.revivalLayer->addChild(menu);

  const engine::SizeF size = nodes_.saveButton->getContentSize();
  engine::Sprite* highlight = picture("button_revival_highlight.png");
  highlight->setPosition(size.width * 0.5f, 32.0f);
  highlight->runAction(fadeLoop(1.0f, 1.0f));
  nodes_.saveButton->addChild(highlight);
  const engine::ColorRGBA black(0, 0, 0, 255);
  nodes_.saveLabel = factory_.createLabel("SAVE ME!\n", 32.0f, engine::TextHAlignment::Center);
  nodes_.saveLabel->enableShadow(black, engine::SizeF(2.0f, -3.0f), 2.0f);
  nodes_.saveLabel->setPosition(size.width / 2.0f, size.height / 2.0f);
  nodes_.saveButton->addChild(nodes_.saveLabel);
  engine::Label* giveUp = factory_.createLabel("GIVE UP!!!", 32.0f, engine::TextHAlignment::Center);
  giveUp->enableShadow(black, engine::SizeF(2.0f, -3.0f), 2.0f);
  const engine::SizeF other = nodes_.giveUpButton->getContentSize();
  giveUp->setPosition(other.width / 2.0f, other.height / 2.0f);
  nodes_.giveUpButton->addChild(giveUp);
  // Starts empty and unplaced; showRevivalBalance does both, because the place depends on the
  // height of the text.
  nodes_.revivalBalance = factory_.createLabel("", 26.0f, engine::TextHAlignment::Center);
  nodes_.revivalBalance->enableShadow(black, engine::SizeF(2.0f, -3.0f), 2.0f);
  nodes_.saveButton->addChild(nodes_.revivalBalance);
}

void GameScene::showRevivalBalance() {
  const User* user = model_->getUser();
  nodes_.revivalBalance->setString(
      "You have " + AppHelper::ConvertNumberToString(user != nullptr ? user->getSoulTotal() : 0) +
      " souls");
  const engine::SizeF button = nodes_.saveButton->getContentSize();
  // Set after the text because the label's height enters the sum: a height of 30 gives y -19,
  // which leaves its top 4 below the button.
  nodes_.revivalBalance->setPosition(button.width * 0.5f,
                                     -nodes_.revivalBalance->getContentSize().height * 0.5f - 4.0f);
}

void GameScene::showRevivalLayer() {
  nodes_.pauseButton->setVisible(false);
  nodes_.itemStatusLayer->setVisible(false);
  const engine::SizeF button = nodes_.saveButton->getContentSize();
  nodes_.saveLabel->setString("SAVE ME!\n" +
                              AppHelper::ConvertNumberToString(model_->getRevivalSoulCost()));
  nodes_.saveLabel->setPosition(button.width / 2.0f, button.height / 2.0f);
  showRevivalBalance();
  nodes_.revivalLayer->setVisible(true);
  nodes_.revivalLayer->open(nullptr);
  // hideRevivalLayer disables both buttons, so another showing has to enable them again. They stay
  // hidden until the shadow's callback.
  for (engine::MenuItemImage* choice : {nodes_.saveButton, nodes_.giveUpButton}) {
    choice->setVisible(false);
    choice->setEnabled(true);
  }
  nodes_.distanceLabel->setVisible(false);
  nodes_.giftMenu->setVisible(model_->getIsAdReady());
  User* user = model_->getUser();
  nodes_.soulLabel->setString(AppHelper::ConvertNumberToString(user ? user->getSoulTotal() : 0));
  engine::Layer* hud = nodes_.hudLayer;
  // An earlier HUD move has to go before the jump to the right edge, or it would drag the HUD away
  // from there.
  hud->stopAllActions();
  hud->setPosition(visible_.width, hud->getPositionY());
  placeSoulCounter(nodes_.statusBar->getContentSize().width -
                   nodes_.soulIcon->getContentSize().width * 0.5f - 150.0f);
  // Also cancels a fade-out from hideRevivalLayer, whose later callbacks would close this layer
  // again.
  nodes_.shadow->stopAllActions();
  nodes_.shadow->runAction(
      engine::Sequence::create({engine::FadeTo::create(2.0f, 255), engine::DelayTime::create(0.2f),
                                engine::CallFunc::create([this] {
                                  nodes_.saveButton->setVisible(true);
                                  nodes_.giveUpButton->setVisible(true);
                                  fire(EventCode::MusicDimCue);
                                })}));
  hud->runAction(engine::Sequence::create(
      {engine::DelayTime::create(2.0f),
       engine::MoveTo::create(
           kSlideSeconds,
           engine::PointF(visible_.width - hud->getContentSize().width, hud->getPositionY()))}));
}

// Runs two timelines side by side. The HUD waits 1 second, is out at 1.2, and then takes the
// buttons with it. The shadow is clear at 2.0, when the player is revived, and at 2.9 the layer
// closes and the controls of the run return. RevivalFinished marks the real end, not the return of
// this method.
void GameScene::hideRevivalLayer() {
  // Disabled at once, so that neither choice can be pressed again during the 1.2 seconds they
  // remain visible.
  nodes_.saveButton->setEnabled(false);
  nodes_.giveUpButton->setEnabled(false);
  engine::Layer* hud = nodes_.hudLayer;
  hud->stopAllActions();
  hud->runAction(engine::Sequence::create(
      {engine::DelayTime::create(1.0f),
       engine::MoveTo::create(kSlideSeconds, engine::PointF(visible_.width, hud->getPositionY())),
       engine::CallFunc::create([this] {
         nodes_.saveButton->setVisible(false);
         nodes_.giveUpButton->setVisible(false);
         fire(EventCode::MusicRestoreCue);
       })}));
  // If the entrance is still running, this drops its callback, which would show the buttons again.
  nodes_.shadow->stopAllActions();
  nodes_.shadow->runAction(
      engine::Sequence::create({engine::FadeTo::create(2.0f, 0), engine::CallFunc::create([this] {
                                  processPlayerRevival();
                                  fire(EventCode::RevivalCue);
                                }),
                                engine::DelayTime::create(0.9f), engine::CallFunc::create([this] {
                                  nodes_.revivalLayer->close();
                                  nodes_.revivalLayer->setVisible(false);
                                  nodes_.pauseButton->setVisible(true);
                                  nodes_.itemStatusLayer->setVisible(true);
                                  // The HUD's own sequence ended at 1.2 seconds, so the slide
                                  // started here has no rival move.
                                  showHUD();
                                  fire(EventCode::RevivalFinished);
                                })}));
}
