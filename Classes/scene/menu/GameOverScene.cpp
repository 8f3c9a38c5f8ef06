/*
 * Builds the screen shown after a run and plays its show. setUp works out the plan as a
 * GameOverTimeline and creates the layers with the buttons hidden; the first onEnter calls
 * showLayerBonus, which gives the labels, bonus lines and menu their own action sequences, all
 * timed from that one moment. shownSouls_ links them: it holds the figure the soul label is
 * heading for, and a bonus line that adds souls counts on from it. The show ends in showMenu,
 * reached through the menu's own delay or through skipShow, which stops the sequences and writes
 * their end state. A button press only fires events.
 */
#include "scene/menu/GameOverScene.h"

#include <algorithm>
#include <cstdio>

#include "action/AppHelper.h"
#include "action/FxCountDown.h"
#include "data/Beast.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Director.h"
#include "engine/nodes/SkeletonNode.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "framework/LoadingTarget.h"
#include "model/MainModel.h"

namespace {

constexpr float kInfoFontSize = 32.0f;
constexpr float kBonusFontSize = 28.0f;
// The info panel's rows: the first this far under the panel's top, the
// others evenly under it.
constexpr float kFirstRowDrop = 120.0f;
constexpr float kRowSpacing = 50.0f;
const engine::SizeF kBonusLineSize(490.0f, 100.0f);

std::string metresText(int metres) {
  return AppHelper::ConvertNumberToString(metres) + " m";
}

// Puts a right-aligned label's right edge at `right`.
void alignRight(engine::Label* label, float right) {
  // `right` is an x position, and half the width comes off because the label is placed by its
  // centre: a right edge of 480 and a width of 100 give 430. The width is that of the present
  // text, so the string must be set first.
  label->setPositionX(right - label->getContentSize().width * 0.5f);
}

// Counts `label` up over the show's count time. The count keeps the text's
// right edge as it grows, to within the rounding of its ticks; its end puts
// the edge back on the column.
void countUp(engine::Label* label, int from, int to, const std::string& suffix, float right) {
  // An earlier count still running would go on writing its own figures over the new ones.
  label->stopAllActions();
  label->runAction(engine::Sequence::create(
      {FxCountDown::create(GameOverTimeline::kCountSeconds, from, to, GameOverTimeline::kCountSteps,
                           suffix),
       engine::CallFunc::create([label, right] { alignRight(label, right); })}));
}

// Shows `text` at once in its column, ending whatever count or pulse ran.
void showAtOnce(engine::Label* label, const std::string& text, float right) {
  label->stopAllActions();
  // A skip can come in the middle of a pulse, when the label is larger than its normal size.
  label->setScale(1.0f);
  label->setString(text);
  alignRight(label, right);
}

// Right-aligns a label of the info panel at `right` from the panel's width.
void placeRight(engine::Label* label, float panelWidth, float right, float y) {
  // Here `right` is the gap kept at the panel's right side, not a position as in alignRight: a
  // panel 640 wide, a gap of 160 and a label 100 wide give a centre at 430 and a right edge at
  // 480.
  label->setPosition(panelWidth - label->getContentSize().width * 0.5f - right, y);
}

}  // namespace

GameOverScene* GameOverScene::create(MainModel* model) {
  return engine::createWithSetUp<GameOverScene>(model);
}

