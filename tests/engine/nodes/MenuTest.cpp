/*
 * Drives a menu's buttons and toggles with touches sent through the director's event dispatcher,
 * then checks which picture shows and which callbacks ran. The fixture puts one button with three
 * pictures on a running scene, and its callback appends the sender to a list, so a test can read
 * both the look and the count of activations after a step. The press, move and release helpers
 * share touch id 0, so one gesture has to be released before the next is pressed. Items built
 * inside a test join the same menu and are reached through the same touches.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/MenuItemToggle.h"
#include "engine/nodes/Scene.h"
#include "support/EngineTest.h"

using engine::Menu;
using engine::MenuItem;
using engine::MenuItemImage;
using engine::MenuItemToggle;
using engine::Node;
using engine::PointF;
using engine::RefCounted;

namespace {

// A bare node with a size will do as a picture, since these tests read visibility and size and
// draw nothing. The 100 x 50 size is what gives the button its area.
Node* picture() {
  Node* node = Node::create();
  node->setContentSize(engine::SizeF(100.0f, 50.0f));
  return node;
}

// A menu on the running scene with one picture button centred at (200, 100),
// so it covers x 150..250 and y 75..125.
class MenuTest : public EngineTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the lines below use the director.
    EngineTest::SetUp();
    scene_ = engine::Scene::create();
    director()->runWithScene(scene_);
    normal_ = picture();
    selected_ = picture();
    disabled_ = picture();
    // Storing the sender lets a test check both how often the callback ran and that the button
    // itself was passed.
    button_ = MenuItemImage::create(normal_, selected_, disabled_,
                                    [this](RefCounted* sender) { senders_.push_back(sender); });
    button_->setPosition(200.0f, 100.0f);
    menu_ = Menu::create(button_);
    scene_->addChild(menu_);
  }

  engine::EventDispatcher& dispatcher() { return director()->getEventDispatcher(); }
  void press(const PointF& at) { dispatcher().dispatchTouchBegan(0, at); }
  void move(const PointF& to) { dispatcher().dispatchTouchMoved(0, to); }
  void release(const PointF& at) { dispatcher().dispatchTouchEnded(0, at); }
  // Looks in the order normal, selected, disabled and returns the first visible one, or null if
  // none is. With two visible at once it would name the earlier, so a result of selected_ also
  // proves that normal_ is hidden.
  Node* shownPicture() const {
    for (Node* image : {normal_, selected_, disabled_}) {
      if (image->isVisible()) {
        return image;
      }
    }
    return nullptr;
  }

  // Plain pointers that hold no reference, so a test that removes a node from the tree must not
  // count on them afterwards.
  engine::Scene* scene_ = nullptr;
  Node* normal_ = nullptr;
  Node* selected_ = nullptr;
  Node* disabled_ = nullptr;
  MenuItemImage* button_ = nullptr;
  Menu* menu_ = nullptr;
  std::vector<RefCounted*> senders_;
};

// Lies 10 right of and 10 above the button's centre, while the other point misses it on both axes.
const PointF kOnButton(210.0f, 110.0f);
const PointF kOffButton(400.0f, 400.0f);

TEST_F(MenuTest, SelectedPictureShowsWhilePressedAndReleaseInsideActivates) {
  EXPECT_EQ(shownPicture(), normal_);
  press(kOnButton);
  EXPECT_EQ(shownPicture(), selected_);
  // The press alone must not fire; activation waits for the release.
  EXPECT_TRUE(senders_.empty());
  release(kOnButton);
  EXPECT_EQ(shownPicture(), normal_);
  // Comparing the whole list checks two things at once: one call, and the button as its sender.
  EXPECT_EQ(senders_, std::vector<RefCounted*>{button_});
}

TEST_F(MenuTest, SlidingOffTheButtonUnselectsItAndReleaseThereDoesNothing) {
  press(kOnButton);
  move(kOffButton);
  EXPECT_EQ(shownPicture(), normal_);
  release(kOffButton);
  // The list is still empty here, so the single entry expected at the end comes from the second
  // gesture alone.
  EXPECT_TRUE(senders_.empty());
  // Sliding back on before the release still counts.
  press(kOnButton);
  move(kOffButton);
  move(kOnButton);
  EXPECT_EQ(shownPicture(), selected_);
  release(kOnButton);
  EXPECT_EQ(senders_.size(), 1u);
}

TEST_F(MenuTest, ReleaseOutsideWithoutMovesDoesNotActivate) {
  press(kOnButton);
  // With no move in between, the release point is all that tells the menu the finger has left, so
  // the release needs its own hit test.
  release(kOffButton);
  EXPECT_TRUE(senders_.empty());
  EXPECT_EQ(shownPicture(), normal_);
}

TEST_F(MenuTest, DisabledButtonIsInertAndShowsItsDisabledPicture) {
  button_->setEnabled(false);
  EXPECT_EQ(shownPicture(), disabled_);
  press(kOnButton);
  EXPECT_EQ(shownPicture(), disabled_);
  release(kOnButton);
  // A direct call goes round the touch path, so the item itself must refuse while it is disabled.
  button_->activate();
  EXPECT_TRUE(senders_.empty());
  // A miss is not claimed, so the nodes behind can read it as a swipe.
  EXPECT_EQ(dispatcher().getActiveTouchCount(), 0u);
  button_->setEnabled(true);
  EXPECT_EQ(shownPicture(), normal_);
}

TEST_F(MenuTest, HiddenItemsMenusAndSyntheticTouchesPressNothing) {
  button_->setVisible(false);
  press(kOnButton);
  release(kOnButton);
  button_->setVisible(true);
  menu_->setVisible(false);
  press(kOnButton);
  release(kOnButton);
  menu_->setVisible(true);
  // The third argument marks the touch as synthetic; the point is on the visible button, so
  // nothing but that mark can keep it from being pressed.
  dispatcher().dispatchTouchBegan(1, kOnButton, true);
  dispatcher().dispatchTouchEnded(1, kOnButton);
  EXPECT_TRUE(senders_.empty());
  // A plain tap at the end proves the button still works, so the empty list above comes from the
  // hiding and the mark, not from a broken set-up.
  press(kOnButton);
  release(kOnButton);
  EXPECT_EQ(senders_.size(), 1u);
}

TEST_F(MenuTest, ButtonHiddenWhilePressedDoesNotFire) {
  // Another finger or a callback may hide the button, or the layer that
  // holds its menu, while it is held.
  for (Node* hidden : {static_cast<Node*>(button_), static_cast<Node*>(menu_)}) {
    // The press must land while everything is visible, so that the node is hidden after the menu
    // has taken the touch.
    press(kOnButton);
    hidden->setVisible(false);
    release(kOnButton);
    hidden->setVisible(true);
    // Not firing is only half of it: the selected look must be cleared too, or the button would
    // come back looking pressed.
    EXPECT_EQ(shownPicture(), normal_);
  }
  EXPECT_TRUE(senders_.empty());
}

TEST_F(MenuTest, ButtonShrunkToNothingCoversNoPoint) {
  // A scale of 0 has no inverse; the point must not be taken as local.
  button_->setScale(0.0f);
  // This point would lie inside the 100 x 50 picture if it were read as local coordinates, so a
  // hit test that skipped the failed inversion would claim it.
  press(PointF(10.0f, 10.0f));
  EXPECT_EQ(dispatcher().getActiveTouchCount(), 0u);
  release(PointF(10.0f, 10.0f));
  EXPECT_TRUE(senders_.empty());
}

TEST_F(MenuTest, MirroredButtonIsPressedWhereItIsDrawn) {
  button_->setScaleX(-1.0f);
  // The point is 40 left of the centre. Mirrored about the centre, the button still covers x
  // 150..250, and the point maps to local x 90 instead of 10, which is inside either way.
  press(PointF(160.0f, 90.0f));
  release(PointF(160.0f, 90.0f));
  EXPECT_EQ(senders_.size(), 1u);
}

TEST_F(MenuTest, MissingPicturesFallBackToTheNormalOne) {
  Node* normal = picture();
  MenuItemImage* plain = MenuItemImage::create(normal, nullptr, nullptr);
  // The item has one picture, so it must stay visible in the selected and disabled states, or the
  // button would vanish.
  plain->selected();
  EXPECT_TRUE(normal->isVisible());
  plain->setEnabled(false);
  EXPECT_TRUE(normal->isVisible());
  EXPECT_EQ(plain->getContentSize(), engine::SizeF(100.0f, 50.0f));
  // The fallback runs one way: without a normal picture there is no item, even if the other two
  // are given.
  EXPECT_EQ(MenuItemImage::create(nullptr, picture(), picture()), nullptr);
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
  button_->setCallback([this](RefCounted*) { menu_->removeFromParent(); });
  // Draining first drops the references the pool still holds from creation, so when the callback
  // removes the menu, the pool is not what keeps it alive during its own touch handling.
  engine::AutoreleasePool::getInstance().drain();
  press(kOnButton);
  release(kOnButton);
  // Read from the scene alone, as the menu and the button may be gone by now.
  EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(MenuTest, ToggleAdvancesBeforeItsCallbackAndWrapsAround) {
  std::vector<int> seen;
  // Declared before it is created because the callback captures the variable by reference and
  // reads it when called, by which time it is set.
  MenuItemToggle* toggle = nullptr;
  toggle = MenuItemToggle::create([&](RefCounted*) { seen.push_back(toggle->getSelectedIndex()); },
                                  {MenuItemImage::create(picture(), nullptr, nullptr),
                                   MenuItemImage::create(picture(), nullptr, nullptr),
                                   MenuItemImage::create(picture(), nullptr, nullptr)});
  toggle->setPosition(600.0f, 300.0f);
  menu_->addChild(toggle);
  // Four taps on three items go 0 to 1, 2, 0 and 1. The callback records the index after the step,
  // so the first entry is 1 and not 0.
  for (int i = 0; i < 4; ++i) {
    press(PointF(600.0f, 300.0f));
    release(PointF(600.0f, 300.0f));
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
  EXPECT_EQ(toggle->getSelectedItem(), toggle->getSubItem(1));
  // Of the three items, just the selected one is a child; the others wait outside the tree.
  EXPECT_EQ(toggle->getChildrenCount(), 1u);
  // There is no item 7, so the call changes nothing and the index stays 1.
  toggle->setSelectedIndex(7);
  EXPECT_EQ(toggle->getSelectedIndex(), 1);
  toggle->setEnabled(false);
  toggle->activate();
  EXPECT_EQ(seen.size(), 4u);
  // Item 0 is not the one shown, so disabling the toggle must reach its hidden items as well.
  EXPECT_FALSE(toggle->getSubItem(0)->isEnabled());
  // One null item is enough for the creation to be refused.
  EXPECT_EQ(MenuItemToggle::create(nullptr, {nullptr}), nullptr);
}

TEST_F(MenuTest, FrontMostOfOverlappingItemsIsPressed) {
  std::vector<int> pressed;
  MenuItem* under = MenuItemImage::create(picture(), nullptr, nullptr,
                                          [&](RefCounted*) { pressed.push_back(1); });
  MenuItem* over = MenuItemImage::create(picture(), nullptr, nullptr,
                                         [&](RefCounted*) { pressed.push_back(2); });
  for (MenuItem* item : {over, under}) {
    item->setPosition(500.0f, 500.0f);
  }
  // The front item is added first, so arrival order alone would put the other one on top; the z
  // order has to decide the press as it decides the drawing.
  menu_->addChild(over, 1);
  menu_->addChild(under, 0);
  press(PointF(500.0f, 500.0f));
  release(PointF(500.0f, 500.0f));
  EXPECT_EQ(pressed, std::vector<int>{2});
}

}  // namespace
