#pragma once

#include <functional>
#include <string>

#include "scene/ChoicePanel.h"

// The sign-in the player asked for: the local profile with Continue
// (signed in) and Cancel (sign-in failed). Unattended it continues by
// itself after `delay` seconds.
class SignInSheet : public ChoicePanel {
 public:
  static SignInSheet* create(const std::string& profile, bool unattended, float delay,
                             Answer answer) {
    return engine::createWithSetUp<SignInSheet>(profile, unattended, delay, std::move(answer));
  }
  bool setUp(const std::string& profile, bool unattended, float delay, Answer answer);
};
