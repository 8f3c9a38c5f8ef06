/*
 * Brings the game up and carries it through the background and the end of the program. Launch
 * keeps a fixed order: the model gets its storage and starts reading, the window opens, the model
 * is prepared for the real screen, and only then is the controller built, given its handlers and
 * started. The controller held here is also the way back to the model when the program ends.
 */
#include "app/GameApp.h"

#include "app/MainHandler.h"
#include "app/SaveNotice.h"
#include "audio/SoundHandler.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/base/Log.h"
#include "engine/base/ValueBox.h"
#include "framework/GameEvent.h"
#include "framework/View.h"
#include "model/MainModel.h"
#include "platform/PlatformCallbackSink.h"

namespace {

const char* const kWindowTitle = "Kova-running";
const engine::SizeF kFrameSize(1366.0f, 768.0f);

}  // namespace

GameApp::GameApp(GameAppSettings settings) : settings_(settings) {}

bool GameApp::openView() {
  engine::Director* director = engine::Director::getInstance();
  if (director->getDisplay() != nullptr) {
    return true;
  }
  engine::ContextAttributes bits;
  bits.red = bits.green = bits.blue = bits.alpha = 8;
  bits.depth = 24;
  bits.stencil = 8;
  // Set before the display is created, since a context's colour, depth and stencil bits are fixed
  // at its creation.
  engine::Display::setContextAttributes(bits);
  return director->setDisplay(engine::Display::create(kWindowTitle, kFrameSize));
}

bool GameApp::applicationDidFinishLaunching() {
  engine::Director* director = engine::Director::getInstance();
  MainModel* model = MainModel::getInstance();
  if (model == nullptr) {
    return false;
  }
  // What needs no window is parsed while the window opens, under the
  // picture folder of the frame's first size; a window that turns out
  // small has its skeletons parsed again.
  model->setFolderPrefix(pictureFolder(kFrameSize));
  model->setStorage(director->getFileUtils(), director->getKeyValueStore());
  // The frame's height of 768 is not below 720, so this reads under "hd/". A window that ends up
  // 700 high switches to "sd/" in prepareModel.
  model->readAhead();
  if (!openView()) {
    return false;
  }
  engine::logDebug("Test");
  director->setDisplayStats(false);

  // Read before the design resolution is set. With FixedHeight the visible height is 768
  // afterwards, whatever the window, and the test against 720 would no longer find a small screen.
  const engine::SizeF screen = director->getVisibleSize();
  director->getDisplay()->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                                  engine::ResolutionPolicy::FixedHeight);
  prepareModel(model, screen);
  director->setAnimationInterval(kFrameInterval);
  director->setTextureKey(settings_.textureKey);
  model->getDataModel()->setSaveObserver(SaveNotice::saved);
  if (!director->getKeyValueStore().isWritable()) {
    SaveNotice::saved(false);
  }
  // Asked after prepareModel, which loads the save. If a failed save is already being said, its
  // text stays and this only adds a bit to the line's tag.
  if (director->getKeyValueStore().wasKeptAside() ||
      model->getDataModel()->hasKeptDocumentAside()) {
    SaveNotice::keptAside();
  }

  Controller* controller = Controller::create();
  if (controller == nullptr) {
    return false;
  }
  controller->setModel(model);
  setController(controller);
  MainHandler* navigation = MainHandler::create();
  navigation->setStartTarget(settings_.startTarget);
  controller->addHandler(navigation);
  controller->addHandler(
      SoundHandler::create(director->getMusicPlayer(), director->getEffectPlayer()));
  // Tracing needs controller_ and its model in place, and goes on before start() so that events
  // raised by the start are printed too.
  if (settings_.traceEvents) {
    traceEvents();
  }
  controller->start();
  return true;
}

const char* GameApp::pictureFolder(engine::SizeF screen) {
  return screen.height < kSmallScreenHeight ? "sd/" : "hd/";
}

void GameApp::prepareModel(MainModel* model, engine::SizeF screen) {
  engine::Director* director = engine::Director::getInstance();
  const bool small = screen.height < kSmallScreenHeight;
  model->setFolderPrefix(pictureFolder(screen));
  director->getFileUtils().setFolderPrefix(model->getFolderPrefix());
  if (small) {
    director->setContentScaleFactor(0.5f);
  }
  model->setStorage(director->getFileUtils(), director->getKeyValueStore());
  model->loadDatas();
  // Now in design units: a 1280 by 640 screen gives 1536 by 768, because the height is fixed and
  // the width is divided by the scale 640 / 768.
  model->setVisibleSize(director->getVisibleSize());
  connectModel(model);
}

void GameApp::connectModel(MainModel* model) {
  // The director is looked up on each call instead of being captured, so the model gets null, not
  // a stale pointer, once the director is gone.
  model->setSchedulerSource([]() -> engine::Scheduler* {
    engine::Director* director = engine::Director::getInstanceIfAlive();
    return director != nullptr ? &director->getScheduler() : nullptr;
  });
  PlatformCallbackSink::install(model);
}

void GameApp::traceEvents() {
  auto print = [](const GameEvent& event) {
    const engine::RefCounted* data = event.getEventData();
    const int code = event.getEventCode();
    if (const auto* number = dynamic_cast<const engine::IntBox*>(data)) {
      engine::log("event %d %d", code, number->getValue());
    } else if (const auto* real = dynamic_cast<const engine::FloatBox*>(data)) {
      engine::log("event %d %g", code, static_cast<double>(real->getValue()));
    } else if (const auto* flag = dynamic_cast<const engine::BoolBox*>(data)) {
      engine::log("event %d %d", code, flag->getValue() ? 1 : 0);
    } else if (const auto* beast = dynamic_cast<const Beast*>(data)) {
      engine::log("event %d beast %d", code, beast->getId());
    } else {
      engine::log("event %d", code);
    }
  };
  controller_->setObserver(print);
  if (Model* model = controller_->getModel()) {
    model->setEventObserver(print);
  }
}

void GameApp::applicationDidEnterBackground() {
  engine::Director* director = engine::Director::getInstance();
  // The view is told before the animation stops. A running scene that is not a View, or none at
  // all, is passed over.
  if (auto* view = dynamic_cast<View*>(director->getRunningScene())) {
    view->onEnterBackground();
  }
  director->stopAnimation();
  director->getMusicPlayer().pauseMusic();
  director->getMusicPlayer().pauseAllEffects();
}

void GameApp::applicationWillTerminate() {
  // controller_ is still empty when launch gave up early; no save is attempted then.
  if (Model* model = controller_ ? controller_->getModel() : nullptr) {
    if (auto* game = dynamic_cast<MainModel*>(model)) {
      game->saveDatas();
    }
  }
}

void GameApp::applicationWillEnterForeground() {
  engine::Director* director = engine::Director::getInstance();
  director->startAnimation();
  director->getMusicPlayer().resumeMusic();
  director->getMusicPlayer().resumeAllEffects();
}
