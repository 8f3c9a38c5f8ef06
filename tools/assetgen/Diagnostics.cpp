/*
 * Gathers error messages and cuts content text into numbered lines and words.
 */
#include "Diagnostics.h"

#include <sstream>

namespace assetgen {

void Diagnostics::error(const std::string& file, int line, const std::string& message) {
  messages_.push_back(file + ":" + std::to_string(line) + ": " + message);
}

void Diagnostics::error(const std::string& message) {
  messages_.push_back(message);
}

std::vector<SourceLine> readSourceLines(const std::string& text) {
  std::vector<SourceLine> lines;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    if (!raw.empty() && raw.back() == '\r')
      raw.pop_back();
    size_t hash = raw.find('#');
    if (hash != std::string::npos)
      raw.erase(hash);
    while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t'))
      raw.pop_back();
    SourceLine line;
    line.number = number;
    // An empty line finds no such character; npos turns negative in the cast and becomes 0 below.
    line.indent = static_cast<int>(raw.find_first_not_of(' '));
    if (line.indent < 0)
      line.indent = 0;
    line.text = raw;
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> splitWords(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> words;
  std::string w;
  while (in >> w)
    words.push_back(w);
  return words;
}

}  // namespace assetgen
