#pragma once

#include <string>

#include "engine/base/RefCounted.h"

// Scrambles the saved document so that it does not read as plain text:
// every printable character (32 to 126) is rotated by a fixed shift within
// the 95 printable characters; other bytes pass unchanged. Not encryption:
// it keeps casual eyes off the numbers. Every build uses the same shift, or
// older saves would not read back.
class Security : public engine::RefCounted {
 public:
  static constexpr int kShift = 17;

  static Security* create();

  virtual bool setUp();

  // Both stop at the first zero byte, as the stored text ends there.
  std::string encrypt(const std::string& text) const;
  std::string decrypt(const std::string& text) const;

 private:
  std::string rotate(const std::string& text, int shift) const;

  int shift_ = kShift;
  int lowest_ = 32;
  int highest_ = 126;
  int span_ = 95;
};
