/*
 * Reads the sheet list line by line: an unindented line opens a sheet and indented lines add
 * frames to the latest one. Parsing goes on after an error, so one run reports as many problems as
 * it can, and the result is true only if no message was added.
 */
#include "SheetPlan.h"

#include <set>

namespace assetgen {

bool SheetPlan::parse(const std::string& text, const std::string& file, Diagnostics& diag) {
  file_ = file;
  size_t before = diag.messages().size();
  std::set<std::string> sheetNames;
  for (const SourceLine& line : readSourceLines(text)) {
    std::vector<std::string> words = splitWords(line.text);
    if (words.empty())
      continue;
    if (line.indent == 0) {
      if (words[0] != "sheet" || words.size() != 2) {
        diag.error(file, line.number, "expected 'sheet <name>'");
        continue;
      }
      if (!sheetNames.insert(words[1]).second) {
        diag.error(file, line.number, "sheet '" + words[1] + "' listed twice");
      }
      // A repeated sheet is still added, so its frames don't land in the sheet before it.
      sheets_.push_back({words[1], {}, line.number});
      continue;
    }
    if (sheets_.empty()) {
      diag.error(file, line.number, "frame outside of a sheet");
      continue;
    }
    for (const std::string& w : words)
      sheets_.back().frames.push_back(w);
  }
  for (const SheetLayout& s : sheets_) {
    if (s.frames.empty())
      diag.error(file, s.line, "sheet '" + s.name + "' has no frames");
  }
  return diag.messages().size() == before;
}

}  // namespace assetgen