bool GameOverScene::setUp(MainModel* model) {
  // The user is tested here because its high score is read below and in createLayerInfo without
  // another test. The stage comes before the layers, which take their nodes and sizes from it.
  if (model == nullptr || model->getUser() == nullptr || !View::setUp() ||
      !stage_.setUp(model, LoadingTarget::GameOver)) {
    return false;
  }
  std::vector<int> bonuses;
  // The bonuses go in list order, and createLayerBonus walks the list with the same test for
  // Selected, so the two stay paired by position.
  for (const auto& beast : *model->getBeastList()) {
    if (beast->getState() == BeastState::Selected) {
      bonuses.push_back(beast->getSoulBonus());
    }
  }
  // Must exist before the layers are made, since createLayerBonus reads its lines.
  timeline_ = std::make_unique<GameOverTimeline>(model->getSoulSum(), model->getDistanceAchieved(),
                                                 model->getUser()->getHighScore(), bonuses);
  rootLayer_ = engine::Layer::create();
  engine::Layer* background = createLayerBackground();
  engine::Layer* menu = createLayerMenu();
  engine::Layer* info = createLayerInfo();
  engine::Layer* bonus = createLayerBonus();
  // A builder returns null when one of its parts is missing. Past this test the labels, mark, menu
  // and bonus layer exist, so the show uses them without testing again.
  if (!rootLayer_ || !background || !menu || !info || !bonus) {
    return false;
  }
  rootLayer_->addChild(background);
  rootLayer_->addChild(menu);
  rootLayer_->addChild(info);
  rootLayer_->addChild(bonus);
  addChild(rootLayer_.get());
  // The souls before any bonus: the first count runs from 0 to this figure.
  shownSouls_ = timeline_->getRunSouls();
  // The FadeIn that closes the menu's sequence starts from full transparency.
  menu_->setOpacity(0);
  menu_->setVisible(false);
  menu_->setEnabled(false);
  listenForSkip();
  return true;
}

engine::Layer* GameOverScene::createLayerBackground() {
  engine::Layer* layer = engine::Layer::create();
  engine::Sprite* picture = stage_.getNodes().createSprite("background_game_over_scene.jpg");
  const std::string& prefix = stage_.getModel()->getFolderPrefix();
  engine::SkeletonNode* wave = engine::SkeletonNode::createWithFile(
      prefix + "datas_ani/data_205.json", prefix + "datas_ani/data_205.atlas", 1.0f);
  if (layer == nullptr || picture == nullptr || wave == nullptr) {
    return nullptr;
  }
  picture->setPosition(stage_.getVisibleSize().width / 2.0f, stage_.getVisibleSize().height / 2.0f);
  layer->addChild(picture);
  // The wave is a child of the picture, so this is measured in the picture and not on the screen:
  // 70 to the right of its middle and 10 above its bottom.
  wave->setPosition(picture->getContentSize().width * 0.5f + 70.0f, 10.0f);
  wave->setAnimation(1, "animation-01", true);
  wave->setTimeScale(0.65f);
  picture->addChild(wave);
  return layer;
}

engine::Layer* GameOverScene::createLayerMenu() {
  engine::Layer* layer = engine::Layer::create();
  engine::MenuItemImage* tryAgain = stage_.getNodes().createButton(
      "button_try_again_normal.png", "button_try_again_selected.png",
      [this](engine::RefCounted* sender) { tryAgainCallback(sender); });
  engine::MenuItemImage* mainMenu = stage_.getNodes().createButton(
      "button_menu_normal.png", "button_menu_selected.png",
      [this](engine::RefCounted* sender) { mainMenuCallback(sender); });
  engine::MenuItemImage* upgrade = stage_.getNodes().createButton(
      "button_upgrade_normal.png", "button_upgrade_selected.png",
      [this](engine::RefCounted* sender) { upgradeCallback(sender); });
  if (layer == nullptr || tryAgain == nullptr || mainMenu == nullptr || upgrade == nullptr) {
    return nullptr;
  }
  menu_ = engine::Menu::create(tryAgain, mainMenu, upgrade);
  if (!menu_) {
    return nullptr;
  }
  menu_->setPosition(0.0f, 0.0f);
  mainMenu->addShortcut(engine::KeyCommand::Back);
  // Each button hangs from the one above. On a screen 960 high with buttons 100 high the centres
  // come to 350, 220 and 120; only the main menu button has the extra gap of 30 over it.
  tryAgain->setPosition(stage_.getVisibleSize().width * 0.5f,
                        stage_.getVisibleSize().height * 0.5f - 130.0f);
  mainMenu->setPosition(tryAgain->getPositionX(),
                        tryAgain->getPositionY() - tryAgain->getContentSize().height - 30.0f);
  upgrade->setPosition(tryAgain->getPositionX(),
                       mainMenu->getPositionY() - mainMenu->getContentSize().height);
  // The button swings between 1.1 times its width and 1.1 times its height, a round of 0.6
  // seconds.
  tryAgain->runAction(engine::RepeatForever::create(engine::Sequence::create(
      {engine::ScaleTo::create(0.3f, 1.1f, 1.0f), engine::ScaleTo::create(0.3f, 1.0f, 1.1f)})));
  layer->addChild(menu_.get());
  return layer;
}

