#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "LayoutWalker.h"
#include "ResourceFiles.h"
#include "SceneSheets.h"
#include "app/GameApp.h"
#include "app/MainHandler.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/MenuItemToggle.h"
#include "engine/nodes/Sprite.h"
#include "framework/Controller.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "model/MainModel.h"
#include "platform/RecordingJavaBridge.h"
#include "scene/LoadingScene.h"
#include "scene/SceneTable.h"
#include "scene/menu/BeastScene.h"
#include "scene/menu/GameOverScene.h"
#include "scene/menu/MainScene.h"
#include "scene/menu/ShopScene.h"
#include "scene/run/GameScene.h"
#include "support/EngineTest.h"
#include "support/TouchInput.h"

namespace content {
namespace {

// How far a colour stands from another in lightness, as a ratio from 1 (the same) to 21.
double contrast(const double a[3], const double b[3]) {
  auto luminance = [](const double rgb[3]) {
    double l[3];
    for (int k = 0; k < 3; ++k) {
      double v = rgb[k] / 255.0;
      l[k] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
    return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
  };
  double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The loading target of every row of the scene table.
std::vector<int> tableTargets() {
  std::vector<int> targets;
  for (const SceneRow& row : SceneTable::rows())
    targets.push_back(row.target);
  return targets;
}

// Every scene of the scene table, reached the way the game starts at it (through its loading
// scene, from a fresh save), on a 4:3 and a 16:9 screen of the fixed 768 point height, and then
// every popup and later state a player opens in it. A scene joins the check by its line in the
// scene table, its popups by their lines in `visitsOf`.
class LayoutTest : public EngineTest,
                   public ::testing::WithParamInterface<std::tuple<engine::SizeF, int>> {
 protected:
  engine::SizeF screenSize() const override { return std::get<0>(GetParam()); }

  void SetUp() override {
    EngineTest::SetUp();
    director()->getFileUtils().setResourceRoot(KOVA_RESOURCES_DIR);
    // A small screen takes the half-size pictures, as the game does.
    prefix_ = screenSize().height < 720.0f ? "sd/" : "hd/";
    if (prefix_ == "sd/")
      director()->setContentScaleFactor(0.5f);
    director()->getFileUtils().setFolderPrefix(prefix_);
    director()->getTextureCache().setDeterministicDelivery(true);
    JavaBridge::setInstance(std::make_unique<RecordingJavaBridge>());
    srand48(5);
    model_ = MainModel::getInstance();
    ASSERT_NE(model_, nullptr);
    GameApp::connectModel(model_);
    model_->setFolderPrefix(prefix_);
    model_->setVisibleSize(director()->getVisibleSize());
    model_->setStorage(director()->getFileUtils(), director()->getKeyValueStore());
    model_->loadDatas();
    controller_ = Controller::create();
    controller_->setModel(model_);
    handler_ = MainHandler::create();
    controller_->addHandler(handler_.get());
    frames_ = framesOf("hd/", allSheetNames());
  }
  void TearDown() override {
    handler_ = nullptr;
    controller_ = nullptr;
    EngineTest::TearDown();
  }

  // The frame a sprite shows, by the name the sheets give it.
  std::string frameName(const engine::Sprite* sprite) const {
    engine::SpriteFrameCache& cache = director()->getSpriteFrameCache();
    for (const auto& [name, sheet] : frames_) {
      if (cache.isSpriteFramesWithFileLoaded(prefix_ + sheet + ".plist") &&
          cache.getSpriteFrameByName(name) == sprite->getSpriteFrame())
        return name;
    }
    return "an unnamed picture";
  }

  std::string pictureOf(const engine::Node* node) const {
    if (auto* toggle = dynamic_cast<const engine::MenuItemToggle*>(node))
      node = toggle->getSelectedItem();
    if (auto* item = dynamic_cast<const engine::MenuItemImage*>(node))
      node = item->getNormalImage();
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(node))
      return frameName(sprite);
    if (auto* label = dynamic_cast<const engine::Label*>(node))
      return "text \"" + label->getString() + "\"";
    return "a node without a picture";
  }

  std::vector<std::string> check(const std::string& scene) const {
    LayoutWalker walker(
        engine::RectF(director()->getVisibleOrigin().x, director()->getVisibleOrigin().y,
                      director()->getVisibleSize().width, director()->getVisibleSize().height),
        [this](const engine::Node* n) { return pictureOf(n); });
    walker.setMenuScreen(dynamic_cast<GameScene*>(director()->getRunningScene()) == nullptr);
    return walker.check(scene, director()->getRunningScene());
  }

  // Labels written on a picture (a popup, a panel, a button) against the picture's colour around
  // the point where each one stands, whether or not it shows yet.
  void checkReadable(const std::string& scene, const engine::Node* node,
                     std::vector<std::string>& problems) const {
    auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    // Words written on a button stand on its normal picture.
    if (auto* item = dynamic_cast<const engine::MenuItemImage*>(node))
      sprite = dynamic_cast<const engine::Sprite*>(item->getNormalImage());
    std::string frame = sprite != nullptr ? frameName(sprite) : "";
    engine::Image picture;
    std::string error;
    bool painted = frames_.count(frame) && readPicture("hd/", frame, picture, error);
    for (const auto& child : node->getChildren()) {
      auto* label = dynamic_cast<const engine::Label*>(child.get());
      double under[3];
      if (painted && label != nullptr && averageAround(picture, label->getPosition(), under)) {
        const engine::ColorRGBA& t = label->getTextColor();
        const engine::ColorRGBA& tint = label->getColor();
        double ink[3] = {t.r * tint.r / 255.0, t.g * tint.g / 255.0, t.b * tint.b / 255.0};
        if (contrast(ink, under) < kLeastContrast)
          problems.push_back(scene + ": the label at (" +
                             std::to_string(static_cast<int>(label->getPositionX())) + ", " +
                             std::to_string(static_cast<int>(label->getPositionY())) + ") on " +
                             frame + " hardly stands out from it");
      }
      checkReadable(scene, child.get(), problems);
    }
  }

  // The mean colour of the opaque pixels within 12 points of a point given y up.
  static bool averageAround(const engine::Image& picture, const engine::PointF& at, double out[3]) {
    double sum[3] = {0, 0, 0}, weight = 0;
    for (int y = static_cast<int>(picture.height - at.y) - 12; y <= picture.height - at.y + 12;
         ++y) {
      for (int x = static_cast<int>(at.x) - 12; x <= at.x + 12; ++x) {
        if (x < 0 || y < 0 || x >= picture.width || y >= picture.height)
          continue;
        const uint8_t* p = &picture.pixels[(static_cast<size_t>(y) * picture.width + x) * 4];
        for (int k = 0; k < 3; ++k)
          sum[k] += p[k] * p[3] / 255.0;
        weight += p[3] / 255.0;
      }
    }
    // Words that stand beside the picture rather than on it are read against the scene.
    if (weight < 12 * 12)
      return false;
    for (int k = 0; k < 3; ++k)
      out[k] = sum[k] / weight;
    return true;
  }

  // A state of the scene that a player brings about, each from where the last one left it;
  // `reach` says whether it came.
  struct Visit {
    std::string name;
    std::function<bool()> reach;
  };

  bool stepUntil(const std::function<bool()>& done, int frames) {
    for (int frame = 0; frame < frames && !done(); ++frame)
      stepFrames(1);
    return done();
  }

  std::vector<Visit> visitsOf(engine::Scene* scene) {
    std::vector<Visit> visits;
    if (auto* run = dynamic_cast<GameScene*>(scene))
      visits = runVisits(run->getNodes());
    if (auto* shop = dynamic_cast<ShopScene*>(scene)) {
      for (const auto& item : shop->getItemMenu()->getChildren()) {
        engine::Node* choice = item.get();
        visits.push_back({"the upgrade popup of " + pictureOf(choice), [this, choice] {
                            pressNode(choice);
                            stepFrames(30);
                            return true;
                          }});
      }
    }
    if (auto* beasts = dynamic_cast<BeastScene*>(scene)) {
      // Every page's beasts as they move through their animations: the one in use, two
      // bought, one for sale and a locked one.
      for (int first : {1, 6, 11}) {
        model_->findBeast(first + 1)->setState(BeastState::Owned);
        model_->findBeast(first + 2)->setState(BeastState::Owned);
        model_->findBeast(first + 3)->setState(BeastState::Unlocked);
      }
      for (int page = 1; page <= 3; ++page) {
        for (size_t icon = 0; icon < 5; ++icon) {
          for (int step = 0; step < 3; ++step) {
            visits.push_back({"page " + std::to_string(page) + ", beast " +
                                  std::to_string(icon + 1) + ", " + std::to_string(step * 20) +
                                  " frames on",
                              [this, beasts, page, icon, step] {
                                if (step == 0 && icon == 0 && page > 1)
                                  pressNode(beasts->getRightArrow());
                                if (step == 0)
                                  pressNode(beasts->getIconButtons().at(icon).get());
                                stepFrames(20);
                                return true;
                              }});
          }
        }
      }
    }
    if (auto* menu = dynamic_cast<MainScene*>(scene)) {
      visits.push_back({"the new beasts and achievements marked", [menu] {
                          // As for a player with something to claim.
                          menu->getBeastBadge()->setVisible(true);
                          menu->getAchievementBadge()->setVisible(true);
                          return true;
                        }});
    }
    if (auto* over = dynamic_cast<GameOverScene*>(scene)) {
      engine::Menu* menu = over->getMenu();
      visits.push_back({"the end of the show", [this, menu] {
                          return stepUntil(
                              [menu] { return menu->isVisible() && menu->getOpacity() == 255; },
                              1000);
                        }});
    }
    return visits;
  }

  // Every item chosen in the item popup, the run under way, paused, and the beast dead, as a
  // player who has been through the tutorial plays it.
  std::vector<Visit> runVisits(const GameScene::Nodes& n) {
    std::vector<Visit> visits;
    for (const auto& item : n.itemsMenu->getChildren()) {
      engine::Node* choice = item.get();
      visits.push_back({"the item popup with " + pictureOf(choice) + " chosen", [choice] {
                          pressNode(choice);
                          return true;
                        }});
    }
    visits.push_back({"the gift taken on the item popup", [this] {
                        model_->onAdClosed();
                        stepFrames(30);
                        return true;
                      }});
    visits.push_back({"the run under way", [this, &n] {
                        model_->getUser()->setIsTutorialSkipped(true);
                        pressNode(n.startButton);
                        if (!stepUntil([&n] { return n.pauseButton->isVisible(); }, 1000))
                          return false;
                        stepFrames(30);
                        return true;
                      }});
    visits.push_back({"the options popup", [this, &n] {
                        pressNode(n.pauseButton);
                        stepFrames(30);
                        return n.optionLayer->isOpen();
                      }});
    visits.push_back({"the settings over the paused run", [this, &n] {
                        pressNode(n.settingsButton);
                        stepFrames(1);
                        return n.settingsLayer->isOpen();
                      }});
    visits.push_back({"the options popup again", [this, &n] {
                        director()->getEventDispatcher().dispatchKeyPressed(
                            engine::KeyCode::Escape);
                        stepFrames(1);
                        return !n.settingsLayer->isVisible() && n.optionLayer->isOpen();
                      }});
    visits.push_back({"the revival popup", [this, &n] {
                        pressNode(n.resumeButton);
                        auto dead = [this] { return model_->getGameState() == GameState::Stopped; };
                        if (!stepUntil(dead, 12000) ||
                            !stepUntil([&n] { return n.saveButton->isVisible(); }, 300))
                          return false;
                        stepFrames(30);
                        return true;
                      }});
    visits.push_back({"the gift taken on the revival offer", [this] {
                        // As the ad network answers when its interstitial closes.
                        model_->onAdClosed();
                        stepFrames(30);
                        return true;
                      }});
    return visits;
  }

  static constexpr double kLeastContrast = 3.0;
  std::string prefix_;
  MainModel* model_ = nullptr;
  engine::RefPtr<Controller> controller_;
  engine::RefPtr<MainHandler> handler_;
  std::map<std::string, std::string> frames_;
};

TEST_P(LayoutTest, ButtonsAndTextsFitTheScreenWithoutOverlappingAndWordsReadOnTheirPopups) {
  const int target = std::get<1>(GetParam());
  const SceneRow* row = SceneTable::find(target);
  ASSERT_NE(row, nullptr);
  const std::string name = row->name + " scene";
  handler_->setStartTarget(target);
  controller_->processEvent(GameEvent::create(EventCode::ControllerStart));
  ASSERT_NE(dynamic_cast<LoadingScene*>(director()->getRunningScene()), nullptr);
  std::vector<std::string> problems = check("loading scene for the " + name);
  for (int frame = 0; frame < 600 && dynamic_cast<LoadingScene*>(director()->getRunningScene());
       ++frame)
    stepFrames(1);
  ASSERT_EQ(dynamic_cast<LoadingScene*>(director()->getRunningScene()), nullptr)
      << "the " << name << " never came";
  // A second for what slides or pops in as the scene opens.
  stepFrames(100);
  for (const std::string& p : check(name))
    problems.push_back(p);
  checkReadable(name, director()->getRunningScene(), problems);
  for (const Visit& visit : visitsOf(director()->getRunningScene())) {
    const std::string state = name + ", " + visit.name;
    if (!visit.reach()) {
      problems.push_back(state + " never came");
      break;
    }
    for (const std::string& p : check(state))
      problems.push_back(p);
  }
  // Words are placed as their popups open: read them once more where they ended.
  checkReadable(name + " at the end", director()->getRunningScene(), problems);
  std::string report;
  for (const std::string& p : problems)
    report += "\n  " + p;
  EXPECT_TRUE(problems.empty()) << screenSize().width << " x " << screenSize().height << ":"
                                << report;
}

INSTANTIATE_TEST_SUITE_P(Scenes, LayoutTest,
                         ::testing::Combine(::testing::Values(engine::SizeF(1024, 768),
                                                              engine::SizeF(1366, 768),
                                                              engine::SizeF(960, 540)),
                                            ::testing::ValuesIn(tableTargets())),
                         [](const ::testing::TestParamInfo<std::tuple<engine::SizeF, int>>& info) {
                           std::string name = SceneTable::find(std::get<1>(info.param))->name;
                           for (char& c : name)
                             c = c == '-' ? '_' : c;
                           const engine::SizeF size = std::get<0>(info.param);
                           return std::to_string(static_cast<int>(size.width)) + "x" +
                                  std::to_string(static_cast<int>(size.height)) + "_" + name;
                         });

}  // namespace
}  // namespace content
