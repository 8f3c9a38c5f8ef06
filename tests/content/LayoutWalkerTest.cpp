#include "LayoutWalker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"
#include "support/EngineTest.h"

namespace content {
namespace {

class LayoutWalkerTest : public EngineTest {
 protected:
  engine::MenuItem* item(engine::Menu* menu, const std::string& name, float x, float y) {
    engine::MenuItem* i = engine::MenuItem::create();
    i->setName(name);
    i->setContentSize(engine::SizeF(100, 50));
    i->setAnchorPoint(engine::PointF(0.5f, 0.5f));
    i->setPosition(x, y);
    menu->addChild(i);
    return i;
  }
  // What the walker finds on a 1024 x 768 screen, nodes named by their names; `all` gets every
  // finding, a line each, for a failure's message.
  static std::vector<std::string> findings(engine::Node* root, std::string& all) {
    LayoutWalker walker(engine::RectF(0, 0, 1024, 768),
                        [](const engine::Node* n) { return n->getName(); });
    std::vector<std::string> problems = walker.check("fixture", root);
    for (const std::string& p : problems)
      all += p + "\n";
    return problems;
  }
};

// One small graph with every case: the walker reports exactly the faults, each by name.
TEST_F(LayoutWalkerTest, ReportsButtonsAndTextsPartlyOffScreenAndOverlappingButtonsOfOneMenu) {
  engine::Layer* root = engine::Layer::create();
  engine::Menu* menu = engine::Menu::create();
  engine::Menu* other = engine::Menu::create();
  root->addChild(menu);
  root->addChild(other);
  item(menu, "first", 100, 100);
  item(menu, "second", 150, 110);   // overlaps the first
  item(menu, "stacked", 100, 50);   // only touches the first
  item(menu, "cut", 1000, 400);     // reaches past the right edge
  item(menu, "parked", 2000, 400);  // wholly off screen, slides in later
  item(menu, "hidden", 100, 100)->setVisible(false);
  item(other, "elsewhere", 110, 100);  // overlaps, but in another menu
  engine::Layer* hiddenLayer = engine::Layer::create();
  hiddenLayer->setVisible(false);
  root->addChild(hiddenLayer);
  engine::Menu* hiddenMenu = engine::Menu::create();
  hiddenLayer->addChild(hiddenMenu);
  item(hiddenMenu, "inside hidden", 1000, 700);
  engine::Label* label = engine::Label::createWithTTF("SCORE", KOVA_FONT_FILE, 40);
  label->setName("score");
  label->setAnchorPoint(engine::PointF(0.5f, 0.5f));
  label->setPosition(10, 700);
  root->addChild(label);

  std::string all;
  std::vector<std::string> problems = findings(root, all);
  ASSERT_EQ(problems.size(), 3u) << all;
  EXPECT_EQ(problems[0], "fixture: cut (x 950, y 375, 100 x 50) lies partly off the visible area");
  EXPECT_EQ(problems[1].rfind("fixture: score (x -", 0), 0u) << problems[1];
  EXPECT_EQ(problems[2],
            "fixture: first (x 50, y 75, 100 x 50) overlaps second (x 100, y 85, 100 x 50)");
}

// A popup's buttons and words stand on its picture: one that runs over the picture's edge is
// reported, one that hangs from it (its centre off the picture) only answers to the screen, and
// one still off screen on a picture that has come on screen is reported too.
TEST_F(LayoutWalkerTest, ReportsWhatRunsOverTheEdgeOfThePictureItStandsOn) {
  engine::Layer* root = engine::Layer::create();
  engine::Sprite* popup = engine::Sprite::create();
  popup->setName("popup");
  popup->setContentSize(engine::SizeF(400, 300));
  popup->setAnchorPoint(engine::PointF(0.5f, 0.5f));
  popup->setPosition(500, 400);
  root->addChild(popup);
  engine::Menu* menu = engine::Menu::create();
  menu->setPosition(0, 0);
  popup->addChild(menu);
  item(menu, "inside", 200, 150);
  item(menu, "over the edge", 370, 150);  // its right 20 points lie beyond the popup
  item(menu, "hanging", 200, -30);        // below the popup by design
  engine::Layer* group = engine::Layer::create();
  popup->addChild(group);
  engine::Label* label = engine::Label::createWithTTF("LEVEL", KOVA_FONT_FILE, 40);
  label->setName("level");
  label->setAnchorPoint(engine::PointF(0.5f, 0.5f));
  label->setPosition(200, 295);  // through a layer, still on the popup: over its top edge
  group->addChild(label);
  // A drawer come down from the top, its words still above the screen.
  engine::Sprite* drawer = engine::Sprite::create();
  drawer->setName("drawer");
  drawer->setContentSize(engine::SizeF(400, 200));
  drawer->setAnchorPoint(engine::PointF(0, 0));
  drawer->setPosition(300, 700);
  root->addChild(drawer);
  engine::Label* words = engine::Label::createWithTTF("LEVEL", KOVA_FONT_FILE, 20);
  words->setName("words");
  words->setPosition(200, 150);
  drawer->addChild(words);

  std::string all;
  std::vector<std::string> problems = findings(root, all);
  ASSERT_EQ(problems.size(), 3u) << all;
  EXPECT_EQ(problems[0],
            "fixture: over the edge (x 620, y 375, 100 x 50) runs over the edge of "
            "popup (x 300, y 250, 400 x 300)");
  EXPECT_EQ(problems[1].rfind("fixture: level (x ", 0), 0u) << problems[1];
  EXPECT_NE(problems[1].find(" runs over the edge of popup "), std::string::npos) << problems[1];
  EXPECT_EQ(problems[2].rfind("fixture: words (x ", 0), 0u) << problems[2];
  EXPECT_NE(problems[2].find(" lies off the visible area"), std::string::npos) << problems[2];
}

}  // namespace
}  // namespace content