engine::Layer* GameOverScene::createLayerInfo() {
  engine::Layer* layer = engine::Layer::create();
  engine::Sprite* panel = stage_.getNodes().createSprite("background_game_over.png");
  // One title per row, each on the line of its value, so that a value never
  // sits lower than its title whatever the font's line height.
  NodeFactory& nodes = stage_.getNodes();
  engine::Label* titles[] = {
      nodes.createLabel("LONGEST RUN:", kInfoFontSize, engine::TextHAlignment::Left),
      nodes.createLabel("DISTANCE:", kInfoFontSize, engine::TextHAlignment::Left),
      nodes.createLabel("SOUL:", kInfoFontSize, engine::TextHAlignment::Left)};
  // The recorded best can be read from the start; the distance and souls stay blank until the show
  // counts them up.
  highScoreLabel_ = nodes.createLabel(metresText(stage_.getModel()->getUser()->getHighScore()),
                                      kInfoFontSize, engine::TextHAlignment::Right);
  distanceLabel_ = nodes.createLabel("", kInfoFontSize, engine::TextHAlignment::Right);
  soulLabel_ = nodes.createLabel("", kInfoFontSize, engine::TextHAlignment::Right);
  bestMark_ = nodes.createSprite("best_score.png");
  if (layer == nullptr || panel == nullptr || titles[0] == nullptr || titles[1] == nullptr ||
      titles[2] == nullptr || !highScoreLabel_ || !distanceLabel_ || !soulLabel_ || !bestMark_) {
    return nullptr;
  }
  const engine::SizeF size = panel->getContentSize();
  panel->setPosition(stage_.getVisibleSize().width * 0.5f,
                     stage_.getVisibleSize().height - size.height * 0.5f - 30.0f);
  layer->addChild(panel);
  // The same columns as in `rights` below, as positions instead of gaps: a panel 640 wide gives
  // 480 and 440. Change both together, or the values jump sideways once the show aligns them.
  distanceRight_ = size.width - 160.0f;
  soulRight_ = size.width - 200.0f;
  engine::Label* values[] = {highScoreLabel_.get(), distanceLabel_.get(), soulLabel_.get()};
  const float rights[] = {160.0f, 160.0f, 200.0f};
  for (int row = 0; row < 3; ++row) {
    // A panel 400 high puts the rows at 280, 230 and 180.
    const float y = size.height - kFirstRowDrop - kRowSpacing * static_cast<float>(row);
    titles[row]->setAnchorPoint(engine::PointF(0.0f, 0.5f));
    titles[row]->setPosition(160.0f, y);
    // The distance and souls have no text yet, so for them this settles the height; their x is set
    // again once there is a figure to measure.
    placeRight(values[row], size.width, rights[row], y);
    panel->addChild(titles[row]);
    panel->addChild(values[row]);
  }
  const engine::SizeF mark = bestMark_->getContentSize();
  bestMark_->setPosition(size.width - mark.width - 50.0f, size.height - mark.height);
  // Only a new best brings it out, in showNewBest or skipShow.
  bestMark_->setVisible(false);
  panel->addChild(bestMark_.get());
  return layer;
}

