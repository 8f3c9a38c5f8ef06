/*
 * Checks how a scene's menus are worked by keys alone. Keys enter through the event dispatcher,
 * and the tests then read which item holds the highlight and which buttons were pressed. The first
 * key only shows the highlight; later ones move it, press its item or fire a shortcut bound to a
 * button. Further tests cover who may take a key before the menus do, a list that scrolls to its
 * highlighted item, and the pixels of the highlight's frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/nodes/Menu.h"
#include "engine/nodes/ScrollView.h"
#include "support/DrawTest.h"
#include "support/SceneTest.h"

using engine::KeyCode;
using engine::KeyCommand;
using engine::Menu;
using engine::MenuItem;

namespace {

// Five buttons of 100 x 50, added out of reading order; c alone in a menu
// of its own, in front of the other:
//   a (200, 600)   b (500, 600)
//   c (200, 400)   d (500, 400)
//         e (320, 200)
class KeyboardFocusTest : public SceneTest {
 protected:
  // The order of adding matters: e comes first and is therefore the first item in drawing order,
  // and cMenu_ is added after menu_ and so lies in front of it.
  void SetUp() override {
    SceneTest::SetUp();
    menu_ = Menu::create();
    scene_->addChild(menu_);
    cMenu_ = Menu::create();
    scene_->addChild(cMenu_);
    const struct {
      const char* name;
      float x;
      float y;
    } places[] = {
        {"e", 320, 200}, {"d", 500, 400}, {"a", 200, 600}, {"b", 500, 600}, {"c", 200, 400}};
    for (const auto& place : places) {
      const std::string name = place.name;
      // The name is captured by value because the local it comes from ends with each turn of the
      // loop.
      MenuItem* item =
          MenuItem::create([this, name](engine::RefCounted*) { pressed_.push_back(name); });
      item->setContentSize(engine::SizeF(100.0f, 50.0f));
      item->setPosition(place.x, place.y);
      item->setName(name);
      (name == "c" ? cMenu_ : menu_)->addChild(item);
      items_[name] = item;
    }
  }

  void key(KeyCode code) { director()->getEventDispatcher().dispatchKeyPressed(code); }
  engine::KeyboardFocus& focus() { return scene_->getKeyboardFocus(); }
  // An empty string stands for no highlight at all.
  std::string focused() {
    MenuItem* item = focus().getFocusedItem();
    return item == nullptr ? "" : item->getName();
  }

  Menu* menu_ = nullptr;
  Menu* cMenu_ = nullptr;
  std::map<std::string, MenuItem*> items_;
  // Names of the buttons in the order they were pressed, over the whole test.
  std::vector<std::string> pressed_;
};

}  // namespace

TEST_F(KeyboardFocusTest, ArrowsMoveToTheNearestItemThatWay) {
  // A move need not stay in a row or column: Right from e reaches d, 180 to the right but also 200
  // higher. Up from e finds c and d both 200 above and takes c, which is 120 to the side against
  // 180 for d.
  const struct {
    const char* from;
    KeyCode key;
    const char* to;
  } cases[] = {
      {"a", KeyCode::Right, "b"},
      {"a", KeyCode::Down, "c"},
      {"c", KeyCode::Right, "d"},
      {"c", KeyCode::Down, "e"},
      {"d", KeyCode::Down, "e"},
      {"e", KeyCode::Up, "c"},
      {"e", KeyCode::Right, "d"},
      {"b", KeyCode::Left, "a"},
      {"d", KeyCode::Up, "b"},
      // Nothing that way: the highlight stays.
      {"a", KeyCode::Up, "a"},
      {"b", KeyCode::Right, "b"},
  };
  for (const auto& c : cases) {
    // Sets the start directly, so no case depends on where the one before it ended.
    focus().setFocusedItem(items_[c.from]);
    key(c.key);
    EXPECT_EQ(focused(), c.to) << c.from << " " << static_cast<int>(c.key);
  }
  EXPECT_TRUE(pressed_.empty());
}

TEST_F(KeyboardFocusTest, TheFirstKeyShowsTheHighlightAndTabGoesInReadingOrderRoundAgain) {
  EXPECT_EQ(focused(), "");
  key(KeyCode::Tab);
  EXPECT_EQ(focused(), "e") << "the first key only shows the first item in drawing order";
  std::string order;
  for (int i = 0; i < 6; ++i) {
    key(KeyCode::Tab);
    order += focused();
  }
  // Reading order is top row first and left to right within a row, whatever the order of adding.
  // It runs across both menus, as c shows, and after e starts again at a.
  EXPECT_EQ(order, "abcdea");
}

TEST_F(KeyboardFocusTest, OnlyItemsAFingerCouldPressNowTakePart) {
  // Each change takes c out of play in another way, on the item itself or on the menu around it.
  const struct {
    const char* what;
    std::function<void(MenuItem* c, Menu* menu)> change;
  } cases[] = {
      {"hidden", [](MenuItem* c, Menu*) { c->setVisible(false); }},
      {"disabled", [](MenuItem* c, Menu*) { c->setEnabled(false); }},
      {"menu hidden", [](MenuItem*, Menu* menu) { menu->setVisible(false); }},
      {"menu disabled", [](MenuItem*, Menu* menu) { menu->setEnabled(false); }},
      {"menu held by a popup", [](MenuItem*, Menu* menu) { menu->pause(); }},
      {"menu faded out", [](MenuItem*, Menu* menu) { menu->setOpacity(0); }},
      {"shrunk to nothing", [](MenuItem* c, Menu*) { c->setScale(0.0f); }},
  };
  MenuItem* c = items_["c"];
  for (const auto& test : cases) {
    focus().setFocusedItem(c);
    test.change(c, cMenu_);
    // No key has been sent since the change: asking for the focused item is enough to find that it
    // no longer qualifies.
    EXPECT_EQ(focused(), "") << test.what << ": the highlight goes with it";
    focus().setFocusedItem(items_["a"]);
    key(KeyCode::Down);
    // With c gone, d is the closer one in a straight line, about 361 from a against 418 for e. But
    // d lies 300 to the side and e only 120, so plain distance does not decide the move.
    EXPECT_EQ(focused(), "e") << test.what;
    // Undoes all the changes, whichever one this case made, since the next case uses the same c
    // and cMenu_.
    c->setVisible(true);
    c->setEnabled(true);
    c->setScale(1.0f);
    cMenu_->setVisible(true);
    cMenu_->setEnabled(true);
    cMenu_->resume();
    cMenu_->setOpacity(255);
    focus().setFocusedItem(items_["a"]);
    key(KeyCode::Down);
    EXPECT_EQ(focused(), "c") << test.what << " undone";
  }
}

TEST_F(KeyboardFocusTest, EnterSpaceAndThePadsAPressTheHighlightedItemOnly) {
  key(KeyCode::Enter);
  EXPECT_TRUE(pressed_.empty()) << "without a highlight a press only shows it";
  EXPECT_EQ(focused(), "e");
  key(KeyCode::Enter);
  // Moves from e to d, so the Space that follows presses another button than Enter did.
  key(KeyCode::Right);
  key(KeyCode::Space);
  EXPECT_EQ(pressed_, (std::vector<std::string>{"e", "d"}));
  // Disabling d takes the highlight from it, so this Space has nothing to press.
  items_["d"]->setEnabled(false);
  key(KeyCode::Space);
  EXPECT_EQ(pressed_.size(), 2u);
}

TEST_F(KeyboardFocusTest, BackAndPauseAskTheSceneFirstThenPressTheFrontMostBoundButton) {
  items_["b"]->addShortcut(KeyCommand::Back);
  // Both b and c are bound to Back. c wins by its menu's place in front, though b was bound first.
  items_["c"]->addShortcut(KeyCommand::Back);
  items_["e"]->addShortcut(KeyCommand::Pause);
  key(KeyCode::Escape);
  key(KeyCode::Pause);
  EXPECT_EQ(pressed_, (std::vector<std::string>{"c", "e"})) << "c's menu is in front";
  items_["c"]->setVisible(false);
  key(KeyCode::Back);
  EXPECT_EQ(pressed_.back(), "b") << "a hidden button is no back button";
  int asked = 0;
  bool handles = false;
  // The action's result tells whether the scene has dealt with the key: false passes it on to the
  // bound buttons, true ends it there. The flag is captured by reference, so changing it below
  // changes the action already set.
  scene_->setKeyAction(KeyCommand::Back, [&] {
    ++asked;
    return handles;
  });
  key(KeyCode::Escape);
  // The fourth press is b again, as c is still hidden.
  EXPECT_EQ(pressed_.size(), 4u) << "the scene passed it on";
  handles = true;
  key(KeyCode::Escape);
  EXPECT_EQ(pressed_.size(), 4u);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(focused(), "") << "shortcuts leave the highlight alone";
}

TEST_F(KeyboardFocusTest, WhileTheOverlayHoldsInputTheSceneHearsNoKey) {
  items_["b"]->addShortcut(KeyCommand::Back);
  director()->setOverlay(engine::Node::create());
  director()->setOverlayCapturesInput(true);
  // One key of each kind: a shortcut, a step in reading order, an arrow and a press.
  for (KeyCode code : {KeyCode::Escape, KeyCode::Tab, KeyCode::Down, KeyCode::Enter}) {
    key(code);
  }
  EXPECT_TRUE(pressed_.empty());
  EXPECT_EQ(focused(), "");
  director()->setOverlayCapturesInput(false);
  key(KeyCode::Escape);
  // b is pressed once only: the Escape sent while the overlay held input was dropped, not kept for
  // later.
  EXPECT_EQ(pressed_, std::vector<std::string>{"b"});
}

TEST_F(KeyboardFocusTest, ASceneCanLeaveTheArrowsToTheirSwipes) {
  // Otherwise the first of these arrows would already show the highlight on e.
  scene_->setArrowsMoveFocus(false);
  for (KeyCode code : {KeyCode::Up, KeyCode::Down, KeyCode::Left, KeyCode::Right}) {
    key(code);
  }
  EXPECT_EQ(focused(), "");
  key(KeyCode::Tab);
  key(KeyCode::Down);
  EXPECT_EQ(focused(), "e");
}

TEST_F(KeyboardFocusTest, TheHighlightScrollsAListToShowItsItem) {
  // A list of 300 x 200 over a content of 1000: the first button shows, the
  // second lies 700 below the view.
  engine::ScrollView* list = engine::ScrollView::create(engine::SizeF(300.0f, 200.0f));
  list->getContainer()->setContentSize(engine::SizeF(300.0f, 1000.0f));
  list->setPosition(600.0f, 100.0f);
  // Starts at the top of the content, where the button at 950 lies; y grows upwards.
  list->setContentOffset(list->minContainerOffset());
  Menu* inList = Menu::create();
  inList->setPosition(0.0f, 0.0f);
  list->getContainer()->addChild(inList);
  for (float y : {950.0f, 50.0f}) {
    MenuItem* item = MenuItem::create();
    item->setContentSize(engine::SizeF(100.0f, 50.0f));
    item->setPosition(150.0f, y);
    inList->addChild(item);
  }
  scene_->addChild(list);
  // Hidden menus take no part, which leaves the two buttons of the list as the only places to go.
  menu_->setVisible(false);
  cMenu_->setVisible(false);
  key(KeyCode::Tab);
  // The lower button is out of view at this point and can still be reached; the list has to follow
  // the highlight.
  key(KeyCode::Down);
  // Gives the list 30 frames to finish scrolling before its position is checked.
  stepFrames(30);
  MenuItem* bottom = focus().getFocusedItem();
  ASSERT_NE(bottom, nullptr);
  // The middle of a 100 x 50 item in its own coordinates.
  const engine::PointF centre = bottom->convertToWorldSpace(engine::PointF(50.0f, 25.0f));
  EXPECT_TRUE(list->containsWorldPoint(centre)) << centre.y;
  key(KeyCode::Up);
  stepFrames(30);
  MenuItem* top = focus().getFocusedItem();
  ASSERT_NE(top, nullptr);
  // Rules out that Up left the highlight where it was, which would let the next check pass without
  // any scrolling back.
  EXPECT_NE(top, bottom);
  EXPECT_TRUE(list->containsWorldPoint(top->convertToWorldSpace(engine::PointF(50.0f, 25.0f))));
}

namespace {

class KeyboardFocusDrawTest : public DrawTest {};

}  // namespace

TEST_F(KeyboardFocusDrawTest, TheHighlightIsAFrameAroundItsItem) {
  MenuItem* item = MenuItem::create();
  item->setContentSize(engine::SizeF(200.0f, 100.0f));
  // The position is the item's centre, so it spans 412 to 612 across and 334 to 434 upwards. The
  // points read below lie 8 outside these edges, in the middle of the band: 412 - 8 = 404, 612 + 8
  // = 620, 434 + 8 = 442 and 334 - 8 = 326.
  item->setPosition(512.0f, 384.0f);
  scene_->addChild(Menu::create(item));
  drawFrame();
  const engine::ColorRGBA black(0, 0, 0, 255);
  // Before any key there is no highlight, so the band found here later can only come from the Tab.
  EXPECT_TRUE(nearColor(pixel(404.0f, 384.0f), black, 8));
  director()->getEventDispatcher().dispatchKeyPressed(KeyCode::Tab);
  drawFrame();
  const engine::ColorRGBA band(255, 214, 64, 255);
  // The band runs 6 to 10 units out from the item's edges, all round.
  for (const engine::PointF& at :
       {engine::PointF(404.0f, 384.0f), engine::PointF(620.0f, 384.0f),
        engine::PointF(512.0f, 442.0f), engine::PointF(512.0f, 326.0f)}) {
    EXPECT_TRUE(nearColor(pixel(at.x, at.y), band, 8)) << at.x << " " << at.y;
  }
  // The item draws nothing of its own, so the black background must still show through at its
  // centre.
  EXPECT_TRUE(nearColor(pixel(512.0f, 384.0f), black, 8)) << "the item itself is not covered";
}
