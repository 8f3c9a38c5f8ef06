#pragma once

#include <string>
#include <vector>

// JSON objects nested far deeper than any reader should follow, with the
// nesting hidden in comments from anything that counts brackets without
// knowing the grammar: a quote inside a comment, or closers inside one.
inline std::vector<std::string> hiddenNestingDocuments() {
  std::string closers;
  for (int i = 0; i < 6; ++i) {
    closers += std::string(199, '[') + "/*" + std::string(199, ']') + "*/";
  }
  return {
      "{/*\"*/\"a\":" + std::string(1100, '['),
      "{\"a\":" + closers + "1",
      "{\"soul\": 5, // \"\n \"items\": " + std::string(1100, '[') + "]}",
  };
}
