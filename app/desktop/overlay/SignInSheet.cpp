/*
 * Builds the sign-in question on the two-button panel, which receives the caller's answer
 * callback. An unattended sheet also schedules a yes.
 */
#include "desktop/overlay/SignInSheet.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "scene/OverlayStyle.h"

namespace {

const engine::SizeF kCardSize(560.0f, 330.0f);

}  // namespace

bool SignInSheet::setUp(const std::string& profile, bool unattended, float delay, Answer answer) {
  if (!setUpChoice(kCardSize, "Sign in", "Continue", "Cancel", std::move(answer))) {
    return false;
  }
  addText("Play as", 210.0f, OverlayStyle::kTextSize, OverlayStyle::kMutedText);
  addText(profile, 165.0f, 36.0f, OverlayStyle::kText);
  if (unattended) {
    // The parameter named answer hides the method of that name, so this-> is needed to reach the
    // panel's own.
    runAction(engine::Sequence::create({engine::DelayTime::create(delay),
                                        engine::CallFunc::create([this] { this->answer(true); })}));
  }
  return true;
}
