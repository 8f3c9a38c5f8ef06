#pragma once

#include <map>
#include <memory>

#include "data/ItemTable.h"
#include "model/ItemEffect.h"

class ItemShop;

// One effect object for every kind of item effect, found by an item's row
// of the item table.
class ItemEffects {
 public:
  ItemEffects() = default;
  explicit ItemEffects(const RunParts& parts);

  // Null for an item without a row in the table.
  const ItemEffect* of(const ItemShop* item) const;

 private:
  std::map<ItemEffectKind, std::unique_ptr<ItemEffect>> effects_;
};
