/*
 * Stacks banner, dialog and notices over the game and runs the dialogs through a queue.
 * `showPanel` appends to the queue; `showNextPanel` takes the front one and makes itself that
 * panel's finish callback, so each ending brings up the next. Input capture follows from whether a
 * dialog is showing.
 */
#include "desktop/overlay/ServiceOverlay.h"

#include "engine/core/Director.h"

namespace {

// Draw order, lowest first: notices stay above a dialog, and a dialog above the banner.
enum Layer { kBannerLayer, kPanelLayer, kToastLayer };

}  // namespace

bool ServiceOverlay::setUp() {
  if (!Node::setUp()) {
    return false;
  }
  setContentSize(engine::Director::getInstance()->getVisibleSize());
  banner_ = BannerStrip::create();
  banner_->setVisible(false);
  addChild(banner_.get(), kBannerLayer);
  toasts_ = ToastQueue::create();
  addChild(toasts_.get(), kToastLayer);
  return true;
}

void ServiceOverlay::onExit() {
  // The capture flag lives in the director, so it must be released here or it would stay set after
  // the overlay has gone.
  captureInput(false);
  Node::onExit();
}

void ServiceOverlay::setBannerShown(bool shown) {
  banner_->setVisible(shown);
}

bool ServiceOverlay::isBannerShown() const {
  return banner_->isVisible();
}

void ServiceOverlay::showPanel(OverlayPanel* panel) {
  if (panel == nullptr) {
    return;
  }
  waiting_.emplace_back(panel);
  // With a dialog up, the new one just waits; that dialog's finish callback will fetch it.
  if (!panel_) {
    showNextPanel();
  }
}

void ServiceOverlay::showNextPanel() {
  if (panel_) {
    // Runs inside the ending panel's `finish`, which holds its own reference, so dropping ours
    // here does not destroy it mid-call.
    panel_->removeFromParent();
    panel_.reset();
  }
  if (!waiting_.empty()) {
    panel_ = waiting_.front();
    waiting_.pop_front();
    panel_->setOnFinished([this] { showNextPanel(); });
    addChild(panel_.get(), kPanelLayer);
  }
  // True when another dialog took over, false when the queue ran dry and the game gets its input
  // back.
  captureInput(static_cast<bool>(panel_));
}

void ServiceOverlay::captureInput(bool captures) {
  engine::Director* director = engine::Director::getInstanceIfAlive();
  // `onExit` also comes through here; with no director left there is no flag to release.
  if (director == nullptr) {
    return;
  }
  if (captures) {
    // A touch that began on the game must not end on it behind the dialog.
    director->getEventDispatcher().cancelAllTouches();
  }
  director->setOverlayCapturesInput(captures);
}
