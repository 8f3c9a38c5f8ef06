/*
 * Fills a two-button choice card with a line telling how many souls leaving would cost.
 */
#include "scene/run/LeaveRunPrompt.h"

#include "action/AppHelper.h"
#include "scene/OverlayStyle.h"

namespace {

const engine::SizeF kCardSize(560.0f, 300.0f);
constexpr float kTextY = 165.0f;

}  // namespace

bool LeaveRunPrompt::setUp(int souls, Answer answer) {
  // The base builds the card first; if it fails, no text is added and the failure is passed on.
  if (!setUpChoice(kCardSize, "Leave this run?", "Leave", "Play on", std::move(answer))) {
    return false;
  }
  addText(lossText(souls), kTextY, OverlayStyle::kTextSize, OverlayStyle::kMutedText);
  return true;
}

std::string LeaveRunPrompt::lossText(int souls) {
  if (souls == 1) {
    return "Its 1 soul is lost.";
  }
  return "Its " + AppHelper::ConvertNumberToString(souls) + " souls are lost.";
}
