#pragma once

#include <string>
#include <vector>

#include "Color.h"
#include "Diagnostics.h"
#include "Symbols.h"

namespace assetgen {

// The items as the pictures draw them, read from content/items.txt:
//
//   item protect             # the code names its pictures (button_protect_toggle_normal.png,
//                            # icon_protect.png, item_protect.png)
//     type 1                 # the item type the game knows it by
//     colour 29a3e8          # its colour on every picture of it
//     symbol shield          # the pictogram drawn on it
//     pickup                 # found in the world: a pickup picture and a flash when taken
//
// Every item needs a type, a colour and a symbol; codes and types are unique.
struct ItemArt {
  std::string code;
  int type = 0;
  Color colour;
  Symbol symbol = Symbol::Shield;
  bool pickup = false;
};

class ItemList {
 public:
  bool parse(const std::string& text, const std::string& file, Diagnostics& diag);
  const std::vector<ItemArt>& items() const { return items_; }

 private:
  std::vector<ItemArt> items_;
};

}  // namespace assetgen