engine::Layer* GameOverScene::createLayerBonus() {
  bonusLayer_ = engine::Layer::create();
  if (!bonusLayer_) {
    return nullptr;
  }
  const std::vector<GameOverTimeline::BonusLine>& lines = timeline_->getBonusLines();
  size_t index = 0;
  for (const auto& beast : *stage_.getModel()->getBeastList()) {
    // The index moves on only for a selected beast, and its bound keeps the lookup inside the
    // timeline's lines.
    if (beast->getState() != BeastState::Selected || index >= lines.size()) {
      continue;
    }
    engine::Node* line = createItemBonus(beast.get(), lines[index++]);
    if (line == nullptr) {
      return nullptr;
    }
    line->setUserObject(beast.get());
    // The lines all share one place, so each stays hidden until its turn in showBonusLine.
    line->setVisible(false);
    // The line scales about its centre; this puts its lower-left corner
    // where the panel's bonus row begins.
    line->setPosition(stage_.getVisibleSize().width * 0.5f,
                      stage_.getVisibleSize().height * 0.5f - 10.0f + kBonusLineSize.height * 0.5f);
    bonusLayer_->addChild(line);
  }
  return bonusLayer_.get();
}

engine::Node* GameOverScene::createItemBonus(Beast* beast,
                                             const GameOverTimeline::BonusLine& plan) {
  engine::Node* line = engine::Node::create();
  engine::Sprite* icon = stage_.getNodes().createSprite(beast->getIconNormal());
  // Large enough for any int: the longest text, "Bonus -2147483648%", takes 18 characters and the
  // terminator.
  char text[32];
  std::snprintf(text, sizeof text, "Bonus %d%%", plan.soulBonus);
  engine::Label* bonus =
      stage_.getNodes().createLabel(text, kBonusFontSize, engine::TextHAlignment::Center);
  std::snprintf(text, sizeof text, "+ %d", plan.add);
  engine::Label* add =
      stage_.getNodes().createLabel(text, kBonusFontSize, engine::TextHAlignment::Center);
  if (line == nullptr || icon == nullptr || bonus == nullptr || add == nullptr) {
    return nullptr;
  }
  // A plain node has no size of its own, and without one the centre anchor would have no centre to
  // scale about.
  line->setContentSize(kBonusLineSize);
  line->setAnchorPoint(engine::PointF(0.5f, 0.5f));
  icon->setScale(0.8f);
  // The positions use the icon's unscaled width. An icon 100 wide is centred at 50 and drawn from
  // 10 to 90, and the bonus text starts at 110.
  icon->setPosition(icon->getContentSize().width * 0.5f, 50.0f);
  bonus->setAnchorPoint(engine::PointF(0.0f, 0.5f));
  bonus->setPosition(icon->getPositionX() + icon->getContentSize().width * 0.5f + 10.0f, 50.0f);
  add->setPosition(kBonusLineSize.width - add->getContentSize().width * 0.5f - 30.0f, 50.0f);
  line->addChild(icon);
  line->addChild(bonus);
  line->addChild(add);
  return line;
}

void GameOverScene::showLayerBonus() {
  const GameOverTimeline& plan = *timeline_;
  if (plan.getMetres() == 0) {
    // A count from 0 to 0 has nothing to count; show its end at once.
    showAtOnce(distanceLabel_.get(), metresText(0), distanceRight_);
  } else {
    countUp(distanceLabel_.get(), 0, plan.getMetres(), "m", distanceRight_);
  }
  // One cue serves both counts, and it is fired even when neither has anything to count.
  fireEvent(GameEvent::create(EventCode::CountingCue));
  // Zero and negative sums both read "0".
  if (shownSouls_ < 1) {
    showAtOnce(soulLabel_.get(), "0", soulRight_);
  } else {
    countUp(soulLabel_.get(), 0, shownSouls_, "", soulRight_);
  }
  if (plan.isNewBest()) {
    showNewBest();
  }
  // The children were added in the order of the plan's lines, so the same index finds a line and
  // its plan.
  const std::vector<engine::RefPtr<engine::Node>>& lines = bonusLayer_->getChildren();
  for (size_t i = 0; i < lines.size() && i < plan.getBonusLines().size(); ++i) {
    showBonusLine(lines[i].get(), plan.getBonusLines()[i]);
  }
  // showMenu comes before the fade, so the buttons can already be pressed while they fade in.
  menu_->runAction(
      engine::Sequence::create({engine::DelayTime::create(static_cast<float>(plan.getMenuAt())),
                                engine::CallFunc::create([this] { showMenu(); }),
                                engine::FadeIn::create(GameOverTimeline::kMenuFadeSeconds)}));
}

