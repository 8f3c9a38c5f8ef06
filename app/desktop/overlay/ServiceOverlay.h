#pragma once

#include <deque>
#include <string>

#include "desktop/overlay/BannerStrip.h"
#include "desktop/overlay/ToastQueue.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "scene/OverlayPanel.h"

// What the desktop's stand-ins for the ad network and the game service
// draw over the game: the banner, one dialog at a time (later ones wait
// their turn) and the notices. It is the director's overlay, so it stays
// over every scene; while a dialog shows, only the dialog hears input.
class ServiceOverlay : public engine::Node {
 public:
  static ServiceOverlay* create() { return engine::createWithSetUp<ServiceOverlay>(); }
  bool setUp() override;
  void onExit() override;

  void setBannerShown(bool shown);
  bool isBannerShown() const;
  // Shows the panel now, or after the dialogs before it have ended.
  void showPanel(OverlayPanel* panel);
  // The dialog on screen, or null.
  OverlayPanel* getPanel() const { return panel_.get(); }
  ToastQueue* getToasts() const { return toasts_.get(); }

 private:
  void showNextPanel();
  void captureInput(bool captures);

  engine::RefPtr<BannerStrip> banner_;
  engine::RefPtr<ToastQueue> toasts_;
  engine::RefPtr<OverlayPanel> panel_;
  std::deque<engine::RefPtr<OverlayPanel>> waiting_;
};
