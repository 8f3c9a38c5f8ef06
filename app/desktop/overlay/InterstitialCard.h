#pragma once

#include <functional>

#include "scene/OverlayPanel.h"

// The full-screen advertisement as the desktop shows it: an advertisement
// for the game itself with a count-down, after which the close button (or
// Esc) ends it. Unattended it ends by itself when the count-down is over,
// so a headless or automatic run goes on.
class InterstitialCard : public OverlayPanel {
 public:
  using Closed = std::function<void()>;

  static InterstitialCard* create(int seconds, bool unattended, Closed closed) {
    return engine::createWithSetUp<InterstitialCard>(seconds, unattended, std::move(closed));
  }
  bool setUp(int seconds, bool unattended, Closed closed);
  void keyPressed(engine::KeyCode key) override;

  int getSecondsLeft() const { return secondsLeft_; }
  bool canClose() const { return secondsLeft_ == 0; }
  // Ends the card once the count-down is over; before, nothing happens.
  void close();

 private:
  void tick();
  void showCountDown();

  int secondsLeft_ = 0;
  bool unattended_ = false;
  Closed closed_;
  engine::Node* countDown_ = nullptr;
  engine::MenuItem* close_ = nullptr;
};
