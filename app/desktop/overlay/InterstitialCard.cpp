/*
 * Shows an advertisement card that counts down in one-second ticks and can then be closed. setUp
 * starts the ticks; the last one enables the button and, when unattended, closes the card. The
 * button, the keys and the unattended end all go through close(), which checks whether closing is
 * allowed yet.
 */
#include "desktop/overlay/InterstitialCard.h"

#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Label.h"
#include "scene/OverlayStyle.h"

namespace {

const engine::SizeF kCardSize(760.0f, 520.0f);

}  // namespace

bool InterstitialCard::setUp(int seconds, bool unattended, Closed closed) {
  if (!OverlayPanel::setUp(kCardSize, "Advertisement")) {
    return false;
  }
  secondsLeft_ = seconds > 0 ? seconds : 0;
  unattended_ = unattended;
  closed_ = std::move(closed);
  addText("KOVA-RUNNING", 370.0f, 64.0f, OverlayStyle::kText);
  addText("The tsunami is coming. Wings, power or tiny:\nswipe to the right form and outrun it!",
          260.0f, OverlayStyle::kTextSize, OverlayStyle::kMutedText);
  addText("Thanks for watching: 100 souls are yours when you close this.", 170.0f, 24.0f,
          OverlayStyle::kHighlight);
  countDown_ = addText("", 110.0f, OverlayStyle::kTextSize, OverlayStyle::kText);
  close_ =
      addButton("Close", kCardSize.width * 0.5f, 50.0f, [this](engine::RefCounted*) { close(); });
  close_->setEnabled(false);
  showCountDown();
  // Three seconds give three ticks, 3 to 2 to 1 to 0, and the third enables the button. With no
  // seconds there is nothing to repeat, so tick() is called directly.
  if (secondsLeft_ == 0) {
    tick();
  } else {
    runAction(engine::Repeat::create(
        engine::Sequence::create(
            {engine::DelayTime::create(1.0f), engine::CallFunc::create([this] { tick(); })}),
        static_cast<unsigned>(secondsLeft_)));
  }
  return true;
}

void InterstitialCard::keyPressed(engine::KeyCode key) {
  if (key == engine::KeyCode::Escape || key == engine::KeyCode::Back) {
    close();
  }
}

void InterstitialCard::close() {
  // Keys reach this even while the button is disabled, so the count-down is checked here too.
  if (!canClose() || isFinished()) {
    return;
  }
  // Copied to the stack so that it can still be called if finishing releases the card.
  Closed closed = closed_;
  finish();
  if (closed) {
    closed();
  }
}

void InterstitialCard::tick() {
  if (secondsLeft_ > 0) {
    --secondsLeft_;
  }
  showCountDown();
  if (secondsLeft_ > 0) {
    return;
  }
  close_->setEnabled(true);
  if (unattended_) {
    close();
  }
}

void InterstitialCard::showCountDown() {
  auto* label = dynamic_cast<engine::Label*>(countDown_);
  if (label == nullptr) {
    return;
  }
  label->setString(secondsLeft_ > 0 ? "You can close this in " + std::to_string(secondsLeft_)
                                    : "Press Close or Esc");
}