void GameOverScene::showMenu() {
  // Both endings of the show pass through here. The opacity is left to the caller: the played show
  // fades it in, skipShow sets it to full.
  menu_->setVisible(true);
  menu_->setEnabled(true);
  showOver_ = true;
}

void GameOverScene::listenForSkip() {
  engine::EventDispatcher& dispatcher = engine::Director::getInstance()->getEventDispatcher();
  // The touch that cuts the show short is kept from the buttons it brings.
  skipTouches_ = engine::EventListenerTouchOneByOne::create();
  skipTouches_->onTouchBegan = [this](engine::Touch*) {
    // After the show the touch is not claimed, so the buttons can have it.
    if (showOver_) {
      return false;
    }
    skipShow();
    return true;
  };
  dispatcher.addEventListenerWithSceneGraphPriority(skipTouches_.get(), rootLayer_.get());
  skipKeys_ = engine::EventListenerKeyboard::create();
  skipKeys_->onKeyPressed = [this](engine::KeyCode key) {
    if (!showOver_ && (key == engine::KeyCode::Enter || key == engine::KeyCode::Space)) {
      skipShow();
    }
  };
  dispatcher.addEventListenerWithSceneGraphPriority(skipKeys_.get(), rootLayer_.get());
}

void GameOverScene::skipShow() {
  // A second call, or one after the show has played out, must not disturb the finished screen.
  if (showOver_) {
    return;
  }
  const GameOverTimeline& plan = *timeline_;
  showAtOnce(distanceLabel_.get(), metresText(plan.getMetres()), distanceRight_);
  // The total is assigned, not added, so it comes out the same however many bonus lines have
  // already counted. The label shows a negative total as 0.
  shownSouls_ = plan.getShownTotal();
  showAtOnce(soulLabel_.get(), AppHelper::ConvertNumberToString(std::max(shownSouls_, 0)),
             soulRight_);
  if (plan.isNewBest()) {
    // The longest run takes the distance's place, as the show's grow does.
    showAtOnce(highScoreLabel_.get(), metresText(plan.getMetres()), 0.0f);
    // This replaces the x that the 0.0 above gave. It relies on the distance having been placed
    // first: both labels now hold the same text, so sharing a centre also lines up their right
    // edges.
    highScoreLabel_->setPositionX(distanceLabel_->getPositionX());
    bestMark_->stopAllActions();
    bestMark_->setScale(1.0f);
    bestMark_->setVisible(true);
  }
  // Each bonus line has left the screen by the end of the show.
  for (const auto& line : bonusLayer_->getChildren()) {
    // A line left running would still call addBonus, which would set shownSouls_ back to that
    // line's own figure and restart the count.
    line->stopAllActions();
    line->setVisible(false);
  }
  // Drops the pending delay and fade, so the opacity, 0 since setUp, has to be set by hand.
  menu_->stopAllActions();
  menu_->setOpacity(255);
  showMenu();
}

