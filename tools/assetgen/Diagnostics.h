#pragma once

#include <string>
#include <vector>

namespace assetgen {

// Collects complaints about content sources as "file:line: message", the form editors jump to.
class Diagnostics {
 public:
  void error(const std::string& file, int line, const std::string& message);
  void error(const std::string& message);
  bool ok() const { return messages_.empty(); }
  const std::vector<std::string>& messages() const { return messages_; }

 private:
  std::vector<std::string> messages_;
};

// A content file split into lines, numbered from 1, with comments ('#' to the end) removed.
struct SourceLine {
  int number = 0;
  std::string text;  // without the comment, right-trimmed
  int indent = 0;    // leading spaces
};

std::vector<SourceLine> readSourceLines(const std::string& text);
std::vector<std::string> splitWords(const std::string& s);

}  // namespace assetgen
