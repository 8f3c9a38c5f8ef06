/*
 * Scrambles text and restores it through one shared rotation.
 */
#include "data/Security.h"

Security* Security::create() {
  return engine::createWithSetUp<Security>();
}

bool Security::setUp() {
  return true;
}

std::string Security::encrypt(const std::string& text) const {
  return rotate(text, shift_);
}

// Shifts by the rest of the cycle, 95 - 17 = 78: 'z' (122) encrypts to 139 - 95 = 44, and 44 + 78
// gives 122 again.
std::string Security::decrypt(const std::string& text) const {
  return rotate(text, span_ - shift_);
}

std::string Security::rotate(const std::string& text, int shift) const {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\0') {
      break;
    }
    const int byte = static_cast<unsigned char>(c);
    if (byte < lowest_ || byte > highest_) {
      out.push_back(c);
      continue;
    }
    int rotated = byte + shift;
    if (rotated > highest_) {
      rotated -= span_;
    }
    out.push_back(static_cast<char>(rotated));
  }
  return out;
}
