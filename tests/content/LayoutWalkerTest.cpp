#include "LayoutWalker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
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

  LayoutWalker walker(engine::RectF(0, 0, 1024, 768),
                      [](const engine::Node* n) { return n->getName(); });
  std::vector<std::string> problems = walker.check("fixture", root);
  std::string all;
  for (const std::string& p : problems)
    all += p + "\n";
  ASSERT_EQ(problems.size(), 3u) << all;
  EXPECT_EQ(problems[0], "fixture: cut (x 950, y 375, 100 x 50) lies partly off the visible area");
  EXPECT_EQ(problems[1].rfind("fixture: score (x -", 0), 0u) << problems[1];
  EXPECT_EQ(problems[2],
            "fixture: first (x 50, y 75, 100 x 50) overlaps second (x 100, y 85, 100 x 50)");
}

}  // namespace
}  // namespace content
