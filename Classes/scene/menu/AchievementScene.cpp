/*
 * Builds the achievement screen in layers and keeps its scrolling list and its slider in step. The
 * stage is set up first, because the layers take their node factory, visible size and model from
 * it. Presses leave the scene as events through fire, and the model's answers come back through
 * the subscription to processEvent, which passes them to the soul counter or to the entry
 * concerned. The list and the slider each report their moves to a handler that moves the other,
 * and two shared flags stop such a move from coming back.
 */
#include "scene/menu/AchievementScene.h"

#include "data/Achievement.h"
#include "engine/core/Director.h"
#include "engine/nodes/Sprite.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "framework/LoadingTarget.h"
#include "model/MainModel.h"
#include "scene/ModelSubscription.h"

namespace {

// The indicator's track runs a little past the values it shows, so the
// thumb stops short of the track's ends.
constexpr float kSliderMinimum = -38.0f;
constexpr float kSliderMaximum = 138.0f;
constexpr float kSliderTop = 0.0f;
constexpr float kSliderBottom = 100.0f;

}  // namespace

AchievementScene* AchievementScene::create(MainModel* model) {
  return engine::createWithSetUp<AchievementScene>(model);
}

bool AchievementScene::setUp(MainModel* model) {
  // The order matters: the user is read only once the model is known to be there, and the stage
  // takes hold of the sheets only when the earlier checks have passed.
  if (!View::setUp() || model == nullptr || model->getUser() == nullptr ||
      !stage_.setUp(model, LoadingTarget::Achievements)) {
    return false;
  }
  // Has to exist before createScrollLayer runs, which pushes every entry into it.
  setLayerAchievementList(engine::RefList<engine::Layer>::create());
  ModelSubscription* subscription =
      ModelSubscription::create(model, this, &AchievementScene::processEvent);
  if (subscription == nullptr || !layerAchievementList_) {
    return false;
  }
  addChild(subscription);
  rootLayer_ = engine::Layer::create();
  if (!rootLayer_ || !createBackgroundLayer() || !createMenuLayer() || !createScrollLayer() ||
      !createHUDLayer()) {
    return false;
  }
  rootLayer_->addChild(backgroundLayer_.get());
  rootLayer_->addChild(scrollLayer_.get());
  rootLayer_->addChild(hudLayer_.get());
  rootLayer_->addChild(menuLayer_.get());
  addChild(rootLayer_.get());
  return true;
}

void AchievementScene::onEnter() {
  View::onEnter();
  stage_.enter();
}

void AchievementScene::onExit() {
  stage_.exit();
  View::onExit();
}

bool AchievementScene::createBackgroundLayer() {
  backgroundLayer_ = engine::Layer::create();
  engine::Sprite* background = stage_.getNodes().createSprite("background_achievement_scene.png");
  if (!backgroundLayer_ || background == nullptr) {
    return false;
  }
  background->setPosition(stage_.getVisibleSize().width * 0.5f,
                          stage_.getVisibleSize().height * 0.5f);
  backgroundLayer_->addChild(background);
  return true;
}

bool AchievementScene::createHUDLayer() {
  hudLayer_ = SoulCounter::create(stage_.getNodes(), stage_.getModel()->getUser(),
                                  [this](int32_t code) { fire(code); });
  return static_cast<bool>(hudLayer_);
}

bool AchievementScene::createMenuLayer() {
  menuLayer_ = BackButtonLayer::create(
      stage_.getNodes(), [this](engine::RefCounted* sender) { backCallback(sender); });
  return static_cast<bool>(menuLayer_);
}

bool AchievementScene::createScrollLayer() {
  scrollLayer_ = engine::Layer::create();
  scrollView_ = engine::ScrollView::create(engine::SizeF(kListWidth, kListHeight));
  // The slider is made before the delegate is set below, so a scroll report finds it in place.
  if (!scrollLayer_ || !scrollView_ || !createScrollSlider()) {
    return false;
  }
  // The size comes before the offset, since the lowest offset depends on how far the container is
  // taller than the view.
  scrollView_->getContainer()->setContentSize(engine::SizeF(kListWidth, kContainerHeight));
  scrollView_->setDelegate(this);
  scrollView_->setContentOffset(scrollView_->minContainerOffset());
  DataModel::AchievementList* achievements = stage_.getModel()->getAchievementList();
  // Without an achievement list the loop is skipped and the scene still builds, with no entries.
  // One entry that cannot be made fails the whole set-up.
  for (size_t i = 0; achievements != nullptr && i < achievements->size(); ++i) {
    engine::Layer* entry = createItemAchievementLayer(achievements->at(i));
    if (entry == nullptr) {
      return false;
    }
    layerAchievementList_->pushBack(entry);
    // Entries are stacked from the container's top downwards. The first sits at 2100 - 205 = 1895
    // and the tenth at 2100 - 2050 = 50. An eleventh would land at -155, below the container, so a
    // longer list needs a larger kContainerHeight.
    entry->setPosition(0.0f, kContainerHeight - static_cast<float>(i + 1) * kEntryHeight);
    scrollView_->getContainer()->addChild(entry);
  }
  engine::Sprite* top = stage_.getNodes().createSprite("foreground_achievement_scene_top.png");
  engine::Sprite* bottom = stage_.getNodes().createSprite("foreground_achievement_scene.png");
  if (top == nullptr || bottom == nullptr) {
    return false;
  }
  scrollLayer_->addChild(scrollView_.get());
  scrollLayer_->addChild(scrollSlider_.get());
  scrollLayer_->addChild(top);
  scrollLayer_->addChild(bottom);
  const engine::SizeF layer = scrollLayer_->getContentSize();
  bottom->setPosition(layer.width * 0.5f, bottom->getContentSize().height * 0.5f);
  top->setPosition(layer.width * 0.5f, layer.height - top->getContentSize().height * 0.5f);
  placeScrollLayer();
  return true;
}

