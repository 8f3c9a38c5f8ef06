#include "desktop/overlay/SignInSheet.h"

#include "desktop/overlay/OverlayStyle.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

namespace {

const engine::SizeF kCardSize(560.0f, 330.0f);

}  // namespace

bool SignInSheet::setUp(const std::string& profile, bool unattended, float delay, Answer answer) {
  if (!OverlayPanel::setUp(kCardSize, "Sign in")) {
    return false;
  }
  answer_ = std::move(answer);
  addText("Play as", 210.0f, OverlayStyle::kTextSize, OverlayStyle::kMutedText);
  addText(profile, 165.0f, 36.0f, OverlayStyle::kText);
  addButton("Continue", kCardSize.width * 0.5f + 125.0f, 60.0f,
            [this](engine::RefCounted*) { this->answer(true); });
  addButton("Cancel", kCardSize.width * 0.5f - 125.0f, 60.0f,
            [this](engine::RefCounted*) { this->answer(false); });
  if (unattended) {
    runAction(engine::Sequence::create({engine::DelayTime::create(delay),
                                        engine::CallFunc::create([this] { this->answer(true); })}));
  }
  return true;
}

void SignInSheet::keyPressed(engine::KeyCode key) {
  if (key == engine::KeyCode::Enter || key == engine::KeyCode::Space) {
    answer(true);
  } else if (key == engine::KeyCode::Escape || key == engine::KeyCode::Back) {
    answer(false);
  }
}

void SignInSheet::answer(bool signedIn) {
  if (isFinished()) {
    return;
  }
  Answer answer = answer_;
  finish();
  if (answer) {
    answer(signedIn);
  }
}
