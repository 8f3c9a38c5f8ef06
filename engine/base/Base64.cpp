/*
 * Converts between bytes and text by packing 3 bytes into a 24-bit group and cutting it into 4
 * six-bit digits, or the reverse. Empty input gives empty output in both directions.
 */
#include "engine/base/Base64.h"

#include <cstdint>

namespace engine {

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int valueOf(char c) {
  if (c >= 'A' && c <= 'Z') {
    return c - 'A';
  }
  if (c >= 'a' && c <= 'z') {
    return c - 'a' + 26;
  }
  if (c >= '0' && c <= '9') {
    return c - '0' + 52;
  }
  // '=' also yields -1, so decode rejects it wherever it isn't counted as padding.
  return c == '+' ? 62 : c == '/' ? 63 : -1;
}

}  // namespace

std::string Base64::encode(const std::string& bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t count = bytes.size() - i < 3 ? bytes.size() - i : 3;
    uint32_t group = 0;
    for (size_t k = 0; k < 3; ++k) {
      group = group << 8 | (k < count ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    }
    for (size_t k = 0; k < 4; ++k) {
      // count bytes fill count + 1 digits and '=' takes the rest: the single byte "M" (77) gives
      // digits 19 and 16, so "TQ==".
      text += k <= count ? kAlphabet[group >> (18 - 6 * k) & 0x3F] : '=';
    }
  }
  return text;
}

bool Base64::decode(const std::string& text, std::string& bytes) {
  if (text.size() % 4 != 0) {
    return false;
  }
  std::string out;
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Only the last group may be padded, by one or two '='; each drops one output byte below.
    const size_t padding = last ? (text[i + 3] == '=' ? (text[i + 2] == '=' ? 2 : 1) : 0) : 0;
    uint32_t group = 0;
    for (size_t k = 0; k < 4; ++k) {
      const int value = k < 4 - padding ? valueOf(text[i + k]) : 0;
      if (value < 0) {
        return false;
      }
      group = group << 6 | static_cast<uint32_t>(value);
    }
    for (size_t k = 0; k < 3 - padding; ++k) {
      out += static_cast<char>(group >> (16 - 8 * k) & 0xFF);
    }
  }
  // The caller's string changes only on success, as every failure returns before this.
  bytes.swap(out);
  return true;
}

}  // namespace engine