void GameOverScene::showNewBest() {
  const int metres = timeline_->getMetres();
  // The text changes at 1.0 + 0.2 = 1.2 seconds, after the distance count of one second has ended,
  // so the x copied from the distance label is its final one.
  highScoreLabel_->runAction(engine::Sequence::create(
      {engine::DelayTime::create(GameOverTimeline::kHighScoreDelay),
       engine::ScaleTo::create(0.2f, 1.2f), engine::CallFunc::create([this, metres] {
         highScoreLabel_->setString(metresText(metres));
         highScoreLabel_->setPositionX(distanceLabel_->getPositionX());
       }),
       engine::ScaleTo::create(0.2f, 1.0f)}));
  // The mark appears at 1.4 seconds, just as the high score is back at its normal size, and its
  // own pulse ends at 1.4 + 0.2 + 0.1 + 0.2 = 1.9, the value of kFirstBonusAfterBest. Changing a
  // duration here means checking those constants.
  bestMark_->runAction(engine::Sequence::create(
      {engine::DelayTime::create(GameOverTimeline::kBestMarkDelay), engine::Show::create(),
       engine::ScaleTo::create(0.2f, 2.0f), engine::DelayTime::create(0.1f),
       engine::ScaleTo::create(0.2f, 1.0f), engine::CallFunc::create([this] {
         fireEvent(GameEvent::create(EventCode::BonusClaimCue));
       })}));
}

void GameOverScene::showBonusLine(engine::Node* line, const GameOverTimeline::BonusLine& plan) {
  // Half a line past the right border: on a screen 640 wide the centre goes to 640 + 245 = 885,
  // which puts the line's left edge at 640.
  const engine::PointF away(stage_.getVisibleSize().width + kBonusLineSize.width * 0.5f,
                            line->getPositionY());
  // From its appearance a line takes 0.2 + 1.0 + 0.2 = 1.4 seconds to leave, the same as
  // kBonusSpacing, so it clears the shared place as the next one is due. The callback keeps its
  // own copy of the plan.
  line->runAction(engine::Sequence::create(
      {engine::DelayTime::create(static_cast<float>(plan.showAt)), engine::CallFunc::create([line] {
         line->setScale(2.0f);
         line->setVisible(true);
       }),
       engine::ScaleTo::create(0.2f, 1.0f),
       engine::CallFunc::create([this, plan] { addBonus(plan); }), engine::DelayTime::create(1.0f),
       engine::Spawn::create(
           {engine::MoveTo::create(0.2f, away), engine::FadeOut::create(0.1f)})}));
}

void GameOverScene::addBonus(const GameOverTimeline::BonusLine& plan) {
  fireEvent(GameEvent::create(EventCode::BonusCue));
  // A line of "+ 0" has its cue but starts no count.
  if (plan.add < 1) {
    return;
  }
  // Read before shownSouls_ moves on to the new target: with 200 shown and a line adding 30, the
  // label counts from 200 to 230.
  const int from = shownSouls_;
  shownSouls_ = plan.shownSoulsAfter;
  countUp(soulLabel_.get(), from, shownSouls_, "", soulRight_);
  fireEvent(GameEvent::create(EventCode::CountingCue));
}

void GameOverScene::tryAgainCallback(engine::RefCounted*) {
  press(EventCode::TryAgainPressed);
}

void GameOverScene::mainMenuCallback(engine::RefCounted*) {
  press(EventCode::GameOverMenuPressed);
}

void GameOverScene::upgradeCallback(engine::RefCounted*) {
  press(EventCode::GameOverUpgradePressed);
}

void GameOverScene::press(int32_t intent) {
  fireEvent(GameEvent::create(EventCode::ClickCue));
  fireEvent(GameEvent::create(intent));
}

void GameOverScene::onEnter() {
  View::onEnter();
  stage_.enter();
  // Coming on stage again must not replay the show.
  if (!showStarted_) {
    showStarted_ = true;
    showLayerBonus();
  }
}

void GameOverScene::onExit() {
  // Undoes onEnter in reverse order.
  stage_.exit();
  View::onExit();
}