bool AchievementScene::createScrollSlider() {
  scrollSlider_ =
      engine::Slider::create(stage_.getNodes().createSprite("background_scroll_bar_01.png"),
                             stage_.getNodes().createSprite("background_scroll_bar_01.png"),
                             stage_.getNodes().createSprite("background_scroll_bar_02.png"));
  if (!scrollSlider_) {
    return false;
  }
  // Disabled, so the player cannot drag it; it moves when scrollViewDidScroll sets its value.
  scrollSlider_->setEnabled(false);
  // The track spans 176 units, from -38 to 138, while the allowed values run from 0 to 100. The
  // thumb therefore travels between about 22% (38 / 176) and 78% (138 / 176) of the track.
  scrollSlider_->setMinimumValue(kSliderMinimum);
  scrollSlider_->setMaximumValue(kSliderMaximum);
  scrollSlider_->setMinimumAllowedValue(kSliderTop);
  scrollSlider_->setMaximumAllowedValue(kSliderBottom);
  scrollSlider_->setRotation(90.0f);
  // Connected last, so that no change of value caused by the limits above reaches the handler
  // while the list is still being built.
  scrollSlider_->setValueChangedCallback(
      [this](engine::Slider* sender) { onControlSliderDidScroll(sender); });
  return true;
}

void AchievementScene::placeScrollLayer() {
  // Centres the list in the visible area, then shifts it by 20 to the right and 60 down. At a
  // visible width of 960, x is 480 - 430 + 20 = 70.
  const float x = stage_.getVisibleSize().width * 0.5f - kListWidth * 0.5f + 20.0f;
  const float y = stage_.getVisibleSize().height * 0.5f - kListHeight * 0.5f - 60.0f;
  scrollView_->setPosition(x, y);
  const engine::SizeF slider = scrollSlider_->getContentSize();
  // The content size is the one before the 90 degree turn, so the width is the slider's length on
  // screen and the height its thickness. Half of each puts it against the list's right edge, with
  // its lower end level with the list's.
  scrollSlider_->setPosition(x + kListWidth + slider.height * 0.5f, y + slider.width * 0.5f);
}

bool AchievementScene::isScrollable() const {
  return scrollView_->getContainer()->getContentSize().height > scrollView_->getViewSize().height;
}

void AchievementScene::scrollViewDidScroll(engine::ScrollView* view) {
  // The scroll check also protects the division below: a list that fits its view leaves no
  // distance between the lowest and the highest offset.
  if (sliderMoving_ || !scrollSlider_ || !isScrollable()) {
    return;
  }
  ScopedFlag echo(listScrolling_);
  const float low = view->minContainerOffset().y;
  const float high = view->maxContainerOffset().y;
  // Maps the offset onto 0 to 100. With low at -1490 and high at 0, an offset of -745 gives 745 /
  // 1490 * 100 = 50.
  scrollSlider_->setValue((view->getContentOffset().y - low) / (high - low) * 100.0f);
}

void AchievementScene::onControlSliderDidScroll(engine::Slider* sender) {
  if (listScrolling_ || !isScrollable()) {
    return;
  }
  // While this is set, the scroll report caused by the new offset returns at once from
  // scrollViewDidScroll. The flag clears itself when the handler ends.
  ScopedFlag echo(sliderMoving_);
  const float low = scrollView_->minContainerOffset().y;
  const float high = scrollView_->maxContainerOffset().y;
  // The reverse of the mapping in scrollViewDidScroll: with the same limits, 50 gives 50 * 1490 /
  // 100 - 1490 = -745.
  scrollView_->setContentOffset(
      engine::PointF(0.0f, sender->getValue() * (high - low) / 100.0f + low), false);
}

void AchievementScene::processEvent(GameEvent* event) {
  if (event == nullptr) {
    return;
  }
  switch (event->getEventCode()) {
    case EventCode::SoulsGained:
      hudLayer_->processEvent(event);
      break;
    case EventCode::AchievementClaimed:
      // The cast gives null for a missing payload or one of another type, and the event is then
      // ignored.
      if (const auto* type = dynamic_cast<const engine::IntBox*>(event->getEventData())) {
        fire(EventCode::ClaimCue);
        showInfoLayerItemAchievement(type->getValue());
      }
      break;
    default:
      break;
  }
}

void AchievementScene::claimCallback(engine::RefCounted* sender) {
  const auto* button = dynamic_cast<const engine::Node*>(sender);
  if (button == nullptr) {
    return;
  }
  // The button's tag is sent as the achievement type, so a claim button has to carry its type as
  // its tag. The entry is not touched here; it changes when AchievementClaimed arrives in
  // processEvent.
  fire(EventCode::ClaimAchievementPressed, engine::IntBox::create(button->getTag()));
  fire(EventCode::ClaimCue);
}

void AchievementScene::backCallback(engine::RefCounted*) {
  // The cue goes out first, because the second event is an intent of the main menu's row and leads
  // away from this scene.
  fire(EventCode::ClickCue);
  fire(EventCode::AchievementsBackPressed);
}

void AchievementScene::fire(int32_t code, engine::RefCounted* data) {
  fireEvent(GameEvent::create(code, data));
}
