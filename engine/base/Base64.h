#pragma once

#include <string>

namespace engine {

// Any bytes as printable text and back (RFC 4648 alphabet, padded).
class Base64 {
 public:
  static std::string encode(const std::string& bytes);
  // False when `text` is not padded base64 of that alphabet.
  static bool decode(const std::string& text, std::string& bytes);
};

}  // namespace engine
