/*
 * Reads the item list text into ItemArt entries, one line at a time. An unindented line opens an
 * item and the indented lines after it fill in that newest item. Mistakes go to the diagnostics
 * and reading carries on, so one run can report several; a last pass then looks for incomplete
 * items.
 */
#include "ItemList.h"

#include <cstdlib>
#include <set>

namespace assetgen {

namespace {

// A colour written as six hexadecimal digits, rrggbb.
bool parseColour(const std::string& word, Color* colour) {
  // Checked up front because strtoul would also take a sign or a 0x prefix and stop quietly at a
  // bad character.
  if (word.size() != 6 || word.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    return false;
  *colour = Color::hex(static_cast<uint32_t>(std::strtoul(word.c_str(), nullptr, 16)));
  return true;
}

bool parseType(const std::string& word, int* type) {
  // Four digits at most keeps atoi within range.
  if (word.empty() || word.size() > 4 || word.find_first_not_of("0123456789") != std::string::npos)
    return false;
  *type = std::atoi(word.c_str());
  return *type > 0;
}

}  // namespace

bool ItemList::parse(const std::string& text, const std::string& file, Diagnostics& diag) {
  size_t before = diag.messages().size();
  struct Seen {
    bool colour = false, symbol = false;
    int line = 0;
  };
  // seen[i] describes items_[i], so both must grow together from empty.
  std::vector<Seen> seen;
  std::set<std::string> codes;
  std::set<int> types;
  for (const SourceLine& line : readSourceLines(text)) {
    std::vector<std::string> words = splitWords(line.text);
    if (words.empty())
      continue;
    if (line.indent == 0) {
      if (words[0] != "item" || words.size() != 2) {
        diag.error(file, line.number, "expected 'item <code>'");
        continue;
      }
      // A repeated code is reported but still added, so the properties below it don't land on the
      // item before.
      if (!codes.insert(words[1]).second)
        diag.error(file, line.number, "item '" + words[1] + "' listed twice");
      ItemArt item;
      item.code = words[1];
      items_.push_back(item);
      seen.push_back({false, false, line.number});
      continue;
    }
    if (items_.empty()) {
      diag.error(file, line.number, "property outside of an item");
      continue;
    }
    ItemArt& item = items_.back();
    const std::string& key = words[0];
    if (key == "pickup" && words.size() == 1) {
      item.pickup = true;
    } else if (key == "type" && words.size() == 2 && parseType(words[1], &item.type)) {
      if (!types.insert(item.type).second)
        diag.error(file, line.number, "type " + words[1] + " given to two items");
    } else if (key == "colour" && words.size() == 2 && parseColour(words[1], &item.colour)) {
      seen.back().colour = true;
    } else if (key == "symbol" && words.size() == 2 && symbolNamed(words[1], &item.symbol)) {
      seen.back().symbol = true;
    } else {
      // A known key with a bad value, such as "type 0", also ends up here.
      diag.error(file, line.number,
                 "expected 'type <n>', 'colour <rrggbb>', 'symbol <name>' or 'pickup'");
    }
  }
  for (size_t i = 0; i < items_.size(); ++i) {
    // Type needs no flag, since 0 is never accepted; the default colour and symbol can't be told
    // from given ones.
    if (items_[i].type == 0 || !seen[i].colour || !seen[i].symbol)
      diag.error(file, seen[i].line,
                 "item '" + items_[i].code + "' needs a type, a colour and a symbol");
  }
  return diag.messages().size() == before;
}

}  // namespace assetgen
